/*
 * The pointer to the system manager is itself the initialised flag, so it is set before
 * `onInitialize` and cleared after `onDestroy`.
 */
#include "framework/lite/managers/BaseManager.h"

namespace brelvan {

void BaseManager::initialize(SystemManager* systemManager) {
    if (isInitialized() || !systemManager)
        return;
    _systemManager = systemManager;
    onInitialize();
}

void BaseManager::destroy() {
    if (!isInitialized())
        return;
    onDestroy();
    _systemManager = nullptr;
}

} // namespace brelvan

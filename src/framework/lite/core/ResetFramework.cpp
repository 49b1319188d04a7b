/*
 * Destroys the system managers first and then resets, one by one, the values that belong to
 * classes and so outlive their instances; a new class-wide setting needs its own line here.
 */
#include "framework/lite/core/ResetFramework.h"

#include "framework/lite/component/debug/Console.h"
#include "framework/lite/component/popup/Message.h"
#include "framework/lite/managers/ComponentManager.h"
#include "framework/lite/utils/ExternalUtil.h"
#include "framework/lite/utils/log/Logger.h"

namespace brelvan {

void resetFramework() {
    SystemManager::destroyInstances();
    ComponentManager::resetGeneratedIds();
    Console::resetInstance();
    Logger::reset();
    ExternalUtil::isLoggingEnabled = true;
    Message::screenRatio = 1;
    Message::xShift = 0;
    Message::yShift = 0;
}

} // namespace brelvan

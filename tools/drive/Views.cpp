/*
 * Finds what a script names on the running client, and names what it finds. A path starts at the
 * current screen or a popup and goes down by child names; pathOf climbs the other way. The
 * managers are asked afresh each time, and CommandError is thrown where the client, a screen or a
 * step is missing.
 */
#include "drive/Views.h"

#include "framework/lite/managers/PopupManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/managers/SystemManager.h"
#include "platform/core/Strings.h"

namespace brelvan {

namespace {

const SystemManager& managers() {
    const SystemManager* systemManager = SystemManager::getInstance();
    if (!systemManager || !systemManager->screenManager())
        throw CommandError("the client is not running");
    return *systemManager;
}

const SimpleComponent& currentScreen() {
    const SimpleComponent* screen = managers().screenManager()->currentScreen();
    if (!screen)
        throw CommandError("no screen is shown");
    return *screen;
}

std::shared_ptr<DisplayObject> rootNamed(const std::string& name) {
    const SimpleComponent* root = name == "screen" ? &currentScreen() : managers().popupManager()->getPopup(name);
    if (!root || !root->viewObject())
        throw CommandError(R"(a path begins with "screen" or a popup's id, not with ")" + name + "\"");
    return root->viewObject();
}

} // namespace

std::string currentScreenId() {
    return currentScreen().id;
}

std::vector<std::string> shownPopupIds() {
    const PopupManager& popups = *managers().popupManager();
    std::vector<std::string> ids;
    for (const auto& view : popups.popupContainer()->children()) {
        // The container's children are visited in their own order; one counts only while it is
        // shown and if its name is the id of a popup.
        if (view->isShown() && popups.getPopup(view->name()))
            ids.push_back(view->name());
    }
    return ids;
}

std::shared_ptr<DisplayObject> objectAtPath(const std::string& path) {
    const auto names = split(path, ".");
    auto object = rootNamed(names.front());
    for (auto name = names.begin() + 1; name != names.end(); ++name) {
        const auto container = object->as<DisplayContainer>();
        // An empty step, as in "screen..a", is refused and never looked up. If b is missing from
        // "screen.a.b", the message reads: screen.a has no child "b".
        object = container && !name->empty() ? container->childByName(*name) : nullptr;
        if (!object)
            throw CommandError(join({names.begin(), name}, ".") + " has no child \"" + *name + "\"");
    }
    return object;
}

std::string pathOf(const DisplayObject& object) {
    std::vector<std::string> names;
    for (const DisplayObject* step = &object; step; step = step->parent()) {
        const bool isScreen = step == currentScreen().viewObject().get();
        if (isScreen || !step->name().empty())
            names.insert(names.begin(), isScreen ? "screen" : step->name());
        // A popup's view is the last step upwards, as its name is the id that a path begins with.
        if (isScreen || step->parent() == managers().popupManager()->popupContainer().get())
            break;
    }
    return names.empty() ? "something without a name" : join(names, ".");
}

} // namespace brelvan

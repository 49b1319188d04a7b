/*
 * Keeps popups in a list of entries and draws them on one container sprite that it adds to the
 * application. A popup comes in either unbound, to be prepared and bound here, or already bound;
 * both ways end in the same checks on the id. Showing and hiding look the entry up by id and let a
 * Message do its own showing and hiding, while other components have their view handled directly.
 * The manager must be initialized first, and it passes stage resizes on to the Messages that are
 * shown.
 */
#include "framework/lite/managers/PopupManager.h"

#include "framework/lite/core/Application.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/log/Trace.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace brelvan {

namespace {

/// The view's name or, failing that, the name that its clip was created by. Empty for a plain display object.
std::string idOf(const DisplayObject& view) {
    // An unnamed clip created as "cashier" gets the id "cashier"; once it is named "till", the id
    // is "till".
    const auto* clip = dynamic_cast<const MovieClip*>(&view);
    return view.name().empty() && clip ? clip->linkageName() : view.name();
}

void logPopup(const std::string& action, std::string_view id, const SimpleComponent* component) {
    Logger::log(Logger::FLOW, "#Popup# " + action + " id:" + std::string(id), "component:" + textForm(component),
                "message:" + textForm(dynamic_cast<const Message*>(component)));
}

} // namespace

void PopupManager::registerPopup(const std::shared_ptr<SimpleComponent>& component) {
    if (checkInitialized() && component)
        enlist({component->id, component, {}});
}

void PopupManager::unregisterPopup(std::string_view id) {
    const auto found = std::ranges::find(_popups, id, &Entry::id);
    if (!checkInitialized() || found == _popups.end())
        return;
    // The entry leaves the list before the component is unbound, so a lookup made during the
    // unbinding no longer finds it.
    const Entry entry = std::move(*found);
    _popups.erase(found);

    Logger::log(Logger::FLOW, "\t#Popup# unregister id:" + entry.id, "component:" + textForm(entry.component));
    // This mirrors the order in adopt: the settings are there before the view is bound and are
    // cleared only after it is unbound, so the component has its values during both.
    entry.component->setViewObject(nullptr);
    for (const PopupSetting& setting : entry.setup)
        setting.reset(*entry.component);
    Runtime::releaseLater(entry.component);
}

void PopupManager::onInitialize() {
    Application* application = systemManager()->application();
    trace("#PopupManager initialize", application);
    _popupContainer = std::make_shared<Sprite>();
    _popupContainer->setName("popupContainer_auto");
    application->addChild(_popupContainer);
    _subscriptions.add(systemManager()->resizeManager()->resizeSignal(), this, &PopupManager::onResize);
}

void PopupManager::onDestroy() {
    // Unsubscribing comes first, so that no resize reaches popups that are being torn down.
    _subscriptions.clear();
    // The exchange empties the member first, so a component that calls back into the manager while
    // being destroyed finds no popups.
    for (const Entry& entry : std::exchange(_popups, {})) {
        entry.component->destroy();
        Runtime::releaseLater(entry.component);
    }
    // With the pointer null, showPopup returns early from now on.
    std::exchange(_popupContainer, nullptr)->removeFromParent();
}

bool PopupManager::checkInitialized() const {
    if (!isInitialized())
        trace("WARNING! PopupManager is not initialized!");
    return isInitialized();
}

// False means that the component was not touched. True means only that it was bound; registration
// may still have been refused over its id.
bool PopupManager::adopt(const std::shared_ptr<SimpleComponent>& component, const std::shared_ptr<DisplayObject>& view,
                         const PopupSetup& setup) {
    if (!checkInitialized() || !view)
        return false;
    component->initialize(systemManager());
    const DisplayObject& drawn = *view;
    component->id = idOf(drawn);
    _popupContainer->addChild(view);
    // Settings must precede setViewObject, so that the binding code can already read them.
    for (const PopupSetting& setting : setup)
        setting.apply(*component);
    component->setViewObject(view);
    if (component->id.empty())
        Logger::log_warning("WARNING! Cannot auto assign id to popup! new_id:" + getQualifiedClassName(typeid(drawn)));
    else
        enlist({component->id, component, setup});
    return true;
}

// A component without a view is ignored silently. The entry is moved into the list last, because
// the log lines still read it.
void PopupManager::enlist(Entry entry) {
    const auto view = entry.component->displayObject();
    if (!view)
        return;
    // Only the entry takes the view's name; the component's own id stays empty.
    if (entry.id.empty())
        entry.id = view->name();
    if (!acceptsId(entry.id))
        return;

    const std::string component = entry.component->toString();
    // This is advice only, and the popup is registered all the same.
    if (!std::dynamic_pointer_cast<Message>(entry.component))
        Logger::log_warning("WARNING! It's recommended that your popup component \"" + component +
                            "\" should extend Message.");
    Logger::log(Logger::FLOW, "\t#Popup# register id:" + entry.id, "component:" + component, "view:" + textForm(view),
                "view.name:" + view->name());
    _popups.push_back(std::move(entry));
}

// The first popup to take an id keeps it: a second one is refused with a warning, not swapped in.
bool PopupManager::acceptsId(const std::string& id) const {
    if (id.empty())
        Logger::log_warning("WARNING! Cannot register popup with empty id! id:");
    else if (const auto registered = find(id))
        Logger::log_warning("WARNING! Popup with id:" + id, " already registered! registered:" + textForm(registered));
    else
        return true;
    return false;
}

std::shared_ptr<SimpleComponent> PopupManager::find(std::string_view id) const {
    const auto found = std::ranges::find(_popups, id, &Entry::id);
    return found == _popups.end() ? nullptr : found->component;
}

SimpleComponent* PopupManager::showPopup(std::string_view id) {
    const auto layer = _popupContainer;
    if (!layer)
        return nullptr;
    // Adding the layer again lifts it above screens added since. This happens before the lookup,
    // so it applies to an unknown id too.
    systemManager()->application()->addChild(layer);

    const auto component = find(id);
    logPopup("Show", id, component.get());
    if (!component)
        return nullptr;
    if (const auto message = std::dynamic_pointer_cast<Message>(component))
        message->show();
    else if (component->displayObject())
        component->displayObject()->setVisible(true);
    // Adding the view again puts it above the other open popups, and brings back one that
    // hidePopup took off the layer.
    layer->addChild(component->displayObject());
    return component.get();
}

SimpleComponent* PopupManager::hidePopup(std::string_view id) {
    const auto component = find(id);
    if (!component)
        return nullptr;
    const auto view = component->displayObject();
    // Only a view that has a parent is logged, so hiding a plain popup twice logs once.
    if (view && view->parent())
        logPopup("Hide", id, component.get());

    const auto message = std::dynamic_pointer_cast<Message>(component);
    // A plain component is hidden by leaving the display list, and its visible flag is not
    // changed.
    if (message && message->isShown())
        message->hide();
    else if (!message && view)
        view->removeFromParent();
    return component.get();
}

void PopupManager::onResize() {
    // The loop runs over a copy, because a handler may register or unregister popups and so alter
    // the list.
    for (const Entry& entry : std::vector(_popups)) {
        if (const auto message = std::dynamic_pointer_cast<Message>(entry.component); message && message->isShown())
            message->onResize();
    }
}

} // namespace brelvan

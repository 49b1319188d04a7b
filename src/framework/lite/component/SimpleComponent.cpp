/*
 * Binds a component to a view and carries the binding on to its sub-components. `setViewObject` is
 * the centre: it unbinds the old view, stores the new one, binds the declared children and then
 * calls `assignView`. Parts attached there and their owner hold raw pointers to one another, so
 * whichever goes first must clear the other's. System managers are held weakly.
 */
#include "framework/lite/component/SimpleComponent.h"

#include "framework/lite/managers/ComponentManager.h"
#include "framework/lite/utils/log/Logger.h"

namespace brelvan {

namespace {

SystemManager* systemManagerAround(const DisplayObject* view) {
    // The search starts at the view itself and the nearest match wins; a null view goes straight
    // to the default.
    for (; view; view = view->parent()) {
        if (SystemManager* keyed = SystemManager::getInstance(view))
            return keyed;
    }
    return SystemManager::getInstance();
}

} // namespace

SimpleComponent::~SimpleComponent() {
    leaveOwner();
    // Parts may outlive their owner; a pointer left in place would make them erase themselves from
    // a freed list later.
    for (SimpleComponent* part : _parts)
        part->_owner = nullptr;
}

void SimpleComponent::setViewObject(std::shared_ptr<DisplayObject> view) {
    // While `unbind` runs, a hook that sets a view here is ignored, so the unbinding cannot be
    // entered twice.
    if (view == _view || _isUnbinding)
        return;
    if (_view)
        unbind();
    _view = std::move(view);
    if (_view)
        bindDeclaredChildren();
    // A declared child's hook may have unbound this component again.
    if (_view)
        assignView();
}

std::shared_ptr<InteractiveObject> SimpleComponent::interactiveObject() const {
    return std::dynamic_pointer_cast<InteractiveObject>(_view);
}

std::shared_ptr<DisplayContainer> SimpleComponent::displayContainer() const {
    return std::dynamic_pointer_cast<DisplayContainer>(_view);
}

std::shared_ptr<Sprite> SimpleComponent::sprite() const {
    return std::dynamic_pointer_cast<Sprite>(_view);
}

std::shared_ptr<MovieClip> SimpleComponent::movieClip() const {
    return std::dynamic_pointer_cast<MovieClip>(_view);
}

void SimpleComponent::initialize(SystemManager* systemManager) {
    // Only a manager that is still alive blocks a new one; once it has expired, a later call is
    // accepted.
    if (const auto held = _explicitSystemManager.lock()) {
        Logger::log_warning("WARNING! Component " + toString() + " is already initialized with systemManager:" +
                            held->toString() + "! new systemManager:" + textForm(systemManager));
    } else if (systemManager) {
        _explicitSystemManager = systemManager->weak_from_this();
    }
}

void SimpleComponent::destroy() {
    if (_view)
        _view->removeFromParent();
    setViewObject(nullptr);
    data = nullptr;
    // The copy keeps the loop valid and the children alive if a hook changes the list.
    for (const auto& declared : std::vector(children)) {
        // The member named by the id is cleared only while it still equals this child; another
        // value put there stays.
        if (member(declared->id) == Value(declared))
            setMember(declared->id, nullptr);
        declared->destroy();
    }
    _explicitSystemManager.reset();
    _foundSystemManager.reset();
}

SystemManager* SimpleComponent::systemManager() const {
    if (const auto given = _explicitSystemManager.lock())
        return given.get();
    // The found manager is kept until it expires or `destroy` runs, so moving the view elsewhere
    // does not start a new search.
    if (_foundSystemManager.expired()) {
        if (SystemManager* found = systemManagerAround(_view.get()))
            _foundSystemManager = found->weak_from_this();
    }
    return _foundSystemManager.lock().get();
}

void SimpleComponent::setChildText(std::string_view path, std::string_view text) const {
    if (const auto field = child<TextField>(path))
        field->setText(text);
}

void SimpleComponent::setChildHtmlText(std::string_view path, std::string_view markup) const {
    if (const auto field = child<TextField>(path))
        field->setHtmlText(markup);
}

void SimpleComponent::setChildVisible(std::string_view path, bool isVisible) const {
    if (const auto object = child(path))
        object->setVisible(isVisible);
}

void SimpleComponent::setChildFrame(std::string_view path, int frame) const {
    if (const auto clip = child<MovieClip>(path))
        clip->gotoAndStop(frame);
}

void SimpleComponent::setChildFrame(std::string_view path, std::string_view label) const {
    if (const auto clip = child<MovieClip>(path))
        clip->gotoAndStop(label);
}

std::string SimpleComponent::childText(std::string_view path) const {
    const auto field = child<TextField>(path);
    return field ? field->text() : "";
}

void SimpleComponent::attach(SimpleComponent& part, std::shared_ptr<DisplayObject> view) {
    // Leaving first keeps a part in one owner's list at a time, and binding it again to the same
    // owner does not list it twice.
    part.leaveOwner();
    part._owner = this;
    _parts.push_back(&part);
    part.setViewObject(std::move(view));
}

void SimpleComponent::leaveOwner() {
    if (_owner)
        std::erase(std::exchange(_owner, nullptr)->_parts, this);
}

// Subscriptions go first, then the hook runs, then parts and declared children let go of their
// views. `_view` still holds the old view throughout; the caller replaces it afterwards.
void SimpleComponent::unbind() {
    _isUnbinding = true;
    subscriptions.clear();
    unassignView();
    // One at a time, since a part's hook may free other parts.
    while (!_parts.empty()) {
        SimpleComponent* part = _parts.back();
        // Taking the part off the list before its hooks run is what lets the loop end.
        part->leaveOwner();
        part->setViewObject(nullptr);
    }
    for (const auto& declared : std::vector(children))
        declared->setViewObject(nullptr);
    _isUnbinding = false;
}

void SimpleComponent::bindDeclaredChildren() {
    const auto system = _explicitSystemManager.lock();
    // Only a manager given to `initialize` counts here, not one found through the view; without it
    // declared children are left as they are.
    ComponentManager* components = system && !children.empty() ? system->componentManager() : nullptr;
    if (!components)
        return;
    for (const auto& declared : std::vector(children)) {
        // The hook of the child bound before may have unbound this component.
        if (!_view)
            return;
        // A child that already has a view keeps it, and the view is added to this container only
        // if it has no parent.
        if (!declared->_view)
            declared->setViewObject(components->getView(*declared, _view));
        else if (const auto container = displayContainer(); container && !declared->_view->parent())
            container->addChild(declared->_view);
    }
}

} // namespace brelvan

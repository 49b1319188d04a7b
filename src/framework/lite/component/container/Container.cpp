/*
 * Turns registrations, each a view source with a component factory, into bound children and files
 * them by id. `createChild` asks the component manager first and falls back on the registrations;
 * what it returns is not in the lookup until `addChild` files it. `removeChild` undoes the filing,
 * and unbinding does so for the filed children, while the registrations last until `destroy`.
 */
#include "framework/lite/component/container/Container.h"

#include "framework/lite/managers/ComponentManager.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/utils/log/Trace.h"
#include "platform/Runtime.h"

namespace brelvan {

namespace {

std::shared_ptr<DisplayObject> viewFrom(const Container::ViewSource& source) {
    if (const auto* assetClass = std::get_if<std::shared_ptr<AssetClass>>(&source))
        return *assetClass ? (*assetClass)->createView() : nullptr;
    // A linkage name that was not resolved at registration is still a string here; it matches
    // neither alternative and ends as null.
    const auto* ready = std::get_if<std::shared_ptr<DisplayObject>>(&source);
    return ready ? *ready : nullptr;
}

} // namespace

Container::Container() {
    viewClass = AssetClass::plainContainer();
}

void Container::destroy() {
    SimpleComponent::destroy();
    _registrations.clear();
}

void Container::registerChild(std::string_view childId, ViewSource view, ComponentFactory componentClass) {
    const auto* linkageName = std::get_if<std::string>(&view);
    ResourceManager* resources = viewObject() && systemManager() ? systemManager()->resourceManager() : nullptr;
    if (linkageName && resources) {
        if (auto assetClass = resources->getView(*linkageName))
            view = std::move(assetClass);
    }
    if (!componentClass)
        componentClass = componentFactory<SimpleComponent>();
    // Registering an id again replaces its entry. Children already built from the old entry are
    // not touched.
    _registrations.insert_or_assign(std::string(childId), Registration{std::move(view), std::move(componentClass)});
}

std::shared_ptr<SimpleComponent> Container::createChild(std::string_view childId) {
    ComponentManager* components = viewObject() && systemManager() ? systemManager()->componentManager() : nullptr;
    // A child declared with the manager takes precedence over a registration under the same id.
    // While this container is unbound, only the registrations count.
    if (auto declared = components ? components->createChild(childId, *this) : nullptr)
        return declared;

    const auto found = _registrations.find(childId);
    auto component = found == _registrations.end() ? nullptr : found->second.componentClass();
    if (!component)
        return nullptr;
    // The system manager and the id go in before the view, so both are in place when
    // `setViewObject` binds the child.
    component->initialize(systemManager());
    component->id = childId;

    const auto view = viewFrom(found->second.view);
    // This happens whatever `isAddToDisplayList` says, and before the child is bound. A container
    // that wants the view off the display has to remove it afterwards, as StackContainer does in
    // its `addChild`.
    if (const auto container = displayContainer())
        container->addChild(view);
    component->setViewObject(view);
    return component;
}

std::shared_ptr<SimpleComponent> Container::getChild(std::string_view childId) const {
    const auto found = _childByIdLookup.find(childId);
    return found == _childByIdLookup.end() ? nullptr : found->second;
}

void Container::addChild(std::shared_ptr<SimpleComponent> component) {
    if (!component || getChild(component->id) == component)
        return;
    if (const auto other = getChild(component->id)) {
        trace("WARNING! StackContainer already contains another child with same id! stackContainer:", this,
              "childByIdLookup[child.id]:", other, "child:", component);
        removeChild(other);
    }
    if (isAddToDisplayList)
        display(*component);
    // `emplace` would keep an existing entry, so the previous holder of the id has to be gone by
    // now.
    _childByIdLookup.emplace(component->id, component);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could point into the list that the child leaves.
void Container::removeChild(std::shared_ptr<SimpleComponent> component) {
    if (!component || getChild(component->id) != component)
        return;
    const auto container = displayContainer();
    if (container && component->displayObject())
        container->removeChild(*component->displayObject());
    unfile(component);
}

void Container::unassignView() {
    // `filedChildren` returns a copy, because `removeChild` erases from the lookup during the
    // loop.
    for (const auto& component : filedChildren())
        removeChild(component);
    // Catches a child whose id was changed after filing: `removeChild` looks it up by its present
    // id and skips it.
    _childByIdLookup.clear();
    SimpleComponent::unassignView();
}

std::vector<std::shared_ptr<SimpleComponent>> Container::filedChildren() const {
    std::vector<std::shared_ptr<SimpleComponent>> filed;
    for (const auto& entry : _childByIdLookup)
        filed.push_back(entry.second);
    return filed;
}

void Container::unfile(const std::shared_ptr<SimpleComponent>& component) {
    std::erase(children, component);
    // Compares the pointers and not the ids, so the entry goes even if the child's id has changed
    // since it was filed.
    std::erase_if(_childByIdLookup, [&component](const auto& entry) { return entry.second == component; });
    Runtime::releaseLater(component);
}

void Container::display(const SimpleComponent& component) const {
    const auto container = displayContainer();
    if (container && component.displayObject() != container)
        container->addChild(component.displayObject());
}

std::string Container::registeredViewText(std::string_view childId) const {
    const auto found = _registrations.find(childId);
    if (found == _registrations.end())
        return "null";
    return std::visit([](const auto& view) { return textForm(view); }, found->second.view);
}

} // namespace brelvan

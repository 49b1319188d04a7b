/*
 * Turns XML descriptions into trees of components and binds them to views. `createComponent` is
 * the recursive entry: `build` expands includes and templates, picks the class, applies the
 * properties and creates the children, and a view, if given, is bound at the end. The levels of
 * one creation share `_nesting` and `_allowance`, which cap its depth and size; if the allowance
 * runs out during building, the enclosing levels yield null too. `start` builds the root from the
 * application model, and `onDestroy` discards it.
 */
#include "framework/lite/managers/ComponentManager.h"

#include "framework/lite/component/ApplicationComponent.h"
#include "framework/lite/core/Application.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/utils/ArrayUtil.h"
#include "framework/lite/utils/ContainerUtil.h"
#include "framework/lite/utils/XMLUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/reflection/Evaluate.h"
#include "framework/lite/utils/reflection/GetClass.h"
#include "platform/Runtime.h"

namespace brelvan {

namespace {

/// What these cost the allowance: room for some eight thousand components, or a hundred thousand display objects.
constexpr std::size_t COMPONENT_WEIGHT = 2048;
constexpr std::size_t DISPLAY_OBJECT_WEIGHT = 128;

// Counts the view and all its descendants: a container with three plain children gives 4, which
// costs 4 * 128 = 512.
std::size_t objectCount(const DisplayObject& view) {
    std::size_t count = 1;
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&view)) {
        for (const auto& child : container->children())
            count += objectCount(*child);
    }
    return count;
}

// A `std::logic_error` from the constructor costs only this component; other exceptions pass
// through.
std::shared_ptr<SimpleComponent> instantiate(const Class& componentClass) {
    try {
        return componentClass.createInstance().as<SimpleComponent>();
    } catch (const std::logic_error& refusal) {
        // There can be only one console, for example.
        Logger::log_error("ERROR! Cannot create", componentClass, refusal.what());
        return nullptr;
    }
}

// The child joins the list in any case, but becomes a member only where the parent has a property
// of that name whose value is absent or a component.
void adopt(SimpleComponent& parent, const std::shared_ptr<SimpleComponent>& child) {
    if (!child)
        return;
    parent.children.push_back(child);
    // A child that is called "data" or "enabled" must not overwrite that setting of its parent.
    if (const auto property = parent.member(child->id);
        property && (property->isAbsent() || property->as<SimpleComponent>()))
        parent.setMember(child->id, child);
}

/// Unbinds first, since the view may be one that the component only shares.
void discard(const std::shared_ptr<SimpleComponent>& component) {
    if (!component)
        return;
    component->setViewObject(nullptr);
    component->destroy();
    Runtime::releaseLater(component);
}

} // namespace

void ComponentManager::registerComponentByName(std::string_view componentName, const Value& componentType) {
    const auto componentClass = getClass(componentType);
    if (!componentClass)
        return;
    const auto earlier = std::exchange(_componentClassByNameLookup[std::string(componentName)], componentClass);
    if (earlier && earlier != componentClass) {
        Logger::log_warning("WARNING! Override component class by already registered componentName:", componentName,
                            "! new_value:", componentClass, " prev_value:", earlier);
    }
}

std::shared_ptr<SimpleComponent> ComponentManager::createComponent(const Xml& data,
                                                                   const std::shared_ptr<DisplayObject>& view) {
    if (!data || !isInitialized())
        return nullptr;
    // Only the outermost call starts a fresh allowance; calls for children, or made while a view
    // is bound, draw on the same one.
    if (_nesting == 0)
        _allowance = {};
    // Spending the rest makes each enclosing `build` yield null too, instead of leaving a tree cut
    // off at this depth.
    if (_nesting == MAX_NESTING)
        _allowance.spendAll();

    ++_nesting;
    auto component = _allowance.isSpent() ? nullptr : build(data);
    // `createChildren` passes no view, so the children it makes exist before their parent is bound
    // here.
    if (component && view)
        component->setViewObject(getView(*component, view));
    // Lowered only after the binding, since `createView` charges the views made there as long as
    // the count is above 0.
    --_nesting;

    if (_nesting == 0 && _allowance.isSpent())
        Logger::log_error("ERROR! The description is too big or nested too deeply:", data.name());
    return component;
}

std::shared_ptr<SimpleComponent> ComponentManager::createChild(std::string_view id, SimpleComponent& component) {
    const auto data = component.data.as<Xml>();
    if (id.empty() || !data)
        return nullptr;
    const std::vector<Xml> declared = data->elements();
    const auto found = std::ranges::find_if(declared, [id](const Xml& child) { return child.attribute("id") == id; });

    auto child = createComponent(found == declared.end() ? _templates.find(id).clone() : *found,
                                 std::shared_ptr(component.viewObject()));
    adopt(component, child);
    return child;
}

std::shared_ptr<DisplayObject> ComponentManager::getView(const SimpleComponent& component,
                                                         const std::shared_ptr<DisplayObject>& view) {
    const auto viewByName = component.viewName.empty() ? nullptr : evalPath(view, component.viewName);
    const auto viewByClass = component.viewClass ? createView(*component.viewClass) : nullptr;
    ContainerUtil::replace(viewByName, viewByClass);

    // The class goes before the name: with both, the new view is put in for the named one. A
    // result that already has a parent stays there; with neither found, the component shares the
    // given view.
    auto result = viewByClass ? viewByClass : viewByName;
    const auto container = std::dynamic_pointer_cast<DisplayContainer>(view);
    const bool wasAdded = container && result && result != view && !result->parent();
    if (wasAdded)
        container->addChild(result);
    if (!result)
        result = view;

    if (isLog && result) {
        Logger::log(Logger::FLOW, "\t[Comp-Create] getView:", result, "\tviewByName:", viewByName,
                    "viewByClass:", viewByClass, "defaultView:", view, "wasAdded:", wasAdded);
    }
    return result;
}

void ComponentManager::start() {
    if (!isInitialized())
        return;
    const Xml description = systemManager()->resourceManager()->getModel(ResourceManager::APPLICATION_MODEL_NAME);
    if (!description)
        return;
    discard(std::exchange(_root, nullptr));
    // `_root` stays null until this returns, so an `onDestroy` in the meantime finds nothing to
    // discard and the check below has to do it.
    _root = createComponent(description, systemManager()->application()->shared_from_this());
    // Binding it may have taken the application off the stage.
    if (!isInitialized())
        discard(std::exchange(_root, nullptr));
}

ApplicationComponent* ComponentManager::applicationComponent() const {
    return dynamic_cast<ApplicationComponent*>(_root.get());
}

void ComponentManager::onDestroy() {
    _templates.clear();
    discard(std::exchange(_root, nullptr));
}

void ComponentManager::registerAll(const Value::List& components) {
    for (const Value& component : ArrayUtil::flattenArray(components)) {
        if (const auto componentClass = getClass(component))
            registerComponentByName(componentClass->shortName(), componentClass);
    }
}

std::shared_ptr<Class> ComponentManager::registeredClass(std::string_view name) const {
    const auto found = _componentClassByNameLookup.find(name);
    return found == _componentClassByNameLookup.end() ? nullptr : found->second;
}

std::shared_ptr<SimpleComponent> ComponentManager::build(const Xml& data) {
    const Xml description = expand(data);
    const auto componentClass = description ? chooseClass(description) : nullptr;
    const auto component = componentClass ? instantiate(*componentClass) : nullptr;
    if (!component)
        return nullptr;
    component->initialize(systemManager());
    applyProperties(*component, description);
    // Comes after the properties, since they may decide whether the children are created now or on
    // demand.
    createChildren(*component, description);
    return _allowance.isSpent() ? nullptr : component;
}

Xml ComponentManager::expand(const Xml& data) {
    const Xml included = systemManager()->resourceManager()->resolveIncludeModel(data, "include", _allowance);
    // Templates are registered before any is applied, so the element can use those that it, or
    // what it includes, declares itself.
    _templates.registerFrom(included);
    const Xml description = _templates.apply(included, _allowance);
    XMLUtil::resolveAttributesBinding(description, _allowance);
    // A description that weighs 300 costs 2048 + 300 = 2348; when `spend` refuses, the result is
    // empty and `build` stops there.
    return _allowance.spend(COMPONENT_WEIGHT + XMLUtil::weightOf(description)) ? description : Xml();
}

// Weighs up to three classes: `componentClass`, then `type`, then the tag. For a tag Button with
// type OkButton, OkButton must extend Button, and a custom class must extend OkButton; otherwise
// the result is null. A `type` that is not registered falls back to the tag, and an unresolved
// `componentClass` only warns.
std::shared_ptr<Class> ComponentManager::chooseClass(const Xml& description) const {
    const std::string customText = description.attribute("componentClass");
    const std::string typeText = description.attribute("type");
    const auto customClass = evaluate(customText).as<Class>();
    const auto typeClass = registeredClass(typeText);
    const auto tagClass = registeredClass(description.name());
    const auto defaultClass = typeClass ? typeClass : tagClass;
    auto chosenClass = customClass ? customClass : defaultClass;

    if (isLog && chosenClass) {
        Logger::log(Logger::FLOW, "\t[Comp-Create] componentClass:", chosenClass, "\tbyCompClss:", customClass,
                    "byAttr:", typeText, typeClass, "byTag:", description.name(), tagClass);
    }
    if (!customText.empty() && !customClass) {
        Logger::log_warning("WARNING! There is no component class by string componentClass:\"", customText,
                            R"("! Maybe you forget to use braces or colons "{packages::class}". customComponentClass:)",
                            customClass);
    }
    if (typeClass && tagClass && !isClassOf(typeClass, tagClass)) {
        Logger::log_error(
            R"(ERROR! For xml element "<BaseComp type="Comp"/>", "Comp" must extend "BaseComp"! But type:")", typeClass,
            R"(" doesn't extend BaseComp:")", tagClass, "\".");
        return nullptr;
    }
    if (customClass && defaultClass && !isClassOf(customClass, defaultClass)) {
        Logger::log_error(
            "ERROR! For custom component its componentClass must extend the default component type from XML! But \"",
            customClass, "\" doesn't extend \"", defaultClass, "\".");
        return nullptr;
    }
    return chosenClass;
}

void ComponentManager::applyProperties(SimpleComponent& component, const Xml& description) const {
    XMLUtil::applyProperties(component, description);
    // With the counter at 7 this gives "comp_7", and the next component without an id gets
    // "comp_8".
    if (component.id.empty())
        component.id = "comp_" + std::to_string(_noIdComponentCount++);
    // The name wins over a class that is already set; without a name it is filled in from the
    // class, so that both agree.
    if (!component.viewClassName.empty())
        component.viewClass = systemManager()->resourceManager()->getView(component.viewClassName);
    else if (component.viewClass)
        component.viewClassName = component.viewClass->name();
}

void ComponentManager::createChildren(SimpleComponent& component, const Xml& description) {
    const auto* container = dynamic_cast<const Container*>(&component);
    if (container && !container->isAutoCreateChildren()) {
        // Kept for `createChild`, which later looks up the declared children in it by id.
        component.data = Value::copyOf(description);
        return;
    }
    for (const Xml& element : description.elements())
        adopt(component, createComponent(element));
}

std::shared_ptr<DisplayObject> ComponentManager::createView(const AssetClass& viewClass) {
    // Outside a creation nothing is charged or refused, since the allowance then belongs to a
    // creation that is over.
    const bool isPartOfCreation = _nesting > 0;
    if (isPartOfCreation && _allowance.isSpent())
        return nullptr;
    auto view = viewClass.createView();
    // Counted after it is made, as its size is not known before: the view that uses up the
    // allowance is still returned, and the next is refused.
    if (isPartOfCreation && view)
        _allowance.spend(objectCount(*view) * DISPLAY_OBJECT_WEIGHT);
    return view;
}

} // namespace brelvan

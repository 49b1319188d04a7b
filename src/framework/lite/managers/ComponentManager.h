#pragma once

#include "framework/lite/component/SimpleComponent.h"
#include "framework/lite/managers/BaseManager.h"
#include "framework/lite/managers/TemplateRegistry.h"

namespace brelvan {

/// Builds components from XML descriptions, which `docs/descriptions.md` explains. A description that is wrong, nested
/// too deeply or too big is logged and gives no component.
class ComponentManager : public BaseManager {
public:
    static constexpr int MAX_NESTING = 48;

    /// Gates the "[Comp-Create]" lines.
    bool isLog = true;

    /// Makes the generated ids begin at "comp_0" again, as in a new process.
    static void resetGeneratedIds() { _noIdComponentCount = 0; }

    /// Registers each under its short name: a class, a qualified name, an object, or a list of those at any depth.
    void registerComponents(const auto&... components) { registerAll(Value::List{Value(components)...}); }
    /// Replaces another class of that name, with a warning.
    void registerComponentByName(std::string_view componentName, const Value& componentType);

    /// With a view, the component is also bound to what `getView` finds in it.
    std::shared_ptr<SimpleComponent> createComponent(const Xml& data,
                                                     const std::shared_ptr<DisplayObject>& view = nullptr);
    /// Builds a container's child from the description in the container's `data`, or from the template of that id.
    std::shared_ptr<SimpleComponent> createChild(std::string_view id, SimpleComponent& component);
    /// A new view of the component's class, which takes the place of the one it names; else that one; else the view
    /// given. A view that lies nowhere is put on top of the one given.
    std::shared_ptr<DisplayObject> getView(const SimpleComponent& component,
                                           const std::shared_ptr<DisplayObject>& view = nullptr);

    /// Builds the model "application" onto the application.
    void start();
    /// What `start` built; null when that is no ApplicationComponent.
    ApplicationComponent* applicationComponent() const;

protected:
    void onDestroy() override;

private:
    void registerAll(const Value::List& components);
    std::shared_ptr<Class> registeredClass(std::string_view name) const;

    std::shared_ptr<SimpleComponent> build(const Xml& data);
    Xml expand(const Xml& data);
    std::shared_ptr<Class> chooseClass(const Xml& description) const;
    void applyProperties(SimpleComponent& component, const Xml& description) const;
    void createChildren(SimpleComponent& component, const Xml& description);
    std::shared_ptr<DisplayObject> createView(const AssetClass& viewClass);

    static inline int _noIdComponentCount = 0;

    std::map<std::string, std::shared_ptr<Class>, std::less<>> _componentClassByNameLookup;
    TemplateRegistry _templates;
    std::shared_ptr<SimpleComponent> _root;
    /// Binding a container builds its children, so creations nest through the components too. All that one outermost
    /// creation leads to shares an allowance.
    int _nesting = 0;
    Allowance _allowance;
};

} // namespace brelvan

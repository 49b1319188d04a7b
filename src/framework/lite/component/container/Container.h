#pragma once

#include "framework/lite/component/SimpleComponent.h"

#include <map>

namespace brelvan {

/// A component that builds its children on demand from what was registered under their ids, and keeps them by id.
class Container : public SimpleComponent {
public:
    /// Where a child's view comes from: a linkage name, a class, or a ready display object.
    using ViewSource = std::variant<std::string, std::shared_ptr<AssetClass>, std::shared_ptr<DisplayObject>>;

    Container();

    /// Whether `addChild` also puts the child's view into the container's.
    bool isAddToDisplayList = false;

    /// Whether declared children are built all at once rather than when first asked for.
    virtual bool isAutoCreateChildren() const { return false; }

    void destroy() override;

    /// A linkage name is looked up now, which needs a bound view; an unknown one gives a child without a view.
    virtual void registerChild(std::string_view childId, ViewSource view, ComponentFactory componentClass = {});
    /// Builds and binds the child without filing it; null for an unknown id.
    virtual std::shared_ptr<SimpleComponent> createChild(std::string_view childId);
    virtual std::shared_ptr<SimpleComponent> getChild(std::string_view childId) const;
    /// Files the child under its id, in place of any other.
    virtual void addChild(std::shared_ptr<SimpleComponent> component);
    /// Takes a filed child and its view out without destroying it.
    virtual void removeChild(std::shared_ptr<SimpleComponent> component);

protected:
    void unassignView() override;

    std::vector<std::shared_ptr<SimpleComponent>> filedChildren() const;
    /// Takes the child out of the container's tables and leaves its view alone.
    void unfile(const std::shared_ptr<SimpleComponent>& component);
    /// Puts the child's view on top of the container's, unless they share one.
    void display(const SimpleComponent& component) const;
    std::string registeredViewText(std::string_view childId) const;

private:
    struct Registration {
        ViewSource view;
        ComponentFactory componentClass;
    };

    std::map<std::string, Registration, std::less<>> _registrations;
    std::map<std::string, std::shared_ptr<SimpleComponent>, std::less<>> _childByIdLookup;
};

} // namespace brelvan

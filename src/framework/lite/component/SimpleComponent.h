#pragma once

#include "framework/lite/managers/AssetClass.h"
#include "framework/lite/managers/SystemManager.h"
#include "framework/lite/utils/reflection/EvalPath.h"
#include "platform/core/Subscriptions.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace brelvan {

/// The base of everything that drives a view. A component is bound to at most one view at a time, and takes what it
/// needs from it in `assignView`:
///
///     void BidPanel::assignView() {
///         SimpleComponent::assignView();
///         bind(_foldButton, "foldButton");
///         subscriptions.add(_foldButton.clickSignal(), this, &BidPanel::foldButton_clickSignalHandler);
///     }
///
/// Unbinding undoes both lines by itself, so `unassignView` is only for what else must be released. A handler may be
/// called once more just after unbinding; `child` and its one-liners are safe then.
class SimpleComponent : public Object {
public:
    SimpleComponent() = default;
    SimpleComponent(const SimpleComponent&) = delete;
    SimpleComponent& operator=(const SimpleComponent&) = delete;
    /// Runs no hook.
    ~SimpleComponent() override;

    /// The screen id or popup id, or else a free tag.
    std::string id;
    /// Free data, cleared by `destroy`.
    Value data;

    /// For a declared component: where its view lies in its parent's, or the class to make it from.
    std::string viewName;
    std::string viewClassName;
    std::shared_ptr<AssetClass> viewClass;
    /// The declared sub-components, which are bound, unbound and destroyed with this one.
    std::vector<std::shared_ptr<SimpleComponent>> children;

    const std::shared_ptr<DisplayObject>& viewObject() const { return _view; }
    /// Unbinds the old view and binds the new one; null only unbinds, and the view already bound changes nothing.
    virtual void setViewObject(std::shared_ptr<DisplayObject> view);

    /// Each is null while unbound, and when the view is not of that kind.
    const std::shared_ptr<DisplayObject>& displayObject() const { return _view; }
    std::shared_ptr<InteractiveObject> interactiveObject() const;
    std::shared_ptr<DisplayContainer> displayContainer() const;
    std::shared_ptr<Sprite> sprite() const;
    std::shared_ptr<MovieClip> movieClip() const;

    /// What lies at a dotted path below the view; null when it is missing or no `Found`, and while unbound.
    template <typename Found = DisplayObject>
    std::shared_ptr<Found> child(std::string_view path) const {
        return evalPath<Found>(_view, path);
    }

    bool enabled() const { return _isEnabled; }
    virtual void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// Gives the component its system manager, once. Sub-components need none: they find one.
    void initialize(SystemManager* systemManager);
    /// Takes the view off the display, unbinds it and forgets the system manager. The component may be used again.
    virtual void destroy();

protected:
    /// The one given to `initialize`, else that of the application that the view lies in, else the default one.
    virtual SystemManager* systemManager() const;

    /// Runs once a new view is stored. An override calls the base first.
    virtual void assignView() {}
    /// Runs after `subscriptions` is cleared, with the old view and the parts still bound. An override calls the base
    /// last.
    virtual void unassignView() {}

    /// Binds a sub-component to the child at the path (a missing child leaves it unbound), and unbinds it when this
    /// component is unbound. Either of the two may be freed first.
    template <std::derived_from<SimpleComponent> Part>
    Part& bind(Part& part, std::string_view path) {
        return bind(part, child(path));
    }

    template <std::derived_from<SimpleComponent> Part>
    Part& bind(Part& part, const std::shared_ptr<DisplayObject>& view) {
        attach(part, view);
        return part;
    }

    /// These do nothing for a child that is missing or of another kind.
    void setChildText(std::string_view path, std::string_view text) const;
    void setChildHtmlText(std::string_view path, std::string_view markup) const;
    void setChildVisible(std::string_view path, bool isVisible) const;
    /// Stops a child clip on that frame.
    void setChildFrame(std::string_view path, int frame) const;
    void setChildFrame(std::string_view path, std::string_view label) const;
    /// The empty text for a missing child.
    std::string childText(std::string_view path) const;

    /// Listens to taps on a child that is not worth a Button; the handler is given as to `Subscriptions::add`.
    template <typename... Handler>
    void onChildClick(std::string_view path, Handler... handler) {
        if (const auto target = child<InteractiveObject>(path))
            subscriptions.add(target->clickSignal(), std::move(handler)...);
    }

    /// Cleared on every unbinding. What must last longer goes into a Subscriptions of the class's own.
    Subscriptions subscriptions;

private:
    void attach(SimpleComponent& part, std::shared_ptr<DisplayObject> view);
    void leaveOwner();
    void unbind();
    void bindDeclaredChildren();

    std::shared_ptr<DisplayObject> _view;
    bool _isEnabled = true;
    bool _isUnbinding = false;
    SimpleComponent* _owner = nullptr;
    std::vector<SimpleComponent*> _parts;
    std::weak_ptr<SystemManager> _explicitSystemManager;
    mutable std::weak_ptr<SystemManager> _foundSystemManager;
};

/// A component class as a value.
using ComponentFactory = std::function<std::shared_ptr<SimpleComponent>()>;

template <std::derived_from<SimpleComponent> Component>
ComponentFactory componentFactory() {
    return [] { return std::make_shared<Component>(); };
}

} // namespace brelvan

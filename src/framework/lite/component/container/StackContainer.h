#pragma once

#include "framework/lite/component/container/Container.h"

#include <set>

namespace brelvan {

/// A container that shows one child at a time.
class StackContainer : public Container {
public:
    SimpleComponent* current() const { return _current.get(); }
    Signal<SimpleComponent&>& showSignal() { return _showSignal; }
    Signal<SimpleComponent&>& hideSignal() { return _hideSignal; }

    /// A child that is added stays off the display until it is shown; one that replaces the current child is shown.
    void addChild(std::shared_ptr<SimpleComponent> component) override;
    void removeChild(std::shared_ptr<SimpleComponent> component) override;

    /// Builds the child if need be, and then destroys the previous one, or only disables it with `isKeepPrevious`.
    /// `isKeepDisplay` leaves the previous view beneath. Null, and no change, for an unknown id.
    virtual SimpleComponent* show(std::string_view childId, bool isKeepPrevious = false, bool isKeepDisplay = false);

protected:
    void unassignView() override;

private:
    std::shared_ptr<SimpleComponent> obtain(const std::string& childId);
    void takeOffDisplay(const SimpleComponent& component) const;
    void hide(const std::shared_ptr<SimpleComponent>& component, bool isKeepInMemory, bool isKeepDisplay);

    std::shared_ptr<SimpleComponent> _current;
    /// A child's hooks may ask for a switch while the child is itself half built, or half gone.
    std::set<std::string> _idsBeingBuilt;
    std::set<const SimpleComponent*> _beingHidden;
    Signal<SimpleComponent&> _showSignal;
    Signal<SimpleComponent&> _hideSignal;
};

} // namespace brelvan

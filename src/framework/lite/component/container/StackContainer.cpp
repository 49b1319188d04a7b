/*
 * Switches between filed children: `show` finds or builds the wanted one, displays it, hides the
 * previous one, and only then makes it current and fires the show signal. Two sets guard against
 * hooks that call back in meanwhile: `_idsBeingBuilt` refuses a second build of the same id, and
 * `_beingHidden` refuses to show or hide again a child that is on its way out.
 */
#include "framework/lite/component/container/StackContainer.h"

#include "framework/lite/utils/log/Trace.h"

namespace brelvan {

void StackContainer::addChild(std::shared_ptr<SimpleComponent> component) {
    if (!component || component == _current)
        return;
    // Must be read first: the base `addChild` removes the old holder of the id, and `removeChild`
    // then resets `_current`.
    const bool replacesCurrent = _current && _current->id == component->id;
    Container::addChild(component);
    takeOffDisplay(*component);
    if (replacesCurrent)
        show(component->id);
}

void StackContainer::removeChild(std::shared_ptr<SimpleComponent> component) {
    Container::removeChild(component);
    if (component == _current)
        _current.reset();
}

SimpleComponent* StackContainer::show(std::string_view childId, bool isKeepPrevious, bool isKeepDisplay) {
    const std::string wantedId(childId);
    const auto next = obtain(wantedId);
    trace("  SCREEN show", wantedId, "child:", next, next ? &next->id : nullptr,
          "child.view:", next ? next->viewObject() : nullptr, "isKeepPrevious:", isKeepPrevious,
          "viewClass:", registeredViewText(wantedId), "\t", systemManager());
    if (!next || next == _current)
        return next.get();

    // Undoes what `hide` did to a child that was kept in memory.
    next->setEnabled(true);
    if (next->displayObject() && next->displayObject() != displayObject())
        next->displayObject()->setVisible(true);
    display(*next);

    // A child that asks for a switch on its way out leaves another one current, which must go too.
    for (std::shared_ptr<SimpleComponent> previous; _current && _current != previous && _current != next;) {
        previous = _current;
        hide(previous, isKeepPrevious, isKeepDisplay);
    }
    // A child made from a template is filed under an id of its own.
    if (getChild(next->id) != next)
        return nullptr;
    // Set before the signal, so that listeners who ask for `current` get the new child.
    _current = next;
    _showSignal.dispatch(*next);
    return next.get();
}

void StackContainer::unassignView() {
    // Destroys the children, whereas the base method would merely take them out.
    for (const auto& component : filedChildren())
        hide(component, false, false);
    _current.reset();
    Container::unassignView();
}

std::shared_ptr<SimpleComponent> StackContainer::obtain(const std::string& childId) {
    if (auto filed = getChild(childId))
        return _beingHidden.contains(filed.get()) ? nullptr : filed;
    if (!_idsBeingBuilt.insert(childId).second)
        return nullptr;
    const auto view = viewObject();
    auto built = createChild(childId);
    _idsBeingBuilt.erase(childId);

    if (built && viewObject() != view) {
        // Its own binding has torn the stack down.
        hide(built, false, false);
        return nullptr;
    }
    // For an unknown id `built` is null; `addChild` ignores it and the caller gets null.
    addChild(built);
    return built;
}

void StackContainer::takeOffDisplay(const SimpleComponent& component) const {
    if (component.displayObject() && component.displayObject() != displayObject())
        component.displayObject()->removeFromParent();
}

void StackContainer::hide(const std::shared_ptr<SimpleComponent>& component, bool isKeepInMemory, bool isKeepDisplay) {
    if (!_beingHidden.insert(component.get()).second)
        return;
    if (!isKeepDisplay)
        takeOffDisplay(*component);
    if (isKeepInMemory) {
        component->setEnabled(false);
    } else {
        // The child is still filed while its unbinding hooks run. If one of them asks to show it,
        // `obtain` finds it in `_beingHidden` and returns null; unfiled, it would be built anew.
        component->setViewObject(nullptr);
        unfile(component);
        component->destroy();
    }
    _hideSignal.dispatch(*component);
    _beingHidden.erase(component.get());
}

} // namespace brelvan

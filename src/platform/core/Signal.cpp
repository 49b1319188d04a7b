/*
 * Keeps a signal's listeners in an immutable list that is swapped whole on every change, and
 * counts the living listeners of all signals.
 */
#include "platform/core/Signal.h"

namespace brelvan {

namespace {
std::size_t liveListeners = 0;
}

SignalBase::SignalBase(std::function<void()> listenerAdded) : _state(std::make_shared<State>()) {
    _state->listenerAdded = std::move(listenerAdded);
}

bool SignalBase::hasListeners() const {
    // A state may have no list yet, and removing the last listener leaves an empty one.
    return _state && _state->listeners && !_state->listeners->empty();
}

std::size_t SignalBase::liveListenerCount() {
    return liveListeners;
}

SignalBase::Listener::Listener() {
    ++liveListeners;
}

SignalBase::Listener::~Listener() {
    --liveListeners;
}

void SignalBase::State::add(std::shared_ptr<Listener> listener) {
    ListenerList changed = listeners ? *listeners : ListenerList();
    changed.push_back(std::move(listener));
    listeners = std::make_shared<const ListenerList>(std::move(changed));
    // Runs last, so that the source already finds the new listener in the list.
    if (listenerAdded)
        listenerAdded();
}

// Needs a list, so an add must have come before.
void SignalBase::State::remove(const Listener* listener) {
    ListenerList changed = *listeners;
    std::erase_if(changed, [listener](const auto& candidate) { return candidate.get() == listener; });
    listeners = std::make_shared<const ListenerList>(std::move(changed));
}

} // namespace brelvan

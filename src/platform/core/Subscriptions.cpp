/*
 * Ties listeners to the holder that added them. The signal's state owns each listener, while an
 * entry here has only a weak reference to that state and a plain pointer for finding the listener
 * again. So neither side keeps the other alive.
 */
#include "platform/core/Subscriptions.h"

#include <algorithm>

namespace brelvan {

Subscriptions::~Subscriptions() {
    // Comes first so that a dispatch under way skips these listeners: its snapshot still holds
    // them, and clear alone wouldn't stop the calls.
    _life.reset();
    clear();
}

void Subscriptions::remove(const SignalBase& signal) {
    const auto state = signal._state;
    if (!state)
        return;
    // Freeing a handler may free what it captured, so that waits until the entries are in order again.
    const auto removedListeners = state->listeners;
    std::erase_if(_entries, [&state](const Entry& entry) {
        if (entry.signal.lock() != state)
            return false;
        state->remove(entry.listener);
        return true;
    });
}

void Subscriptions::clear() {
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (const auto state = entry.signal.lock())
            state->remove(entry.listener);
    }
}

bool Subscriptions::contains(const SignalBase& signal, const MethodKey& key) const {
    return signal._state && std::ranges::any_of(_entries, [&](const Entry& entry) {
               return entry.key == key && entry.signal.lock() == signal._state;
           });
}

void Subscriptions::attach(SignalBase& signal, const MethodKey& key, SignalBase::Listener* listener) {
    // Owned at once, so that a failing allocation below frees it.
    std::shared_ptr<SignalBase::Listener> owned(listener);
    if (!_life)
        _life = std::make_shared<char>();
    if (!signal._state)
        signal._state = std::make_shared<SignalBase::State>();

    // Without this, a holder that outlives many signals would collect dead entries.
    std::erase_if(_entries, [](const Entry& entry) { return entry.signal.expired(); });
    owned->subscriber = _life;
    _entries.push_back({signal._state, listener, key});
    // Comes last because it may run `listenerAdded`, which then finds the entry recorded.
    signal._state->add(std::move(owned));
}

} // namespace brelvan

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace brelvan {

/// The listener list behind every Signal, whatever its payload.
class SignalBase {
public:
    SignalBase() = default;
    /// For a source that sleeps while nobody listens: `listenerAdded` runs after every subscription.
    explicit SignalBase(std::function<void()> listenerAdded);
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() = default;

    bool hasListeners() const;

    /// The listeners of all signals together; leak checks compare it before and after.
    static std::size_t liveListenerCount();

protected:
    struct Listener {
        Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener();

        /// Expires when the subscriber is freed.
        std::weak_ptr<const void> subscriber;
    };
    using ListenerList = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const ListenerList> snapshot() const { return _state ? _state->listeners : nullptr; }

private:
    friend class Subscriptions;

    struct State {
        void add(std::shared_ptr<Listener> listener);
        void remove(const Listener* listener);

        /// Replaced on every change, never edited, so that a firing keeps the list it started with.
        std::shared_ptr<const ListenerList> listeners;
        std::function<void()> listenerAdded;
    };

    /// Made by the first subscription: most signals never get one.
    std::shared_ptr<State> _state;
};

/// A listener list with a declared payload. A dispatch calls the listeners present when it starts, in the order in
/// which they were added: one added meanwhile waits for the next dispatch, one removed meanwhile is still called, one
/// whose subscriber has been freed is not. A listener may free the signal. Listen through Subscriptions.
///
/// `Signal<int, std::string>` hands out constant references; `Signal<Button&>` hands out the object itself.
template <typename... Payload>
class Signal : public SignalBase {
public:
    using SignalBase::SignalBase;

    void dispatch(const Payload&... payload) const {
        const auto listeners = snapshot();
        if (!listeners)
            return;
        for (const auto& listener : *listeners) {
            if (!listener->subscriber.expired())
                static_cast<TypedListener&>(*listener).call(payload...);
        }
    }

private:
    friend class Subscriptions;

    struct TypedListener : Listener {
        virtual void call(const Payload&... payload) = 0;
    };
};

} // namespace brelvan

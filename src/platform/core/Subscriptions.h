#pragma once

#include "platform/core/Signal.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace brelvan {

namespace detail {

template <typename Handler, typename... Taken>
struct LeadingCall {
    /// Calls the handler with as many of the leading values as it takes.
    template <typename... Rest>
    static void call(Handler& handler, Taken&... taken, Rest&... rest) {
        if constexpr (std::is_invocable_v<Handler&, Taken&...>)
            handler(taken...);
        else
            takeOneMore(handler, taken..., rest...);
    }

    template <typename Next, typename... Rest>
    static void takeOneMore(Handler& handler, Taken&... taken, Next& next, Rest&... rest) {
        LeadingCall<Handler, Taken..., Next>::call(handler, taken..., next, rest...);
    }
};

} // namespace detail

/// The one way to listen to signals. Hold it as a member: whatever was added is removed by `clear` or when the holder
/// is freed, and either side may be freed first. A handler may leave out trailing values of the payload.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions();

    /// Adding the same method of the same object to the same signal again has no effect.
    template <typename... Payload, typename Object, typename Method>
    void add(Signal<Payload...>& signal, Object* object, Method method) {
        const MethodKey key = keyOf(object, method);
        if (!contains(signal, key))
            listen(signal, key, std::bind_front(method, object));
    }

    template <typename... Payload, typename Handler>
    void add(Signal<Payload...>& signal, Handler handler) {
        listen(signal, MethodKey{}, std::move(handler));
    }

    /// Removes what was added to `signal` through this object.
    void remove(const SignalBase& signal);
    void clear();

private:
    struct MethodKey {
        const void* object = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};

        bool operator==(const MethodKey&) const = default;
    };

    struct Entry {
        std::weak_ptr<SignalBase::State> signal;
        const SignalBase::Listener* listener;
        MethodKey key;
    };

    template <typename Method>
    static MethodKey keyOf(const void* object, Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(MethodKey::method));
        MethodKey key{.object = object};
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }

    template <typename... Payload, typename Handler>
    void listen(Signal<Payload...>& signal, const MethodKey& key, Handler handler) {
        struct Bound final : Signal<Payload...>::TypedListener {
            explicit Bound(Handler&& bound) : handler(std::move(bound)) {}
            void call(const Payload&... payload) override { detail::LeadingCall<Handler>::call(handler, payload...); }

            Handler handler;
        };
        attach(signal, key, new Bound(std::move(handler)));
    }

    bool contains(const SignalBase& signal, const MethodKey& key) const;
    /// Takes ownership. A plain pointer spares every handler type its own smart-pointer instantiation.
    void attach(SignalBase& signal, const MethodKey& key, SignalBase::Listener* listener);

    std::vector<Entry> _entries;
    std::shared_ptr<const void> _life;
};

} // namespace brelvan

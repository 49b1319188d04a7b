#pragma once

namespace brelvan {

/// The states of the buddy-request popup. Each is also the frame of the popup's inner clip that shows it.
struct BuddieRequestPopupState {
    /// For a request type that this client does not know.
    static constexpr int UNKNOWN = 0;
    static constexpr int REQUEST_SENT = 1;
    static constexpr int REQUEST_RECEIVE = 2;
    static constexpr int IGNORED = 3;
    static constexpr int ACCEPTED = 4;
    static constexpr int DECLINED = 5;
    /// The two players are buddies already.
    static constexpr int REMOVED = 6;
};

} // namespace brelvan

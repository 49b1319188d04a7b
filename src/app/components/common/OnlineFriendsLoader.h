#pragma once

#include "app/model/BuddieVO.h"
#include "framework/lite/net/Requester.h"
#include "platform/core/Subscriptions.h"

#include <list>

namespace brelvan {

/// Asks the web API which of the player's friends are online, and where. Several requests may be under way at once.
class OnlineFriendsLoader {
public:
    /// Reads "id|name|packed room;..." and skips the pieces that lack a field.
    static std::vector<BuddieVO> parse(std::string_view reply);

    /// Sends nothing without a session with the social network.
    void load();
    void cancel() { _loads.clear(); }

    /// Once for each reply that names a friend, and for an empty one, which names none. A failure, or a reply of
    /// anything else, passes in silence.
    Signal<std::vector<BuddieVO>>& loadSignal() { return _loadSignal; }

private:
    struct Load {
        Requester requester;
        Subscriptions subscriptions;
    };

    void requester_completeSignalHandler(const Requester& requester);

    std::list<Load> _loads;
    Signal<std::vector<BuddieVO>> _loadSignal;
};

} // namespace brelvan

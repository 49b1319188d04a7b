#pragma once

#include <string>

namespace brelvan {

/// One friend of the online-friends list, and where that friend is playing.
struct BuddieVO {
    std::string buddieName;
    std::string buddieImageURL;
    /// "N/A" while offline, else the casino and the room.
    std::string tableName;
    bool isOnline = false;
    std::string casinoName;
    int socketPort = -1;
    int roomId = -1;
};

} // namespace brelvan

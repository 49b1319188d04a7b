#pragma once

#include <optional>
#include <string>

namespace brelvan {

/// Reads where a friend is playing: one number that packs the room above the 16 bits of the casino's port.
class PokerUtil {
public:
    PokerUtil() = delete;

    /// The packed number of a friend who is at no table.
    static constexpr int NO_ROOM = -1;

    static constexpr int getPortIdByUserRoomId(int userRoomId) { return userRoomId % PORT_COUNT; }
    static constexpr int getRoomIdByUserRoomId(int userRoomId) { return userRoomId / PORT_COUNT; }
    static std::optional<std::string> getCasinoNameByPortId(int socketPort);

private:
    static constexpr int PORT_COUNT = 65536;
};

} // namespace brelvan

#pragma once

#include <string>
#include <string_view>

namespace brelvan {

/// The game server's side of the scrambler. It shares no code with DataCodec, so that each checks the other.
struct ServerCodec {
    /// A message for the client, byte by byte.
    std::string scramble(std::string_view bytes) const;
    /// A message from the client, without its closing NUL, 16-bit unit by unit.
    std::string unscramble(std::string_view scrambled) const;

    std::string evenKey;
    std::string oddKey;
};

} // namespace brelvan

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brelvan::sandbox {

/// The server's side of the scrambler. The directions differ: the server scrambles a text's UTF-8 bytes, the client
/// its 16-bit units. Texts and wire forms are UTF-8 here, without the zero bytes that end a message.
struct Scrambler {
    static constexpr std::size_t KEY_LENGTH = 53;

    std::string evenKey;
    std::string oddKey;

    std::string scramble(std::string_view text) const;
    /// Nothing for bytes that no client would have written.
    std::optional<std::string> unscramble(std::string_view wire) const;
};

} // namespace brelvan::sandbox

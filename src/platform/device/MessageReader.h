#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brelvan {

/// Cuts a TextSocket's bytes into its messages, however they were split and joined on the way.
class MessageReader {
public:
    static constexpr std::size_t MAX_MESSAGE_SIZE = 4 << 20;

    /// Takes bytes off the front, up to the next zero byte or else all, and gives the message that they complete, as
    /// valid UTF-8.
    std::optional<std::string> next(std::string_view& bytes);

    /// A message has grown too long, and no more will be given.
    bool isOverflowed() const { return _isOverflowed; }

private:
    std::string _unfinished;
    bool _isOverflowed = false;
};

} // namespace brelvan

/*
 * Splits a byte stream at its zero bytes, holding an incomplete tail in `_unfinished` until later
 * calls complete it.
 */
#include "platform/device/MessageReader.h"

#include "platform/core/Utf8.h"

#include <utility>

namespace brelvan {

std::optional<std::string> MessageReader::next(std::string_view& bytes) {
    const std::string_view piece = bytes.substr(0, bytes.find('\0'));
    const bool isComplete = piece.size() < bytes.size();
    bytes.remove_prefix(piece.size() + (isComplete ? 1 : 0));

    // Overflow sticks, yet bytes are still consumed, so a caller's loop ends.
    _isOverflowed = _isOverflowed || _unfinished.size() + piece.size() > MAX_MESSAGE_SIZE;
    if (_isOverflowed)
        return std::nullopt;
    _unfinished += piece;
    if (!isComplete)
        return std::nullopt;
    return utf8::repaired(std::exchange(_unfinished, {}));
}

} // namespace brelvan

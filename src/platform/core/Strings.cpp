/*
 * Cuts, joins, searches and encodes text byte by byte, with no regard to locale. Larger steps are
 * built from smaller ones: replaceAll splits and joins, and words trims between its cuts. Texts
 * come back as fresh strings, except from trimmed, whose view lasts only as long as the bytes it
 * was given.
 */
#include "platform/core/Strings.h"

#include <algorithm>

namespace brelvan {

namespace {
constexpr std::string_view BLANKS = " \t\n\v\f\r";
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the whole text is
    // one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    // Trimming before each cut puts a non-blank in front, so no word is empty. With no blank left,
    // npos takes the rest.
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size())))
        found.emplace_back(text.substr(0, text.find_first_of(BLANKS)));
    return found;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, since its text may occur again.
        if (&piece != pieces.data())
            joined += separator;
        joined += piece;
    }
    return joined;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (!contains(text, from))
        return std::string(text);
    // Inserted text isn't searched again. An empty `from` leaves the text as it was.
    return join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced(text);
    // An empty `from` is found at 0, so here `to` goes in front.
    if (const std::size_t at = text.find(from); at != std::string_view::npos)
        replaced.replace(at, from.size(), to);
    return replaced;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes from 0x80 up are left alone, so UTF-8 stays whole.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // A negative char would give an index outside HEX. As a byte, C3 becomes %C3.
        const auto byte = static_cast<unsigned char>(c);
        if (isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += {'%', HEX[byte >> 4], HEX[byte & 0xF]};
    }
    return encoded;
}

std::string base64Encoded(std::string_view bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < count; ++i)
            group |= static_cast<unsigned char>(bytes[at + i]) << (16 - 8 * i);
        // The bytes present fill one digit more than their count, and "=" pads the rest: "M" makes
        // the group 0x4D0000, digits 19 and 16, so "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            encoded += i <= count ? DIGITS[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return encoded;
}

} // namespace brelvan

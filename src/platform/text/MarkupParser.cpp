#include "platform/text/MarkupParser.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace brelvan {

namespace {

constexpr std::size_t NONE = std::string_view::npos;
constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::size_t LONGEST_ENTITY = 12;

constexpr std::array<std::pair<std::string_view, char32_t>, 6> NAMED_ENTITIES{
    {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", U'\u00A0'}}};

/// Cuts the text before the first of `stops` off `rest`.
std::string_view takeUntil(std::string_view& rest, std::string_view stops) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

bool skip(std::string_view& rest, std::string_view prefix) {
    const bool isThere = rest.starts_with(prefix);
    if (isThere)
        rest.remove_prefix(prefix.size());
    return isThere;
}

void skipBlanks(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size()));
}

std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entity(std::string_view name) {
    if (skip(name, "#")) {
        const bool isHexadecimal = skip(name, "x") || skip(name, "X");
        const auto code = wholeNumber(name, isHexadecimal ? 16 : 10);
        if (!code)
            return std::nullopt;
        const bool isCharacter = *code < 0xD800 || (*code > 0xDFFF && *code <= 0x10FFFF);
        return isCharacter ? static_cast<char32_t>(*code) : utf8::REPLACEMENT;
    }
    for (const auto& [entityName, character] : NAMED_ENTITIES) {
        if (name == entityName)
            return character;
    }
    return std::nullopt;
}

/// Always opaque. Of more than six digits the last six count.
std::optional<Color> fontColor(std::string_view value) {
    constexpr std::size_t SHORT_FORM_LENGTH = 4;
    if (value.size() == SHORT_FORM_LENGTH)
        return Color::parse(value);
    const auto rgb = skip(value, "#") ? wholeNumber(value, 16) : std::nullopt;
    return rgb ? std::optional(Color::fromRgb(*rgb)) : std::nullopt;
}

std::optional<double> fontSize(std::string_view value, double currentSize) {
    const double number = toNumber(value);
    if (value.empty() || !std::isfinite(number))
        return std::nullopt;
    const bool isRelative = value.front() == '+' || value.front() == '-';
    return std::clamp(std::round(isRelative ? currentSize + number : number), MarkupParser::MIN_FONT_SIZE,
                      MarkupParser::MAX_FONT_SIZE);
}

std::string_view takeAttributeValue(std::string_view& rest) {
    skipBlanks(rest);
    if (!skip(rest, "="))
        return {};
    skipBlanks(rest);
    for (const std::string_view quote : {"'", "\""}) {
        if (skip(rest, quote)) {
            const std::string_view value = takeUntil(rest, quote);
            skip(rest, quote);
            return trimmed(value);
        }
    }
    return takeUntil(rest, BLANKS);
}

/// The length of the tag that `rest` begins with, brackets included; 0 when it begins with none.
std::size_t tagLength(std::string_view rest) {
    const std::size_t end = rest.find_first_of("<>", 1);
    if (end == NONE || rest[end] != '>')
        return 0;
    const char first = rest[1];
    const bool isLetter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    return isLetter || first == '/' || first == '!' || first == '?' ? end + 1 : 0;
}

} // namespace

void MarkupParser::append(RichText& target, std::string_view markup, double baseSize) {
    MarkupParser(target, baseSize).read(markup);
}

void MarkupParser::read(std::string_view markup) {
    for (readText(takeUntil(markup, "<")); !markup.empty(); readText(takeUntil(markup, "<"))) {
        if (const std::size_t length = tagLength(markup)) {
            readTag(markup.substr(1, length - 2));
            markup.remove_prefix(length);
        } else {
            readText("<");
            markup.remove_prefix(1);
        }
    }
}

void MarkupParser::readText(std::string_view text) {
    std::string decoded(takeUntil(text, "&"));
    while (skip(text, "&")) {
        const std::size_t end = text.substr(0, LONGEST_ENTITY).find(';');
        const auto character = end == NONE ? std::nullopt : entity(text.substr(0, end));
        if (character)
            text.remove_prefix(end + 1);
        utf8::append(decoded, character.value_or('&'));
        decoded += takeUntil(text, "&");
    }
    _target.append(decoded, style());
}

void MarkupParser::readTag(std::string_view tag) {
    const bool isClosing = skip(tag, "/");
    const bool isEmptyElement = tag.ends_with('/');
    const std::string name = lowerCased(takeUntil(tag, " \t\r\n/"));
    const auto nest = [&](int& depth) { depth = isClosing ? std::max(depth - 1, 0) : depth + 1; };

    if (name == "br" || (name == "p" && (isClosing || !_target.isAtLineStart())))
        _target.breakLine();
    else if (isEmptyElement)
        return;
    else if (name == "b")
        nest(_boldDepth);
    else if (name == "i")
        nest(_italicDepth);
    else if (name == "u")
        nest(_underlineDepth);
    else if (name == "font" && !isClosing)
        openFont(tag);
    else if (name == "font" && _fonts.size() > 1)
        _fonts.pop_back();
}

void MarkupParser::openFont(std::string_view attributes) {
    FontTag font = _fonts.back();
    for (skipBlanks(attributes); !attributes.empty(); skipBlanks(attributes)) {
        const std::string name = lowerCased(takeUntil(attributes, " \t\r\n="));
        const std::string_view value = takeAttributeValue(attributes);
        if (name == "color") {
            if (const auto color = fontColor(value))
                font.color = color;
        } else if (name == "size") {
            if (const auto size = fontSize(value, font.size.value_or(_baseSize)))
                font.size = size;
        }
    }
    _fonts.push_back(font);
}

RichText::Style MarkupParser::style() const {
    return {.color = _fonts.back().color,
            .size = _fonts.back().size,
            .isBold = _boldDepth > 0,
            .isItalic = _italicDepth > 0,
            .isUnderlined = _underlineDepth > 0};
}

} // namespace brelvan

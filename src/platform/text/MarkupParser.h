#pragma once

#include "platform/text/RichText.h"

namespace brelvan {

/// Reads the markup of text fields: b, i, u, font (color, size), br, p and entities. It takes any bytes. Other tags
/// are dropped, and a "<" or "&" that begins nothing is shown as it is.
class MarkupParser {
public:
    static constexpr double MIN_FONT_SIZE = 6;
    static constexpr double MAX_FONT_SIZE = 127;

    /// Tags that are left open end with the markup, so one broken line of a log cannot restyle those after it.
    /// A size with a sign, as in size="+2", counts from `baseSize`.
    static void append(RichText& target, std::string_view markup, double baseSize);

private:
    struct FontTag {
        std::optional<Color> color;
        std::optional<double> size;
    };

    MarkupParser(RichText& target, double baseSize) : _target(target), _baseSize(baseSize) {}

    void read(std::string_view markup);
    void readText(std::string_view text);
    void readTag(std::string_view tag);
    void openFont(std::string_view attributes);
    RichText::Style style() const;

    RichText& _target;
    double _baseSize;
    int _boldDepth = 0;
    int _italicDepth = 0;
    int _underlineDepth = 0;
    std::vector<FontTag> _fonts{FontTag{}};
};

} // namespace brelvan

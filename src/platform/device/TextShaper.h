#pragma once

#include <string>
#include <string_view>

namespace brelvan {

struct Font {
    static constexpr int REGULAR = 400;
    static constexpr int MEDIUM = 500;
    static constexpr int BOLD = 700;
    static constexpr int BLACK = 900;

    /// Names separated by commas: the first that the device has, or else Inter.
    std::string family;
    double size = 15;
    int weight = REGULAR;
    bool isItalic = false;
    /// Extra room after every character.
    double letterSpacing = 0;

    bool operator==(const Font&) const = default;
};

struct FontMetrics {
    double ascent = 0;
    double descent = 0;
};

/// Measures text as the painter will draw it, at any scale.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    /// The width of one line of text.
    virtual double advance(std::string_view text, const Font& font) = 0;
    virtual FontMetrics metrics(const Font& font) = 0;
};

} // namespace brelvan

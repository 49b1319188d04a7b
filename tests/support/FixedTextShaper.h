#pragma once

#include "platform/core/Utf8.h"
#include "platform/device/TextShaper.h"

namespace brelvan {

/// Every character is half as wide as the font's size, and a line is exactly as high as it.
class FixedTextShaper : public TextShaper {
public:
    double advance(std::string_view text, const Font& font) override {
        return static_cast<double>(utf8::length(text)) * (font.size / 2 + font.letterSpacing);
    }

    FontMetrics metrics(const Font& font) override { return {.ascent = font.size * 3 / 4, .descent = font.size / 4}; }
};

} // namespace brelvan

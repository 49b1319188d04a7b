#pragma once

#include "platform/device/TextShaper.h"

#include <QFont>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace brelvan {

/// Measures with unhinted faces of one reference size, so that text is equally wide at every scale. What it has
/// measured it remembers, at every size at once: fitting a text to its box, or showing it again, shapes no word twice.
class QtTextShaper : public TextShaper {
public:
    static constexpr int REFERENCE_SIZE = 64;

    double advance(std::string_view text, const Font& font) override;
    FontMetrics metrics(const Font& font) override;

    /// The font for that text at the reference size; scale it by `font.size / REFERENCE_SIZE`.
    QFont face(const Font& font, std::string_view text = {});

private:
    /// Enough for every text of a few screens.
    static constexpr std::size_t MOST_REMEMBERED = 4096;

    double referenceAdvance(std::string_view text, const Font& font);

    std::unordered_map<std::string, double> _advances;
    std::map<std::tuple<std::string, int, bool, bool>, QFont> _faces;
};

} // namespace brelvan

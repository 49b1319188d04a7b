#pragma once

#include "platform/device/TextShaper.h"

#include <QFont>

#include <map>
#include <tuple>

namespace brelvan {

/// Measures with unhinted faces of one reference size, so that text is equally wide at every scale.
class QtTextShaper : public TextShaper {
public:
    static constexpr int REFERENCE_SIZE = 64;

    double advance(std::string_view text, const Font& font) override;
    FontMetrics metrics(const Font& font) override;

    /// The font for that text at the reference size; scale it by `font.size / REFERENCE_SIZE`.
    QFont face(const Font& font, std::string_view text = {});

private:
    std::map<std::tuple<std::string, int, bool, bool>, QFont> _faces;
};

} // namespace brelvan

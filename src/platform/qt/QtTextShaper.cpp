#include "platform/qt/QtTextShaper.h"

#include "platform/core/Strings.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace brelvan {

namespace {

QStringList familiesFor(const std::string& wanted) {
    QStringList families;
    for (const std::string& piece : split(wanted, ",")) {
        const QString name = QString::fromStdString(piece).trimmed();
        if (!name.isEmpty() && QFontDatabase::families().contains(name, Qt::CaseInsensitive))
            families << name;
    }
    return families << "Inter"
                    << "Noto Color Emoji"
                    << "DejaVu Sans";
}

} // namespace

double QtTextShaper::advance(std::string_view text, const Font& font) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(face(font)).horizontalAdvance(string) * font.size / REFERENCE_SIZE;
}

FontMetrics QtTextShaper::metrics(const Font& font) {
    const QFontMetricsF reference(face(font));
    const double scale = font.size / REFERENCE_SIZE;
    return {reference.ascent() * scale, reference.descent() * scale};
}

QFont QtTextShaper::face(const Font& font) {
    const auto [entry, isNew] = _faces.try_emplace({font.family, font.weight, font.isItalic});
    if (isNew) {
        QFont& made = entry->second;
        made.setFamilies(familiesFor(font.family));
        made.setPixelSize(REFERENCE_SIZE);
        made.setWeight(static_cast<QFont::Weight>(font.weight));
        made.setItalic(font.isItalic);
        made.setHintingPreference(QFont::PreferNoHinting);
        made.setStyleStrategy(QFont::NoSubpixelAntialias);
    }

    QFont face = entry->second;
    if (font.letterSpacing != 0 && font.size > 0)
        face.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing * REFERENCE_SIZE / font.size);
    return face;
}

} // namespace brelvan

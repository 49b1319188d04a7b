/*
 * Measures text and supplies fonts at one reference size, and scales the results to the size asked
 * for. Faces and unspaced advances are remembered between calls. The painter draws with the same
 * faces, so measured and drawn widths agree.
 */
#include "platform/qt/QtTextShaper.h"

#include "platform/core/Strings.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace brelvan {

namespace {

/// As emoji the suits would ignore the text's colour, and the black ones would vanish on a dark ground.
bool hasSuitSign(std::string_view text) {
    return contains(text, "♠") || contains(text, "♥") || contains(text, "♦") || contains(text, "♣");
}

QStringList familiesFor(const std::string& wanted, bool prefersPlainSigns) {
    QStringList families;
    for (const std::string& piece : split(wanted, ",")) {
        const QString name = QString::fromStdString(piece).trimmed();
        if (!name.isEmpty() && QFontDatabase::families().contains(name, Qt::CaseInsensitive))
            families << name;
    }
    const QString emoji = "Noto Color Emoji";
    const QString plain = "DejaVu Sans";
    // A glyph comes from the first family that has it, so the order of the last two decides
    // between emoji and plain signs.
    return families << "Inter" << (prefersPlainSigns ? QStringList{plain, emoji} : QStringList{emoji, plain});
}

} // namespace

double QtTextShaper::advance(std::string_view text, const Font& font) {
    // Spacing is not part of the key below, so spaced text is measured anew each time.
    if (font.letterSpacing != 0)
        return referenceAdvance(text, font) * font.size / REFERENCE_SIZE;

    // Unspaced, a text's advance at the reference size holds for every size of that face.
    std::string key = std::to_string(font.weight) + (font.isItalic ? "i" : "") + '\0' + font.family + '\0';
    key += text;
    if (const auto found = _advances.find(key); found != _advances.end())
        return found->second * font.size / REFERENCE_SIZE;
    // A full store is emptied at once, which costs only new measuring.
    if (_advances.size() >= MOST_REMEMBERED)
        _advances.clear();
    const double reference = referenceAdvance(text, font);
    _advances.emplace(std::move(key), reference);
    return reference * font.size / REFERENCE_SIZE;
}

double QtTextShaper::referenceAdvance(std::string_view text, const Font& font) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(face(font, text)).horizontalAdvance(string);
}

FontMetrics QtTextShaper::metrics(const Font& font) {
    // The text plays no part here, so a font's line height is the same whatever is written in it.
    const QFontMetricsF reference(face(font));
    const double scale = font.size / REFERENCE_SIZE;
    return {reference.ascent() * scale, reference.descent() * scale};
}

QFont QtTextShaper::face(const Font& font, std::string_view text) {
    const bool prefersPlainSigns = hasSuitSign(text);
    // The size is not in the key because each face is made at the reference size.
    const auto [entry, isNew] = _faces.try_emplace({font.family, font.weight, font.isItalic, prefersPlainSigns});
    if (isNew) {
        QFont& made = entry->second;
        made.setFamilies(familiesFor(font.family, prefersPlainSigns));
        // Qt's font cache does not tell two fonts apart by their fallback families alone.
        made.setStyleHint(prefersPlainSigns ? QFont::SansSerif : QFont::AnyStyle);
        made.setPixelSize(REFERENCE_SIZE);
        made.setWeight(static_cast<QFont::Weight>(font.weight));
        made.setItalic(font.isItalic);
        // Hinting would fit letters to the pixels of one size, and their widths would no longer
        // scale evenly.
        made.setHintingPreference(QFont::PreferNoHinting);
        made.setStyleStrategy(QFont::NoSubpixelAntialias);
    }

    // Spacing is set on a copy, so the remembered face stays unspaced.
    QFont face = entry->second;
    // Enlarged here by the factor that scaling to the font's size later undoes; the size check
    // avoids a division by zero.
    if (font.letterSpacing != 0 && font.size > 0)
        face.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing * REFERENCE_SIZE / font.size);
    return face;
}

} // namespace brelvan

#include "platform/text/LineBreaker.h"

#include "platform/text/Characters.h"

namespace brelvan {

TextLine LineBreaker::takeLine() {
    const std::size_t length = _options.wrapWidth ? wrappedLength(*_options.wrapWidth) : rest().size();
    TextLine line = nextCharacters(length);
    _offset = std::min(_paragraph.text.find_first_not_of(' ', _offset + length), _paragraph.text.size());
    return line;
}

std::size_t LineBreaker::wrappedLength(double width) const {
    const std::string_view text = rest();
    const std::size_t fitting =
        characters::longestPrefix(text, [&](std::size_t length) { return nextCharacters(length).width() <= width; });
    if (fitting == text.size())
        return fitting;

    for (std::size_t end = fitting; end > 0; --end) {
        const bool isWordEnd = text[end] == ' ' && text[end - 1] != ' ';
        const bool isAfterHyphen = end > 1 && text[end - 1] == '-' && text[end - 2] != ' ';
        if (isWordEnd || isAfterHyphen)
            return end;
    }
    return std::max(fitting, characters::after(text, 0));
}

TextLine LineBreaker::nextCharacters(std::size_t length) const {
    if (length == 0)
        return TextLine({runOf({}, {})});

    const auto& spans = _paragraph.spans;
    auto span = std::partition_point(spans.begin(), spans.end(), [&](const auto& each) { return each.end <= _offset; });
    std::vector<TextLine::Run> runs;
    for (std::size_t begin = _offset, end = _offset + length; begin < end; begin = (span++)->end) {
        const std::size_t runLength = std::min(span->end, end) - begin;
        runs.push_back(runOf(std::string_view(_paragraph.text).substr(begin, runLength), span->style));
    }
    return TextLine(std::move(runs));
}

TextLine::Run LineBreaker::runOf(std::string_view text, const RichText::Style& style) const {
    Font font = _options.font;
    font.size = style.size.value_or(font.size) * _options.scale;
    font.weight = style.isBold ? std::max(font.weight, Font::BOLD) : font.weight;
    font.isItalic = font.isItalic || style.isItalic;
    return {.text = std::string(text),
            .font = std::move(font),
            .color = style.color.value_or(_options.color),
            .isUnderlined = style.isUnderlined};
}

} // namespace brelvan

/*
 * Keeps its own copy of the lines, because trimming empties the text field and writes the
 * remaining lines into it again.
 */
#include "framework/components/BoundedLines.h"

#include "platform/text/TextField.h"

namespace brelvan {

void BoundedLines::append(TextField& text, std::string line, bool isHtml) {
    // Trimming comes before the new line is stored: the 1001st line leaves 500 older ones and
    // makes 501.
    if (_lines.size() == MAX_LINES)
        dropOlderHalf(text, isHtml);
    appendTo(text, _lines.emplace_back(std::move(line)), isHtml);
}

void BoundedLines::appendTo(TextField& text, const std::string& line, bool isHtml) {
    if (isHtml)
        text.appendHtmlText(line);
    else
        text.appendText(line);
}

void BoundedLines::dropOlderHalf(TextField& text, bool isHtml) {
    _lines.erase(_lines.begin(), _lines.begin() + MAX_LINES / 2);
    text.setText("");
    for (const std::string& line : _lines)
        appendTo(text, line, isHtml);
}

} // namespace brelvan

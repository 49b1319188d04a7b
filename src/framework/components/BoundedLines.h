#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brelvan {

class TextField;

/// The lines of a text field that grows by a line at a time, as the dealer log and the chat do. A field that outgrows
/// `MAX_LINES` loses its older half, or a long stay at one table would pile up megabytes.
class BoundedLines {
public:
    /// Some dozens of hands.
    static constexpr std::size_t MAX_LINES = 1000;

    /// The line ends in its own break. As markup or as plain text.
    void append(TextField& text, std::string line, bool isHtml);
    void clear() { _lines.clear(); }

private:
    static void appendTo(TextField& text, const std::string& line, bool isHtml);
    void dropOlderHalf(TextField& text, bool isHtml);

    std::vector<std::string> _lines;
};

} // namespace brelvan

#pragma once

#include <QSocketNotifier>
#include <optional>
#include <string>

namespace brelvan {

/// Reads standard input from Qt's event loop, so that waiting for a line holds nothing up.
class LineReader {
public:
    LineReader();

    /// Whether `takeLine` can answer.
    bool isReady() const { return _hasEnded || _buffer.find('\n') != std::string::npos; }
    /// Nothing at the end of the input.
    std::optional<std::string> takeLine();

private:
    void read();

    QSocketNotifier _notifier;
    std::string _buffer;
    bool _hasEnded = false;
};

} // namespace brelvan

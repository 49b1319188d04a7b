/*
 * Gathers bytes from standard input when Qt reports some, and hands them out line by line. The
 * notifier rests while a line is ready, so no more is read until it is taken.
 */
#include "drive/LineReader.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace brelvan {

LineReader::LineReader() : _notifier(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&_notifier, &QSocketNotifier::activated, [this] { read(); });
}

std::optional<std::string> LineReader::takeLine() {
    if (_buffer.empty())
        return std::nullopt;
    // At the end of the input, an unfinished last line comes out whole.
    std::string line = _buffer.substr(0, _buffer.find('\n'));
    _buffer.erase(0, line.size() + 1);
    if (line.ends_with('\r'))
        line.pop_back();
    _notifier.setEnabled(!isReady());
    return line;
}

void LineReader::read() {
    std::array<char, 4096> bytes;
    const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0)
        _buffer.append(bytes.data(), count);
    else if (count == 0 || (errno != EINTR && errno != EAGAIN))
        _hasEnded = true;
    _notifier.setEnabled(!isReady());
}

} // namespace brelvan

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brelvan {

/// Another program, talked to in lines over its standard input and output. It never outlives this object or the test.
/// Whatever waits throws `std::runtime_error` after a minute.
class ChildProcess {
public:
    enum class Errors { ToTestOutput, AmongLines };

    /// The program, which is looked for along PATH, and its arguments.
    explicit ChildProcess(const std::vector<std::string>& command, Errors errors = Errors::ToTestOutput);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void writeLine(const std::string& line);
    /// Nothing once the program has closed its output.
    std::optional<std::string> readLine();

    int id() const { return _id; }
    bool isRunning();
    /// Ends its input, waits, and gives its exit status: 128 plus the signal's number when it was killed.
    int finish();

private:
    int _id = 0;
    int _channel = -1;
    std::optional<int> _status;
};

} // namespace brelvan

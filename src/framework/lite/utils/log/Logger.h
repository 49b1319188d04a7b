#pragma once

#include "framework/lite/utils/TextForm.h"

#include <memory>

namespace brelvan {

class TcpClient;

/// The one log. A line is its parts joined by blanks and indented by the call depth; it goes to the debug console, the
/// trace output and a TCP listener. The parts of a line that is not written are never turned into text.
class Logger {
public:
    static constexpr int NONE = 0;
    static constexpr int ERR = 1;
    static constexpr int WARN = 2;
    static constexpr int FLOW = 3;
    static constexpr int DATA = 4;

    static constexpr const char* DEFAULT_REMOTE_IP = "127.0.0.1";
    static constexpr int DEFAULT_REMOTE_PORT = 42343;

    /// The lowest level that is written: at WARN it is the errors that are dropped.
    static inline int iLogLevel = NONE;
    static inline bool isEnabled = true;
    static inline bool isLogToConsole = true;
    static inline bool isLogToTrace = true;
    /// A line that finds no established connection starts one, and is lost for this output.
    static inline bool isLogToTCP = false;
    static inline std::string remoteIp = DEFAULT_REMOTE_IP;
    static inline int remotePort = DEFAULT_REMOTE_PORT;
    static inline int iDepth = 0;

    static Logger& getInstance();
    /// Puts every setting back and drops the connection.
    static void reset();

    template <typename... Parts>
    static void log(int level, const Parts&... parts) {
        if (isEnabled && level >= iLogLevel)
            getInstance().write(lineOf(parts...));
    }

    static void log_error(const auto&... parts) { log(ERR, parts...); }
    static void log_warning(const auto&... parts) { log(WARN, parts...); }
    static void log_data(const auto&... parts) { log(DATA, parts...); }

    /// Marks the entry into a function: later lines are indented until `log_leave`.
    static void log_call(const auto&... parts) {
        log(FLOW, parts...);
        ++iDepth;
    }

    static void log_leave(const auto&... parts) {
        log(FLOW, parts...);
        --iDepth;
    }

    static void showConsole();
    static void hideConsole();

private:
    Logger();
    ~Logger();

    void write(const std::string& text);
    void send(const std::string& line);

    std::unique_ptr<TcpClient> _connection;
};

} // namespace brelvan

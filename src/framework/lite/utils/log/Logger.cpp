/*
 * Sends each log line to the outputs that are switched on. The settings are static and shared by
 * all callers; the single instance holds only the connection, which send opens when first needed.
 */
#include "framework/lite/utils/log/Logger.h"

#include "framework/lite/component/debug/Console.h"
#include "framework/lite/utils/log/Trace.h"
#include "platform/Runtime.h"
#include "platform/device/Network.h"

#include <algorithm>

namespace brelvan {

// Defined here because deleting the unique_ptr's TcpClient needs the complete type, which the
// header only declares.
Logger::Logger() = default;
Logger::~Logger() = default;

Logger& Logger::getInstance() {
    static Logger instance;
    return instance;
}

void Logger::reset() {
    iLogLevel = NONE;
    isEnabled = true;
    isLogToConsole = true;
    isLogToTrace = true;
    isLogToTCP = false;
    remoteIp = DEFAULT_REMOTE_IP;
    remotePort = DEFAULT_REMOTE_PORT;
    iDepth = 0;
    getInstance()._connection.reset();
}

void Logger::showConsole() {
    Console::getInstance().show();
}

void Logger::hideConsole() {
    Console::getInstance().hide();
}

void Logger::write(const std::string& text) {
    // More log_leave than log_call makes the depth negative, which would turn into a huge length.
    const std::string line = std::string(std::max(iDepth, 0), ' ') + text;
    if (isLogToConsole)
        Console::getInstance().log(line);
    if (isLogToTrace)
        traceLine(line);
    if (isLogToTCP && Runtime::exists())
        send(line);
}

void Logger::send(const std::string& line) {
    if (!_connection)
        _connection = device().network.createTcpClient();
    // The address is read only here, so a new one has no effect while a connection stands.
    if (!_connection->isConnected())
        _connection->connect(remoteIp, remotePort);

    // Failure goes to traceLine, as logging it would lead back here.
    if (_connection->isConnected())
        _connection->write(line + '\n');
    else
        traceLine("Error connecting to or sending through socket.");
}

} // namespace brelvan

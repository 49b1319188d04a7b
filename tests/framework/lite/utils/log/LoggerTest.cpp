/*
 * The tests check how log lines are joined, indented, filtered and sent over TCP. The settings are
 * static and shared by all callers, so a test changes them directly and then reads the traces.
 */
#include "framework/lite/utils/log/Logger.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

using LoggerTest = FrameworkTest;

TEST_F(LoggerTest, JoinsPartsAndIndentsByDepth) {
    Logger::log_call("enter", 5, true, 0.5, std::vector{1, 2}, std::optional<int>());
    Logger::isEnabled = false;
    // The line is not printed, yet the depth rises to 2, so that later leaves still match their
    // calls.
    Logger::log_call("unseen, but it counts");
    Logger::isEnabled = true;
    Logger::log(Logger::FLOW);
    // Each leave prints first and then steps out; at depth 0 it stays there.
    for (const char* text : {"two", "one", "zero", "below"})
        Logger::log_leave(text);
    EXPECT_EQ(takeTraces(), (Events{"enter 5 true 0.5 1,2 null", "  ", "  two", " one", "zero", "below"}));
}

TEST_F(LoggerTest, TheThresholdCutsOffTheLowLevels) {
    // Errors rank below warnings here, so this threshold drops them, while data passes.
    Logger::iLogLevel = Logger::WARN;
    Logger::log_error("error");
    Logger::log_warning("warning");
    Logger::log_data("data");
    EXPECT_EQ(takeTraces(), (Events{"warning", "data"}));
}

TEST_F(LoggerTest, LinesThatFindNoConnectionAreLostForTheListener) {
    // Each of the two lost lines leaves one error trace, even with tracing off. Lines are not kept
    // for a later connection, so the listener gets only the last one.
    Logger::isLogToTCP = true;
    Logger::isLogToTrace = false;
    Logger::log_data("lost");
    FakeConnection& listener = t.network.tcpClient();
    EXPECT_EQ(listener.port, 42343);
    listener.refuse();
    Logger::log_data("lost too");
    listener.accept();
    Logger::log_data("sent");

    EXPECT_EQ(listener.sent, Events{"sent\n"});
    EXPECT_EQ(takeTraces(), Events(2, "Error connecting to or sending through socket."));
}

} // namespace
} // namespace brelvan

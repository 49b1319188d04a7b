/*
 * The tests call the script functions of a host page through a fake bridge that fails until its
 * failure is reset. They cover both sides: without a page, calls return null and log an error;
 * with one, arguments travel as text and callbacks reach the listener.
 */
#include "framework/lite/utils/ExternalUtil.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

using ExternalUtilTest = FrameworkTest;

TEST_F(ExternalUtilTest, WithoutAHostPageEverythingFailsQuietly) {
    EXPECT_EQ(ExternalUtil::call("count", 2, "x"), Value(nullptr));
    EXPECT_EQ(takeTraces(), (Events{"@@ {HostBridge} call(\"count\", 2,x)",
                                    "@@ ERROR! HostBridge.call(\"count\", 2,x) error! There is no host page"}));

    ExternalUtil::isLoggingEnabled = false;
    ExternalUtil::addCallback("ping", [](const auto&) {});
    ExternalUtil::navigateToJS("alert(1)");
    EXPECT_EQ(takeTraces(), Events{});
    EXPECT_EQ(t.system.openedPages, Events{});

    // With no page to reload, the program exits instead.
    ExternalUtil::reload(false);
    EXPECT_TRUE(t.system.hasExited);
}

TEST_F(ExternalUtilTest, AHostPageIsCalledAndCallsBack) {
    t.hostBridge.failure.reset();
    t.hostBridge.result = "12";
    EXPECT_EQ(ExternalUtil::call("count", 1, 2, 3, true).toNumber(), 12);
    // Four arguments are passed on, but five are refused, as is an empty name. Neither refusal
    // reaches the page, so a single call is recorded.
    EXPECT_TRUE(ExternalUtil::call("count", 1, 2, 3, 4, 5).isAbsent());
    EXPECT_TRUE(ExternalUtil::call("").isAbsent());
    EXPECT_THAT(t.hostBridge.calls, testing::ElementsAre(testing::Pair("count", Events{"1", "2", "3", "true"})));

    ExternalUtil::addCallback("ping", [this](const ExternalUtil::Arguments& arguments) { events = arguments; });
    t.hostBridge.callbacks.at("ping")({"pong"});
    EXPECT_EQ(events, Events{"pong"});

    ExternalUtil::navigateToJS("a()");
    // The prefix is added only where it is missing, so it does not appear twice.
    ExternalUtil::navigateToJS("javascript:b()");
    EXPECT_EQ(t.hostBridge.addresses, (Events{"javascript:a()", "javascript:b()"}));
}

} // namespace
} // namespace brelvan

/*
 * Sends requests over a simulated network and checks which signals follow, in which order, and
 * what is left to read. A single address ends in "complete" or "fail", followed by "ready"; a list
 * moves on to its next address at each failure and reports just the final outcome. The last test
 * lets listeners restart or delete the requester from inside its signals.
 */
#include "framework/lite/net/Requester.h"

#include "framework/lite/FrameworkTest.h"

#include <pugixml.hpp>

namespace brelvan {
namespace {

class RequesterTest : public FrameworkTest {
protected:
    RequesterTest() {
        record(requester.completeSignal(), "complete");
        record(requester.failSignal(), "fail");
        record(requester.readySignal(), "ready");
    }

    Requester requester;
};

TEST_F(RequesterTest, ANewRequestSilentlyReplacesTheRunningOne) {
    requester.isPreventCaching = true;
    requester.request("http://a/prices?v=1");
    t.advance(250);
    // Without an argument the last address is used again. The running request is dropped without a
    // signal, and the time in the new address is that of this second call.
    requester.request();
    ASSERT_EQ(t.network.pending().size(), 1U);
    EXPECT_EQ(t.network.request().url,
              "http://a/prices?v=1&preventCacheUniqueParammm=" + std::to_string(t.clock.now()));

    t.network.request().respond("<prices count='2'/>");
    EXPECT_EQ(events, (Events{"complete", "ready"}));
    EXPECT_EQ(requester.dataReceivedXML().child("prices").attribute("count").as_int(), 2);
}

TEST_F(RequesterTest, AReplyThatIsNoXmlStillCompletes) {
    requester.isLog = true;
    // The raw reply is kept in each case. Plain text turns up as a text node, while malformed or
    // empty replies leave a document without content, for which pugixml returns an empty string.
    for (const auto& [reply, text] : {std::pair("BANNED", "BANNED"), {"<a><b></a>", ""}, {"", ""}}) {
        requester.request("http://a");
        t.network.request().respond(reply);
        EXPECT_EQ(requester.dataReceived(), reply);
        EXPECT_STREQ(requester.dataReceivedXML().first_child().value(), text);
    }
}

TEST_F(RequesterTest, TriesAListInOrderWithTheSameVariables) {
    requester.isLog = true;
    requester.id = "credit";
    // The empty entry is passed over when sending but still shows in the printed list as ",,".
    requester.urlList = {"http://a", "", "http://c"};
    requester.send({{"order", "7"}}, true, true);
    t.network.request("http://a").fail("down");
    FakeRequest& last = t.network.request("http://c");
    EXPECT_EQ(last.method, HttpRequest::Method::Post);
    EXPECT_EQ(last.variable("order"), "7");
    EXPECT_EQ(events, Events{});

    last.fail("gone");
    EXPECT_EQ(events, (Events{"fail", "ready"}));
    // A failure with addresses left is traced as a try; the last one is traced as final and is the
    // one that signals.
    EXPECT_THAT(takeTraces(),
                testing::IsSupersetOf({"\tERROR! {Requester} Failed (try) (id:credit) request! error/eventdown",
                                       "ERROR! {Requester} Failed (id:credit) request! error/eventgone"}));
    EXPECT_EQ(requester.toString(), "[Requester requestURL:http://c urlList:http://a,,http://c ready:true]");
}

TEST_F(RequesterTest, NoAddressDoesNothingButAnEmptyListFails) {
    requester.request();
    requester.send();
    EXPECT_EQ(events, Events{});
    requester.requestByList(Events{});
    EXPECT_EQ(events, (Events{"fail", "ready"}));
}

TEST_F(RequesterTest, AListenerMayStartTheNextRequestOrFreeTheRequester) {
    requester.isDestroyAfterRequest = true;
    // The restart comes from within the failure, so the cleanup after a request must leave the new
    // one alone and wait until that one has ended.
    subscriptions.add(requester.failSignal(), [this] { requester.request(); });
    requester.request("http://a");
    t.network.request().fail();
    t.network.request().respond("second time lucky");
    EXPECT_EQ(requester.dataReceived(), "second time lucky");
    EXPECT_FALSE(requester.isReady());

    auto once = std::make_unique<Requester>();
    // Deletes the requester while it is emitting, so it must not touch its own members once this
    // listener has returned.
    subscriptions.add(once->completeSignal(), [&once] { once.reset(); });
    once->request("http://b");
    t.network.request().respond("bye");
    EXPECT_FALSE(once);
}

} // namespace
} // namespace brelvan

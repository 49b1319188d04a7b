/*
 * Sends real requests from QtNetwork to small local servers with canned answers, and checks both
 * the reply and the bytes that reached the server. The fixture's load() starts a call and then
 * runs Qt's events and the test runtime in turn until the callback has stored a reply. Tests of
 * encrypted connections first call trust(), which swaps in a network that accepts a given
 * certificate.
 */
#include "platform/qt/QtHttpCall.h"

#include "platform/core/Strings.h"
#include "platform/qt/CannedServer.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/RunUntil.h"
#include "sandbox/shell/Certificate.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using sandbox::Certificate;
using testing::HasSubstr;
using testing::StartsWith;

class QtHttpCallTest : public testing::Test {
protected:
    // Replaces the whole network, destroying the previous one, so it belongs between loads and not
    // during one.
    void trust(const Certificate& certificate) { network.emplace(folder.write("ca.pem", certificate.certificate)); }

    /// The callback frees its own call, as the program's do.
    void start(const HttpRequest& request) {
        reply.reset();
        // The closure and its result are still used after call.reset(), so a call has to keep both
        // alive until its callback returns.
        call = network->load(request, [this](const HttpReply& result) {
            call.reset();
            reply = result;
        });
        // The callback must not run inside load(): it would reset the call before the new one had
        // been assigned.
        EXPECT_FALSE(reply);
        runtime.settle();
    }

    HttpReply load(const HttpRequest& request) {
        start(request);
        EXPECT_TRUE(runUntil([this] {
            runtime.settle();
            return reply.has_value();
        }));
        // Throws when the wait ran out, which ends the test instead of reading a reply that is not
        // there.
        return reply.value();
    }

    TestRuntime runtime;
    TemporaryFolder folder;
    CannedServer server;
    // Optional so that trust() can replace it. The call is declared later and is therefore
    // destroyed first.
    std::optional<QtNetwork> network{""};
    std::unique_ptr<HttpCall> call;
    std::optional<HttpReply> reply;
};

TEST_F(QtHttpCallTest, EncodesVariablesIntoTheQueryOrTheBody) {
    HttpRequest request{.url = server.url("/a?x=1%262"), .variables = {{"b c", "&=+/ü%41"}, {"empty", ""}}};
    // A space becomes %20 rather than a plus, and the percent sign is itself escaped, so the
    // literal "%41" arrives as "%2541" and is not read as "A". An empty value keeps its equals
    // sign.
    const std::string form = "b%20c=%26%3D%2B%2F%C3%BC%2541&empty=";
    EXPECT_EQ(load(request).body, "fine");
    // Emptied here so that the checks below see the second request alone. The %26 already in the
    // address has to stay as it was, not be escaped again.
    EXPECT_THAT(std::exchange(server.received, {}), StartsWith("GET /a?x=1%262&" + form + " HTTP"));

    request.method = HttpRequest::Method::Post;
    EXPECT_TRUE(load(request).isOk);
    EXPECT_THAT(server.received, StartsWith("POST /a?x=1%262 HTTP"));
    EXPECT_THAT(server.received, HasSubstr("application/x-www-form-urlencoded"));
    EXPECT_THAT(server.received, testing::EndsWith("\r\n\r\n" + form));
}

TEST_F(QtHttpCallTest, LoadsNothingButWebAddresses) {
    // The file really exists, so a load that fails was refused and did not merely find nothing.
    const std::string file = folder.write("private", "secret");
    for (const std::string& url : {"file://" + file, "file://localhost" + file, file, std::string("data:,secret"),
                                   std::string("http://"), std::string()})
        EXPECT_FALSE(load({url}).isOk) << url;

    server.answer = response("302 Found\r\nLocation: file://" + file);
    EXPECT_FALSE(load({server.url()}).isOk);
}

TEST_F(QtHttpCallTest, BadRepliesAreFailuresThatDoNotQuoteTheAddress) {
    const std::string tooMuch(QtHttpCall::MAX_REPLY_SIZE + 1, 'x');
    // Without the four bytes of length that Qt puts first.
    const std::string packed = qCompress(QByteArray::fromStdString(tooMuch)).mid(4).toStdString();
    // An error status, a redirect that leads to itself because the server repeats its answer, a
    // body one byte too long, the same body small on the wire but too long once unpacked, a body
    // shorter than announced, and something that is not HTTP.
    const std::string answers[] = {response("404 Not Found", "OK"),
                                   response("302 Found\r\nLocation: /again"),
                                   response("200 OK", tooMuch),
                                   response("200 OK\r\nContent-Encoding: deflate", packed),
                                   "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nOK",
                                   "nonsense\r\n\r\n"};
    for (const std::string& answer : answers) {
        server.answer = answer;
        const HttpReply failure = load({server.url("/?token=secret")});
        EXPECT_FALSE(failure.isOk) << answer.substr(0, 60);
        EXPECT_FALSE(failure.error.empty() || contains(failure.error, "secret")) << failure.error;
    }
}

TEST_F(QtHttpCallTest, TimesOutUnlessItIsAbandoned) {
    server.answer.clear();
    for (const bool isAbandoned : {false, true}) {
        server.received.clear();
        start({server.url()});
        // The clock may only move once the request has arrived, so that it is the wait for an
        // answer that times out.
        ASSERT_TRUE(runUntil([this] { return !server.received.empty(); }));
        if (isAbandoned)
            call.reset();
        runtime.advance(QtHttpCall::TIMEOUT);
        // start() emptied the reply, so an abandoned call has to leave it empty, while the other
        // has to hold a failure.
        EXPECT_EQ(reply && !reply->isOk, !isAbandoned);
    }
}

TEST_F(QtHttpCallTest, SendsNothingToAServerWithAnUntrustedOrAnotherHostsCertificate) {
    const auto own = Certificate::makeFor("127.0.0.1");
    const auto foreign = Certificate::makeFor("127.0.0.2");
    CannedServer honest(&own);
    CannedServer impostor(&foreign);

    EXPECT_FALSE(load({honest.url()}).isOk);
    trust(foreign);
    EXPECT_FALSE(load({honest.url()}).isOk);
    EXPECT_FALSE(load({impostor.url()}).isOk);
    EXPECT_EQ(honest.received + impostor.received, "");

    // Both before and after a refusal has brought in the system's authorities.
    trust(own);
    EXPECT_EQ(load({honest.url()}).body, "fine");
    EXPECT_FALSE(load({impostor.url()}).isOk);
    EXPECT_EQ(load({honest.url()}).body, "fine");
}

TEST_F(QtHttpCallTest, FollowsARedirectToHttpsButNeverFromIt) {
    const auto certificate = Certificate::makeFor("127.0.0.1");
    CannedServer secure(&certificate);
    trust(certificate);
    server.answer = response("302 Found\r\nLocation: " + secure.url());
    EXPECT_EQ(load({server.url()}).body, "fine");

    server.received.clear();
    secure.answer = response("302 Found\r\nLocation: " + server.url());
    EXPECT_FALSE(load({secure.url()}).isOk);
    // The plain server must not even be asked: following the redirect would have left a request
    // here.
    EXPECT_EQ(server.received, "");
}

} // namespace
} // namespace brelvan

/*
 * The tests load clip packages from addresses or from bytes and check which signals follow and
 * which definitions remain. An outcome raises complete or fail and then ready, provided the loader
 * still exists. Answers come from a fake network or, for bytes, once the pending work is settled.
 */
#include "framework/lite/net/ViewLoader.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/managers/DefinitionDomain.h"

namespace brelvan {
namespace {

class ViewLoaderTest : public FrameworkTest {
protected:
    ViewLoaderTest() {
        record(loader->completeSignal(), "complete");
        record(loader->failSignal(), "fail");
        record(loader->readySignal(), "ready");
    }

    bool hasPage() const { return loader->applicationDomain()->getDefinition("Page") != nullptr; }

    std::unique_ptr<ViewLoader> loader = std::make_unique<ViewLoader>();
};

TEST_F(ViewLoaderTest, TriesEachAddressUntilOneGivesAPackage) {
    loader->isPreventCaching = true;
    loader->loadByList(Events{"", "http://a", "http://b", "http://c"});
    t.network.request("http://a?preventCacheParammm=" + std::to_string(t.clock.sinceEpoch())).fail();
    // An answer that arrives but does not parse counts as a failed try and leads on to the next
    // address.
    t.network.request("http://b").respond("<clips>");
    EXPECT_THAT(takeTraces(), hasLineWith("\tERROR! {ViewLoader} Loading (try) requestURL:http://b"));
    EXPECT_EQ(loader->bytesRatio(), 0);

    t.network.request("http://c").respond(std::string(CLIPS));
    EXPECT_EQ(takeEvents(), (Events{"complete", "ready"}));
    EXPECT_EQ(loader->bytesRatio(), 1);
    EXPECT_TRUE(hasPage());

    // A new load drops the old definitions at once, before its own answer comes.
    loader->load("http://d");
    EXPECT_FALSE(hasPage());
    // Destroying cancels the open request without raising fail or ready.
    loader->destroy();
    EXPECT_THAT(t.network.pending(), testing::IsEmpty());
    EXPECT_EQ(takeEvents(), Events());
}

TEST_F(ViewLoaderTest, ABrokenPackageFailsAndDefinesNothing) {
    // A clip that places itself, a picture path that leads out of the package, and an image inside
    // an SVG that refers to a file.
    for (const std::string content : {"<place clip='Page'/>", "<art src='../../etc/passwd'/>",
                                      "<svg width='9' height='9'><image href='file:///etc/passwd'/></svg>"}) {
        loader->loadBytes("<clips><clip name='Page'>" + content + "</clip></clips>");
        // The bytes are at hand, yet the result is reported later, so a caller has time to
        // subscribe after loadBytes().
        EXPECT_TRUE(loader->isLoading());
        t.settle();
        EXPECT_EQ(takeEvents(), (Events{"fail", "ready"})) << content;
        EXPECT_THAT(takeTraces(), hasLineWith("ERROR! {ViewLoader} Loading bytes failed!"));
        EXPECT_FALSE(hasPage());
    }
}

TEST_F(ViewLoaderTest, PrintsADashForAMissingAddress) {
    EXPECT_THAT(loader->toString(), testing::EndsWith(" url:- ready:false]"));
}

TEST_F(ViewLoaderTest, AListenerMayFreeIt) {
    // The loader is gone when its complete signal returns, so it must not touch its members
    // afterwards, and ready is not raised.
    subscriptions.add(loader->completeSignal(), [this] { loader.reset(); });
    loader->loadBytes(CLIPS);
    t.settle();
    EXPECT_EQ(takeEvents(), Events{"complete"});
}

} // namespace
} // namespace brelvan

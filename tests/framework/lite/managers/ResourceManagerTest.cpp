/*
 * Covers where views and models come from and when the manager reports itself ready. Lookups go
 * through an ordered row of domains, in which external packages precede embedded ones and those
 * precede the application's own. The loading tests register or embed entries, start or load, and
 * then answer the requests one by one on a simulated network, checking that "ready" comes after
 * the last awaited answer, be it a success or a failure. The last tests cover the merging of
 * included models and overlong address lists.
 */
#include "framework/lite/managers/ResourceManager.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

using ResourceManagerTest = FrameworkTest;

TEST_F(ResourceManagerTest, TheFirstDomainThatDefinesANameDecides) {
    // An entry that is no view. Defined under the name of the plain container, it decides the
    // lookup for that name, so the result is null although the name can be found further on.
    struct NoClass : Object {};
    ResourceManager& resources = *startApplication().resourceManager();
    DefinitionDomain& own = *resources.applicationDomainList().front();
    const std::string plain = AssetClass::plainContainer()->name();

    const auto page = resources.getView("Page");
    EXPECT_TRUE(page->createView()->as<MovieClip>()->childByName("button"));
    own.define("Page", AssetClass::plainContainer());
    EXPECT_EQ(resources.getView("Page"), page) << "a hit is cached";

    EXPECT_FALSE(resources.getView("Late"));
    own.define("Late", page);
    EXPECT_EQ(resources.getView("Late"), page) << "a miss is not";

    own.define(plain, std::make_shared<NoClass>());
    EXPECT_FALSE(resources.getView(plain));

    // After this the application's domain is no longer searched: its "Page" is gone, and NoClass
    // no longer hides the plain container.
    resources.destroy();
    EXPECT_FALSE(resources.getView("Page"));
    EXPECT_TRUE(resources.getView(plain));
}

class ResourceLoadingTest : public FrameworkTest {
protected:
    ResourceLoadingTest() { record(resources.readySignal(), "ready"); }

    void embed(const char* name, std::string_view text) {
        resources.registerEmbeddedModel(name, AssetFile{name, text});
    }

    static std::string package(int frames) {
        return "<clips><clip name='Page' frames='" + std::to_string(frames) + "'/></clips>";
    }
    int framesOfPage() { return resources.getView("Page")->createView()->as<MovieClip>()->totalFrames(); }

    ResourceManager& resources = *startApplication().resourceManager();
};

TEST_F(ResourceLoadingTest, ReadinessWaitsForAllThatTheListNamesHoweverItEnds) {
    resources.isEmbedOnly = false;
    resources.isAutoLoadResourceXml = true;
    resources.applicationUrl = "http://site/games/poker.v2.app?from=a/b";
    embed("broken", "<spare/>");
    resources.start();
    resources.start();
    t.network.request("http://site/games/poker.xml").fail();
    t.network.request("http://site/games/resource.xml").respond(R"(
        <r rootUrl="data"><view url="art.xml"/><view url=""/><model name="empty"/>
           <model name="menu" url="menu.xml,/http://mirror/menu.xml"/><model name="broken" url="/broken.xml"/></r>)");

    // Registered while a load is running, this entry gets no answer here, and readiness comes
    // without it.
    resources.registerExternalModel("late", "late.xml");
    t.network.request("http://site/games/data/art.xml").fail();
    // Malformed XML counts as an answer but not as a model, so the embedded "spare" stays in use
    // for "broken".
    t.network.request("http://site/games/broken.xml").respond("<a><b></a>");
    t.network.request("http://site/games/data/menu.xml").fail();
    EXPECT_EQ(resources.statusMessage(), "Loading resources");
    EXPECT_EQ(takeEvents(), Events());

    EXPECT_EQ(t.network.request().url, "http://mirror/menu.xml");
    t.network.request().respond("<menu/>");
    EXPECT_EQ(takeEvents(), Events{"ready"});
    EXPECT_EQ(resources.getModel("menu").name(), "menu");
    // Two calls yield two different nodes, so callers do not share one tree.
    EXPECT_NE(resources.getModel("menu").node(), resources.getModel("menu").node());
    EXPECT_EQ(resources.getModel("broken").name(), "spare");
    EXPECT_THAT(takeTraces(), hasLineWith("ERROR! XML format error!!! "));
}

TEST_F(ResourceLoadingTest, WithEmbedOnlyExternalEntriesWaitWithoutHoldingReadinessBack) {
    embed("resource", "<r><model name='menu' url='http://menu'/></r>");
    resources.start();
    EXPECT_EQ(takeEvents(), Events{"ready"});
    EXPECT_THAT(t.network.requests, testing::IsEmpty());

    // The entry skipped so far was kept, and a new load now fetches it and reports readiness a
    // second time.
    resources.isEmbedOnly = false;
    resources.load();
    t.network.request("http://menu").respond("<menu/>");
    EXPECT_EQ(takeEvents(), Events{"ready"});

    resources.load();
    embed("late", "<late/>");
    EXPECT_TRUE(resources.getModel("late")) << "a load with nothing to do must not leave the manager locked";
}

TEST_F(ResourceLoadingTest, ExternalPackagesGoBeforeEmbeddedOnesAndThoseBeforeTheApplication) {
    EXPECT_EQ(framesOfPage(), 1);
    resources.registerEmbeddedView({{"first", package(2)}, {"second", package(3)}});
    // Neither start nor load is called: registering embedded packages is enough to have them
    // unpacked and readiness reported.
    t.settle();
    EXPECT_EQ(takeEvents(), Events{"ready"});
    EXPECT_EQ(framesOfPage(), 2);

    resources.isEmbedOnly = false;
    resources.registerExternalView("http://first", 7, Events{"http://second"});
    resources.load();
    // The second package answers first and serves "Page" with 5 frames, but the first takes over
    // with 4 once it arrives. Registration order decides, not the order of the replies.
    t.network.request("second").respond(package(5));
    EXPECT_EQ(framesOfPage(), 5);
    t.network.request("first").respond(package(4));
    EXPECT_EQ(framesOfPage(), 4);
    EXPECT_EQ(takeEvents(), Events{"ready"});
}

TEST_F(ResourceLoadingTest, AReplacedModelIsStillAwaitedAndAReadyListenerMayTearDown) {
    resources.isEmbedOnly = false;
    resources.registerExternalModel("menu", "http://old");
    resources.registerExternalModel("menu", "http://new");
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! External model for modelName: menu"));
    // The recorder from the constructor was connected earlier, so "ready" is logged before the
    // name. The model is read before the destroy, which tears the manager down in the middle of
    // its own signal.
    subscriptions.add(resources.readySignal(), [this] {
        events.emplace_back(resources.getModel("menu").name());
        SystemManager::getInstance()->destroy();
    });
    resources.load();
    t.network.request("new").respond("<new/>");
    EXPECT_EQ(takeEvents(), Events());
    // Readiness waits for the replaced address as well, yet its late reply must not overwrite the
    // model from the new one.
    t.network.request("old").respond("<old/>");
    EXPECT_EQ(takeEvents(), (Events{"ready", "new"}));
}

TEST_F(ResourceLoadingTest, IncludesMergeModelsIntoTheElementAndItsChildren) {
    embed("a", "<a v='a' a='1' include='b'/>");
    embed("b", "<b v='b'><part/></b>");
    // A comma merges each named model in turn, later ones winning: v goes from "a" to "b", while
    // a="1" stays. A bar takes the first name that exists, here "a", whose own include of "b" is
    // not followed. The name with a leading space matches nothing, and the include attribute just
    // disappears. Once an element has been resolved its children are left alone, so d keeps its
    // include.
    const std::pair<const char*, const char*> cases[] = {
        {"<e v='e' include='a,b'/>", R"(<e v="b" a="1"><part/></e>)"},
        {"<e include='none|a|b'/>", R"(<e v="a" a="1"/>)"},
        {"<e v='e' include=' a'/>", R"(<e v="e"/>)"},
        {"<e><c include='a'><d include='a'/></c><z/></e>", R"(<e><c v="a" a="1"><d include="a"/></c><z/></e>)"},
    };
    for (const auto& [given, resolved] : cases)
        EXPECT_EQ(resources.resolveIncludeModel(Xml::parse(given)).toString(), resolved);
}

TEST_F(ResourceLoadingTest, AListOfEndlessAddressesIsCutShort) {
    resources.isEmbedOnly = false;
    // Yields a list of empty addresses far too long to be worth walking through; it must be cut
    // off with a trace and still end in readiness.
    embed("resource", "<r><view url='" + std::string(100'000, ',') + "'/></r>");
    resources.start();
    EXPECT_EQ(takeEvents(), Events{"ready"});
    EXPECT_THAT(takeTraces(), hasLineWith("too many addresses"));
}

} // namespace
} // namespace brelvan

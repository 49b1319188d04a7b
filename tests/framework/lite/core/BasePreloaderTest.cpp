/*
 * Runs a preloader against simulated loading and time, up to the start of the application it
 * names. Progress is the lesser of the loaded share and the elapsed share of a minimum time, and
 * the application is created by its class name when both are complete. Ending the application then
 * shuts down the preloader as well. An unknown class or an early destroy() leads to no application
 * at all.
 */
#include "framework/lite/core/BasePreloader.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/utils/reflection/ClassRegistry.h"
#include "platform/text/TextField.h"

namespace brelvan {
namespace {

struct Preloader : BasePreloader {
    Preloader() : BasePreloader("BareApplication") { isDefaultTextFieldEnabled = true; }

    // Counts the calls, so that a test can tell whether and how often the end was reached.
    void shutDown() override { ++shutDownCount; }

    using BasePreloader::applicationClassName;
    using BasePreloader::isDisplayBytes;
    using BasePreloader::minProgressTime;
    using BasePreloader::progressAnimation;
    using BasePreloader::progressTextField;
    int shutDownCount = 0;
};

class BasePreloaderTest : public FrameworkTest {
protected:
    struct BareApplication : Application {};

    // The preloader knows its application only by name, so the class must be registered before the
    // preloader reaches the stage.
    BasePreloaderTest() { ClassRegistry::define<BareApplication>("BareApplication"); }

    std::shared_ptr<Preloader> preloader = std::make_shared<Preloader>();
};

TEST_F(BasePreloaderTest, TheSlowerOfBytesAndTimeDecidesAndEitherTearsTheOtherDown) {
    const auto bar = TestRuntime::makeClip("<clip frames='100'/>");
    preloader->addChild(bar);
    preloader->progressAnimation = bar;
    preloader->minProgressTime = 2000;
    preloader->movieLoad.bytesLoaded = 3072;
    preloader->movieLoad.bytesTotal = 4096;
    t.stage().addChild(preloader);
    EXPECT_EQ(preloader->progressTextField->text(), "0%");
    t.advance(1000);
    // After 1000 of 2000 ms the time share is 50%, below the 75% of the bytes, so the bar is near
    // frame 50 of 100. Later the time is complete and the bytes hold the text at 75%.
    EXPECT_NEAR(bar->currentFrame(), 50, 2);
    t.advance(2000);
    EXPECT_EQ(preloader->progressTextField->text(), "75%");

    preloader->isDisplayBytes = true;
    preloader->movieLoad.errorSignal.dispatch("Stalled");
    t.frames(1);
    EXPECT_EQ(preloader->progressTextField->text(), "3072 of 4096 loaded");
    EXPECT_THAT(takeTraces(), hasLineWith("ERROR! Stalled"));
    // A loading error is traced but starts nothing; the preloader goes on waiting for the bytes.
    EXPECT_FALSE(SystemManager::getInstance());

    preloader->movieLoad.bytesLoaded = 4096;
    t.frames(1);
    // The bar and the text field are gone, and the application is the one child left.
    ASSERT_EQ(preloader->children().size(), 1U);
    EXPECT_EQ(SystemManager::getInstance()->application(), preloader->application());

    preloader->application()->destroy();
    // Ending the application reaches shutDown() twice, so an override has to bear a repeated call.
    EXPECT_EQ(preloader->shutDownCount, 2);
    EXPECT_FALSE(SystemManager::getInstance());
}

TEST_F(BasePreloaderTest, AnUnknownApplicationClassIsAnErrorLine) {
    preloader->applicationClassName = "Missing";
    t.stage().addChild(preloader);
    t.frames(1);
    EXPECT_THAT(takeTraces(), hasLineWith("ERROR! There is no application class: Missing"));
    EXPECT_THAT(preloader->children(), testing::IsEmpty());
    // After the failure the preloader no longer listens to frames, so it does not try again.
    EXPECT_FALSE(DisplayObject::enterFrameSignal().hasListeners());
}

TEST_F(BasePreloaderTest, OnceDestroyedItNeverStarts) {
    preloader->destroy();
    t.stage().addChild(preloader);
    t.advance(100);
    EXPECT_FALSE(preloader->application());
    EXPECT_EQ(preloader->shutDownCount, 0);
}

} // namespace
} // namespace brelvan

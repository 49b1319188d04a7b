/*
 * Exercises registration by name in the manager: who is reached by a reset or a destroy, what a
 * lookup by type returns and which registrations are turned down. One test works on the manager of
 * a started application, the other on a bare one that was never initialized. Session logs the
 * calls it gets, so a test can compare what reached it with what it expects.
 */
#include "framework/lite/managers/ModelManager.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

using ModelManagerTest = FrameworkTest;

struct Session : Object, Resettable, Destroyable {
    void reset() override { calls.push_back("reset"); }
    void destroy() override { calls.push_back("destroy"); }

    Events calls;
};

struct Catalogue : Object {};

TEST_F(ModelManagerTest, OnlyTheModelsStillRegisteredAreResetAndDestroyed) {
    ModelManager& models = *startApplication().modelManager();
    const auto replaced = std::make_shared<Session>();
    const auto session = std::make_shared<Session>();
    models.registerModel("main", replaced);
    models.registerModel("main", replaced);
    // Registering the very same object again is no overwrite, so it stays silent; a different
    // object under the name does warn.
    EXPECT_THAT(takeTraces(), Not(hasLineWith("WARNING")));
    models.registerModel("main", session);
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Overwriting already registered model!"));
    // Held under two names, the session must still be reset and destroyed once, not once per name.
    models.registerModel("alias", session);
    models.registerModel("catalogue", std::make_shared<Catalogue>());

    EXPECT_EQ(models.getModel<Resettable>("main"), session.get());
    EXPECT_FALSE(models.getModel<Catalogue>("main"));
    models.reset();
    models.destroy();
    EXPECT_EQ(session->calls, (Events{"reset", "destroy"}));
    EXPECT_EQ(replaced->calls, Events{});
    EXPECT_FALSE(models.getModel("main"));
}

TEST_F(ModelManagerTest, UnregistersAndRefuses) {
    ModelManager models;
    models.registerModel("a", std::make_shared<Catalogue>());
    EXPECT_TRUE(models.unregisterModel("a"));
    EXPECT_FALSE(models.unregisterModel("a"));

    // Neither the null nor, with the flag off, the plain object "b" may leave an entry behind.
    models.registerModel("null", nullptr);
    models.isCustomModelObjectEnabled = false;
    models.registerModel("b", std::make_shared<Catalogue>());
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Only Model type could be registered"));
    EXPECT_TRUE(models.modelList().empty());
}

} // namespace
} // namespace brelvan

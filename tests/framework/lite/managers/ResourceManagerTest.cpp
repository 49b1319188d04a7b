#include "framework/lite/managers/ResourceManager.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

using ResourceManagerTest = FrameworkTest;

TEST_F(ResourceManagerTest, TheFirstDomainThatDefinesANameDecides) {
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

    resources.destroy();
    EXPECT_FALSE(resources.getView("Page"));
    EXPECT_TRUE(resources.getView(plain));
}

} // namespace
} // namespace brelvan

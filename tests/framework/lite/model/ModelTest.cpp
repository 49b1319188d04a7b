/*
 * Takes models through parsing, upgrading, saving, restoring and resetting, first in a
 * ModelContainer and at the end through the ModelManager. Upgrades change the properties of items
 * and open other upgrades that need them, and each change is announced by signals that the tests
 * log. Most expectations go through stateOf, which condenses a shop into one line. The saved data
 * is live: it follows the model after it was handed out, so deepCopy cuts it loose before it is
 * loaded elsewhere.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/model/ModelContainer.h"
#include "framework/lite/utils/TextForm.h"

namespace brelvan {
namespace {

// The ids "007" and "0" must survive as text. The first upgrade names a missing item and one item
// twice, and "second" needs "0", for which "gift" can stand as the alternative. Items are spread
// over two lists and differ in tag name, and both kinds have to be found.
constexpr const char* MODELS = R"(
    <models><model id="shop">
        <items><item id="007" level="1" title="a"/></items>
        <items><tool id="axe" level="1"/></items>
        <upgrades>
            <upgrade id="0" alternativeUpgradeId="gift">
                <add modelItemIds="007,lost,007" level="3" title="b"/>
                <set modelItemIds="007" level="5"/>
            </upgrade>
            <upgrade id="second" upgradesNeeded="0"><add modelItemIds="axe" level="1" weight="1"/></upgrade>
            <upgrade id="gift"/>
        </upgrades>
    </model></models>)";

/// What writing the data to a file and reading it back would give.
Value deepCopy(const Value& value) {
    // Lists and records are rebuilt all the way down, while plain values are returned as they are.
    // Without this the restored container would share its records with the one that was saved.
    if (value.list()) {
        Value::List copies;
        std::ranges::transform(*value.list(), std::back_inserter(copies), deepCopy);
        return copies;
    }
    if (!value.object())
        return value;
    Value copy = Value::record();
    for (const std::string& key : value.object()->keys())
        copy.object()->setMember(key, deepCopy(value[key]));
    return copy;
}

// Gives the level and title of "007", the level of "axe", then one word for each of the two
// upgrades. For example, "11 abb 1 done* open" means that "0" is processed and was the latest, and
// that "second" can now be taken. Done is tested first, so it hides whether the upgrade is also
// enabled.
std::string stateOf(const Model& shop) {
    std::string state =
        lineOf(shop.getModelItemById("007")->getProperty("level"), shop.getModelItemById("007")->getProperty("title"),
               shop.getModelItemById("axe")->getProperty("level"));
    for (const char* id : {"0", "second"}) {
        const auto upgrade = shop.getModelUpgradeById(id);
        state += upgrade->processed() ? " done" : upgrade->enabled() ? " open" : " locked";
        state += upgrade->currentlyProcessed() ? "*" : "";
    }
    return state;
}

class ModelTest : public FrameworkTest {
protected:
    ModelTest() { container.parseXml(Xml::parse(MODELS)); }

    Model& shop() const { return *container.getModel("shop"); }

    ModelContainer container;
};

TEST_F(ModelTest, GoesThroughAnUpgradeSaveDataAndRestore) {
    // Fetched before any upgrade, yet loaded further down as the state after one, which works
    // because the data follows the model.
    const Value live = container.getSaveData();
    subscriptions.add(shop().modelItemChangeSignal(), [this] { events.push_back(stateOf(shop())); });
    EXPECT_FALSE(shop().upgrade("second"));
    EXPECT_TRUE(shop().upgrade("0"));
    EXPECT_FALSE(shop().upgrade("0"));
    // The set is applied before the add, although it comes later in the XML: the level becomes 5,
    // then 8 and 11 as "007" is named twice, and the title grows from a to ab and abb. "lost" is
    // skipped. The upgrade still counts as open while its items change.
    EXPECT_EQ(takeEvents(), (Events{"5 a 1 open locked", "8 ab 1 open locked", "11 abb 1 open locked"}));
    EXPECT_EQ(stateOf(shop()), "11 abb 1 done* open");

    ModelContainer restored;
    restored.loadSavedData(deepCopy(live));
    Model& again = *restored.getModel("shop");
    EXPECT_EQ(stateOf(again), "11 abb 1 done* open");
    EXPECT_TRUE(again.upgrade("second"));
    // The star moves to the latest upgrade, and the level of "axe" goes from 1 to 2.
    EXPECT_EQ(stateOf(again), "11 abb 2 done done*");

    container.loadSavedData(deepCopy(restored.getSaveData()));
    EXPECT_EQ(takeEvents().size(), 2U) << "the same records take the data, and keep their listeners";
    EXPECT_EQ(stateOf(shop()), "11 abb 2 done done*");
}

TEST_F(ModelTest, AResetLocksAllUntilTheNextRefresh) {
    shop().upgrade("0");
    container.reset();
    EXPECT_EQ(stateOf(shop()), "1 a 1 locked locked");
    // A reset leaves even "0" locked, although it needs nothing, until its condition is evaluated
    // again.
    EXPECT_TRUE(shop().refreshUpgradeEnabledById("0"));
    shop().upgrade("0");
    EXPECT_EQ(stateOf(shop()), "11 abb 1 done* open");
}

TEST_F(ModelTest, AnAlternativeCountsInPlaceOfTheNeededUpgrade) {
    subscriptions.add(shop().modelUpgradeChangeSignal(), [this](ModelUpgrade& which) { events.push_back(which.id()); });
    shop().upgrade("gift");
    // Processing "gift" announces it twice, and then "second", which has just become enabled
    // although "0" itself was never processed.
    EXPECT_EQ(takeEvents(), (Events{"gift", "gift", "second"}));
    EXPECT_EQ(stateOf(shop()), "1 a 1 open open");
}

TEST_F(ModelTest, NeedsDecideWhetherAnUpgradeIsEnabled) {
    // Bounds are inclusive, numbers compare as numbers, and every listed item has to fit: levels 2
    // and 10 pass 2 to 10, but 2 fails a minimum of 3. Text goes by the alphabet, so King is above
    // Jack but below Queen. A property the item lacks passes a minimum and a maximum but no exact
    // value. A need without a name passes, as does the exact value "null". A missing item or a
    // missing needed upgrade fails, whatever enabled='true' says.
    const std::pair<std::string, bool> cases[] = {
        {"><needs modelItemIds='a,b' name='level' minValue='2' maxValue='10'/>", true},
        {"><needs modelItemIds='a,b' name='level' minValue='3'/>", false},
        {"><needs modelItemIds='{a,b}' name='level' maxValue='9'/>", false},
        {"><needs modelItemIds='a' name='rank' minValue='Jack' exactValue='King'/>", true},
        {"><needs modelItemIds='a' name='rank' minValue='Queen'/>", false},
        {"><needs modelItemIds='b' name='rank' minValue='1' maxValue='0'/>", true},
        {"><needs modelItemIds='b' name='rank' exactValue='0'/>", false},
        {"><needs modelItemIds='a' exactValue='0'/><needs modelItemIds='a' name='level' exactValue='null'/>", true},
        {"><needs modelItemIds='lost' name='level' minValue='0'/>", false},
        {"upgradesNeeded='lost' enabled='true'>", false},
    };
    for (const auto& [condition, isEnabled] : cases) {
        Model model;
        // The condition lands inside the opening tag of the upgrade, so each case closes that tag
        // itself, either at once to add children or after its attributes.
        model.parseXml(Xml::parse("<model><items><i id='a' level='2' rank='King'/><i id='b' level='10'/></items>"
                                  "<upgrades><upgrade id='u' " +
                                  condition + "</upgrade></upgrades></model>"));
        EXPECT_EQ(model.getModelUpgradeById("u")->enabled(), isEnabled) << condition;
    }
}

TEST_F(ModelTest, AListOfModelsUpdatesTheKnownOnesAndRemovesTheOthers) {
    const auto first = container.getModel("shop");
    container.getSaveData();
    // The known model is updated in place: "axe" rises to 9, and "007", not mentioned, stays. The
    // item without an id is reported, the model without one leaves no id in the list, and "me"
    // does not become a property.
    container.parseXml(Xml::parse("<models><model id='shop'><items><i id='axe' level='9' me='{this}'/><i/></items>"
                                  "</model><model/></models>"));
    EXPECT_EQ(stateOf(*first), "1 a 9 open locked");
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Cannot process modelItemObject:"));
    EXPECT_TRUE(first->getModelItemById("axe")->getProperty("me").isAbsent());
    EXPECT_TRUE(container.getSaveData()["modelObjectList"].list()->at(0)["modelUpgradeObjectList"].list()->empty());

    // Neither a foreign root element nor a list that is a number may change which models are held.
    container.parseXml(Xml::parse("<other/>"));
    container.loadSavedData(Value::record({{"modelObjectList", 7}}));
    EXPECT_EQ(container.modelIdList(), Events{"shop"});

    // The numeric id turns into "3", and the text where a list belongs is tolerated. The null and
    // the text beside this record are skipped, and "shop", absent from the data, is removed.
    const Value damaged = Value::record({{"id", 3}, {"modelItemObjectList", "x"}});
    container.loadSavedData(Value::record({{"modelObjectList", Value::List{nullptr, "text", damaged}}}));
    EXPECT_EQ(container.modelIdList(), Events{"3"});
    EXPECT_TRUE(first->getModelItemById("axe")) << "removed, but not destroyed";
    container.destroy();
    EXPECT_EQ(container.modelIdList(), Events());
}

TEST_F(ModelTest, TheManagerReadsModelsAtInitialisationAndKeepsThemBesideItsObjects) {
    struct Plain : Object {};
    SystemManager& system = startApplication();
    // Both have to be registered before the manager is initialized, since that is when it reads
    // "models" and pulls in the content of "more".
    system.resourceManager()->registerEmbeddedModel("models", Xml::parse("<models includeModel='more'/>"));
    system.resourceManager()->registerEmbeddedModel("more", Xml::parse(MODELS));
    ModelManager models;
    models.initialize(&system);
    models.getModel<Model>("shop")->upgrade("0");
    models.reset();
    EXPECT_EQ(stateOf(*models.getModel<Model>("shop")), "1 a 1 locked locked");

    // Takes the name from the parsed model, which stays behind it and comes to light again when
    // this object is unregistered.
    models.registerModel("shop", std::make_shared<Plain>());
    models.isCustomModelObjectEnabled = false;
    // With the flag off a Model is still accepted, but under its own id "shop" and not under the
    // given name. That is why the second unregistering returns this very model.
    models.registerModel("ignored", container.getModel("shop"));
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Overwriting already registered model!"));
    EXPECT_EQ(models.modelList().size(), 1U);
    EXPECT_TRUE(models.getModel<Plain>("shop"));
    models.unregisterModel("shop");
    EXPECT_EQ(models.unregisterModel("shop").get(), &shop());
    EXPECT_FALSE(models.getModel("shop"));
}

} // namespace
} // namespace brelvan

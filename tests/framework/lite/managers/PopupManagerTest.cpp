/*
 * Drives popups from registration to removal through the manager of a started application. Views
 * are clips whose name becomes the popup's id, and the stacking order is read back as the names of
 * the container's children, bottom first. Cashier notes what its members held while its view was
 * being bound, which shows when the setup is applied. The remaining tests cover refused ids,
 * components that are not Message, and a popup that removes itself from its own signal.
 */
#include "framework/lite/managers/PopupManager.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/utils/ContainerUtil.h"
#include "framework/lite/utils/MemberTable.h"

namespace brelvan {
namespace {

class PopupManagerTest : public FrameworkTest {
protected:
    static std::shared_ptr<MovieClip> viewNamed(const std::string& name) {
        auto view = TestRuntime::makeClip("<clip><group name='okButton'><rect width='50' height='50'/></group></clip>");
        view->setName(name);
        return view;
    }

    std::string openPopups() { return ContainerUtil::childrenToString(popups.popupContainer().get(), true); }

    SystemManager& system = startApplication();
    PopupManager& popups = *system.popupManager();
};

struct Cashier : Message {
    void assignView() override {
        Message::assignView();
        // Taken during binding, so it shows whether the setup came before the view or after it.
        seenAtBinding = lineOf(balance, currency);
    }

    const MemberTable& members() const override {
        static const MemberTable table({{"currency", &Cashier::currency}});
        return table;
    }

    const int* balance = nullptr;
    std::string currency;
    std::string seenAtBinding;
};

TEST_F(PopupManagerTest, TheLastShownLiesOnTop) {
    const auto first = popups.createAndRegisterPopup(viewNamed("first"));
    popups.createAndRegisterPopup(viewNamed("second"));
    record(first->hideSignal(), "hide");
    EXPECT_EQ(openPopups(), "");

    // This sprite now lies above the popup container, so showing a popup has to bring the
    // container back to the front of the application.
    system.application()->addChild(std::make_shared<Sprite>());
    // After two popups "second" is on top; "unknown" adds nothing, and showing "first" again moves
    // it up instead of adding it twice, which gives "second, first".
    for (const char* id : {"first", "second", "unknown", "first"})
        popups.show(id);
    EXPECT_EQ(openPopups(), "second, first");
    EXPECT_EQ(system.application()->children().back(), popups.popupContainer());

    EXPECT_EQ(popups.hide<Message>("first"), first.get());
    // Hiding a popup that is already closed must not signal again: one "hide" is expected for the
    // two calls.
    popups.hide("first");
    EXPECT_FALSE(popups.hide("unknown"));
    EXPECT_EQ(openPopups(), "second");
    EXPECT_EQ(events, Events{"hide"});
}

TEST_F(PopupManagerTest, TheSetupIsInPlaceFromBindingToUnregistering) {
    const int balance = 500;
    // A setup entry is addressed by member pointer or by name. Entries that the popup has no
    // member for, such as "unknown" here or any of them on a plain Message, do not stop its
    // creation.
    const PopupSetup setup = {{&Cashier::balance, &balance}, {"currency", "$"}, {"unknown", true}};
    EXPECT_TRUE(popups.createAndRegisterPopup(viewNamed("plain"), setup));
    const auto cashier = popups.createAndRegisterPopup<Cashier>(viewNamed("cashier"), setup);
    EXPECT_EQ(cashier->seenAtBinding, "500 $");

    popups.show("cashier");
    popups.unregisterPopup("cashier");
    // Unregistering takes back the setup and the view: a null pointer, an empty string between two
    // spaces, and a null view. The clip itself remains open in the container.
    EXPECT_EQ(lineOf(cashier->balance, cashier->currency, cashier->viewObject()), "null  null");
    EXPECT_EQ(openPopups(), "cashier");
    EXPECT_FALSE(popups.show("cashier"));
}

TEST_F(PopupManagerTest, RefusesAViewWithoutAnIdOfItsOwn) {
    const auto first = popups.createAndRegisterPopup(createClip("Page"));
    // The id is taken, so the second popup is created and keeps its view, but the lookup still
    // finds the first.
    EXPECT_TRUE(popups.createAndRegisterPopup(viewNamed("Page"))->viewObject());
    EXPECT_EQ(popups.getPopup("Page"), first.get());
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Popup with id:Page  already registered!"));

    popups.createAndRegisterPopup(*AssetClass::plainContainer());
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Cannot auto assign id to popup!"));
    const auto nameless = std::make_shared<Message>();
    nameless->setViewObject(viewNamed(""));
    popups.registerPopup(nameless);
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Cannot register popup with empty id!"));
    EXPECT_FALSE(popups.createAndRegisterPopup(nullptr));
    // A manager that was never initialized returns null instead of a popup.
    EXPECT_FALSE(PopupManager().createAndRegisterPopup(viewNamed("early")));
}

TEST_F(PopupManagerTest, AnyComponentCanServeAsAPopup) {
    const auto banner = std::make_shared<SimpleComponent>();
    banner->setViewObject(viewNamed("banner"));
    popups.registerPopup(banner);
    EXPECT_THAT(takeTraces(), hasLineWith("should extend Message."));
    popups.show("banner");
    EXPECT_EQ(openPopups(), "banner");
    popups.hide("banner");
    EXPECT_EQ(openPopups(), "");
}

TEST_F(PopupManagerTest, APopupMayUnregisterItselfFromItsOwnSignal) {
    // Held weakly, so that the test does not keep the popup alive and the expired check can tell
    // whether anything else still does.
    const std::weak_ptr<Message> popup = popups.createAndRegisterPopup(viewNamed("once"));
    subscriptions.add(popup.lock()->okSignal(), [this](Message& self) {
        self.hide();
        // This drops the manager's hold while the popup's signal is still running, so the emission
        // has to survive the loss of its sender.
        popups.unregisterPopup(self.id);
    });
    t.tap(*popups.show("once")->child("okButton"));
    EXPECT_TRUE(popup.expired());
    EXPECT_EQ(openPopups(), "");
}

} // namespace
} // namespace brelvan

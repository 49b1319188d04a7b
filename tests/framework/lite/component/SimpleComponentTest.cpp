/*
 * Tests how components take hold of display objects and let go of them again. A small panel
 * exposes the protected helpers of UIComponent and logs when it is bound, tapped and unbound, so
 * the order of the steps can be compared. The tests cover rebinding, parts and owners freed in
 * either order, paths that lead nowhere, and children that follow their parent.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/UIComponent.h"

namespace brelvan {
namespace {

using SimpleComponentTest = FrameworkTest;

struct Panel : UIComponent {
    using UIComponent::bind;
    using UIComponent::childText;
    using UIComponent::setChildFrame;
    using UIComponent::setChildText;
    using UIComponent::setChildVisible;

    void assignView() override {
        UIComponent::assignView();
        bind(part, "button");
        onChildClick("button", [this] { steps.push_back("tap"); });
        steps.push_back("bind " + viewObject()->name());
    }

    void unassignView() override {
        // A nested unbinding must have no effect: the old view is still read on the next line, and
        // the step must be logged once.
        setViewObject(nullptr);
        // The suffix would appear if the part had lost its view before its owner finished
        // unbinding.
        steps.push_back("unbind " + viewObject()->name() + (part.viewObject() ? "" : " without its part"));
    }

    SimpleComponent part;
    Events steps;
};

TEST_F(SimpleComponentTest, RebindingReleasesEverythingTakenFromTheOldView) {
    const auto first = createClip("Page");
    const auto second = createClip("Page");
    first->setName("first");
    second->setName("second");
    t.stage().addChild(first);

    Panel panel;
    panel.setViewObject(first);
    // Binding the same view again does nothing, so the log holds a single "bind first".
    panel.setViewObject(first);
    t.tap(*first);
    panel.setVisible(false);
    panel.setViewObject(second);
    // Visibility belongs to the component and is carried over to the new view.
    EXPECT_FALSE(second->visible());
    // Made visible so that the tap could land; the log must still show no second "tap".
    first->setVisible(true);
    t.tap(*first);

    t.stage().addChild(second);
    panel.destroy();
    EXPECT_FALSE(second->parent() || panel.part.viewObject());
    EXPECT_EQ(panel.steps, (Events{"bind first", "tap", "unbind first", "bind second", "unbind second"}));
}

TEST_F(SimpleComponentTest, APartAndItsOwnerMayBeFreedInEitherOrder) {
    auto owner = std::make_unique<Panel>();
    owner->setViewObject(createClip("Page"));
    SimpleComponent survivor;
    {
        // Freed at the end of this block while bound; the owner's unbinding afterwards must not
        // touch it.
        SimpleComponent card;
        owner->bind(card, "button");
    }
    owner->setViewObject(nullptr);
    // The part is given its own view here, and keeps it after its owner is gone.
    owner->bind(survivor, createClip("Page"));
    owner.reset();
    EXPECT_TRUE(survivor.viewObject());
}

TEST_F(SimpleComponentTest, MissingChildrenAndWrongKindsAreSkipped) {
    Panel panel;
    const auto useEach = [&panel](const char* path) {
        panel.setChildText(path, "Hello");
        panel.setChildVisible(path, false);
        panel.setChildFrame(path, "b");
    };
    // No view is bound yet, so these calls must pass without effect.
    useEach("tf");
    panel.setViewObject(t.makeClip("<clip><group name='box' states='a b'><text name='tf'/></group></clip>"));
    // Text applies to box.tf alone and frames to box alone; the mismatched calls are skipped.
    // State "b" is the second frame.
    for (const char* path : {"missing", "box", "box.tf"})
        useEach(path);
    EXPECT_EQ(panel.childText("box.tf"), "Hello");
    EXPECT_EQ(panel.childText("box"), "");
    EXPECT_EQ(panel.child<MovieClip>("box")->currentFrame(), 2);
}

TEST_F(SimpleComponentTest, DeclaredChildrenFollowTheirParent) {
    SimpleComponent parent;
    // This copy of the shared pointer keeps the child alive for the checks after its parent is
    // destroyed.
    const auto declared = parent.children.emplace_back(std::make_shared<SimpleComponent>());
    declared->setViewObject(createClip("Page"));
    declared->data = 1;
    parent.initialize(&startApplication());
    parent.setViewObject(std::make_shared<Sprite>());
    // The path "parent" leads to the display parent, so the child's view was added to the
    // parent's.
    EXPECT_EQ(declared->child("parent"), parent.viewObject());

    parent.destroy();
    EXPECT_FALSE(declared->viewObject());
    EXPECT_TRUE(declared->data.isAbsent());
}

} // namespace
} // namespace brelvan

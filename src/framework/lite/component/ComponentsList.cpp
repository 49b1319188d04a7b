/*
 * Describes the component classes to ClassRegistry, so that they can be found by name and their
 * members reached through text keys. Each group function defines related classes and returns the
 * resulting values, and COMPONENTS_LIST collects the groups. A definition pairs a class with its
 * base and with its own members only. The order is deliberate to keep: throughout the list, a base
 * is defined before the classes that name it, within a group as well as between groups.
 */
#include "framework/lite/component/ComponentsList.h"

#include "framework/lite/component/ApplicationComponent.h"
#include "framework/lite/component/button/RadioButton.h"
#include "framework/lite/component/controls/ScrollBar.h"
#include "framework/lite/component/debug/Console.h"
#include "framework/lite/component/display/TimedProgressBar.h"
#include "framework/lite/component/image/UserPanel.h"
#include "framework/lite/component/popup/MovieMessage.h"
#include "framework/lite/component/screen/Screen.h"
#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "framework/lite/utils/reflection/ClassRegistry.h"

namespace brelvan::ComponentsList {

namespace {

/// What descriptions write before a component's name.
constexpr const char* PACKAGE = "corvale.framework.lite.component::";

// Registers Component under PACKAGE followed by its class name. Base is a pack so that it can be
// left empty, as it is for SimpleComponent, the root; the other classes name exactly one. An entry
// with one pointer names a field or a getter, and an entry with two gives a getter and a setter.
// The keys are plain text, so renaming a C++ member does not change them, and a changed key is not
// noticed by the compiler.
template <typename Component, typename... Base>
Value define(ClassRegistry::Members members = {}) {
    return ClassRegistry::define<Component, Base...>(PACKAGE + getClassName(typeid(Component)), members);
}

// Getter for propertyAliasLookup, which is converted to a record rather than registered by a
// member pointer. The record is built anew on each call, so a change to it does not reach the
// panel until it is assigned back. The cast is unchecked: panel has to be a UserPanel, which holds
// because only that class registers this function.
Value aliasesOf(const Object& panel) {
    const auto& aliases = static_cast<const UserPanel&>(panel).propertyAliasLookup;
    return Value::record({aliases.begin(), aliases.end()});
}

// Counterpart of aliasesOf, with the same demand on the panel's type. It replaces the aliases and
// does not merge them: a panel with the alias "a" that is given a record with only "b" ends up
// with only "b", and an empty record leaves none. Values are stored as text, whatever type the
// record holds.
void setAliases(Object& panel, const Value& record) {
    auto& aliases = static_cast<UserPanel&>(panel).propertyAliasLookup;
    aliases.clear();
    for (const std::string& key : ObjectUtil::getPropertyNameList(record))
        aliases[key] = record[key].toString();
}

// SimpleComponent comes first because the other two name it as their base; the elements of a
// braced list are evaluated from left to right, so the written order is the order of definition.
// The application entry has a getter and no setter, so it can be read but not assigned, whereas
// screens is a plain field.
Value::List defineBases() {
    return {
        define<SimpleComponent>({
            {"id", &SimpleComponent::id},
            {"data", &SimpleComponent::data},
            {"viewName", &SimpleComponent::viewName},
            {"viewClassName", &SimpleComponent::viewClassName},
            {"viewClass", &SimpleComponent::viewClass},
            {"viewObject", &SimpleComponent::viewObject, &SimpleComponent::setViewObject},
            {"enabled", &SimpleComponent::enabled, &SimpleComponent::setEnabled},
        }),
        define<UIComponent, SimpleComponent>({{"visible", &UIComponent::visible, &UIComponent::setVisible}}),
        define<ApplicationComponent, SimpleComponent>({
            {"screens", &ApplicationComponent::screens},
            {"application", &ApplicationComponent::application},
        }),
    };
}

// Each class lists only what it adds. CheckBox gives just "checked" and names Button, which names
// UIComponent, which names SimpleComponent. RadioButton adds no members, but still needs its
// definition to be known by name. A new button type belongs after the one it derives from.
Value::List defineButtons() {
    return {
        define<StateAnimation, SimpleComponent>({
            {"isPlayAppliedState", &StateAnimation::isPlayAppliedState},
            {"currentState", &StateAnimation::currentState},
            {"isPlayingAnimation", &StateAnimation::isPlayingAnimation},
        }),
        define<Button, UIComponent>({
            {"hitAreaName", &Button::hitAreaName},
            {"textFieldName", &Button::textFieldName},
            {"text", &Button::text, &Button::setText},
            {"isHandCursor", &Button::isHandCursor, &Button::setIsHandCursor},
        }),
        define<CheckBox, Button>({{"checked", &CheckBox::checked, &CheckBox::setChecked}}),
        define<RadioButton, CheckBox>(),
    };
}

Value::List defineContainers() {
    // Defined as a statement of its own, so its value is not in the returned list. It still has to
    // run ahead of the list below, where StackContainer names it as its base.
    define<Container, SimpleComponent>({
        {"isAddToDisplayList", &Container::isAddToDisplayList},
        {"isAutoCreateChildren", &Container::isAutoCreateChildren},
    });
    return {
        define<StackContainer, Container>(),
        define<ScrollBar, SimpleComponent>({
            {"isAutoHideScroll", &ScrollBar::isAutoHideScroll},
            {"dragIconName", &ScrollBar::dragIconName},
            {"isMouseScrollEnabled", &ScrollBar::isMouseScrollEnabled},
            {"minDragSize", &ScrollBar::minDragSize},
            {"target", &ScrollBar::target, &ScrollBar::setTarget},
            {"isTextScrollMode", &ScrollBar::isTextScrollMode, &ScrollBar::setIsTextScrollMode},
            {"isHorizontal", &ScrollBar::isHorizontal},
        }),
        define<Console, SimpleComponent>(),
    };
}

Value::List defineDisplays() {
    // As with Container, this definition runs but its value is not returned. ProgressBar below
    // builds on it, and so does Slider in defineInputsAndPopups, which is why that group has to
    // come after this one. The accessors go through setters, so that a value set by name takes the
    // same path as one set from C++.
    define<RangeComponent, UIComponent>({
        {"minValue", &RangeComponent::minValue, &RangeComponent::setMinValue},
        {"maxValue", &RangeComponent::maxValue, &RangeComponent::setMaxValue},
        {"currentRatio", &RangeComponent::currentRatio, &RangeComponent::setCurrentRatio},
        {"currentValue", &RangeComponent::currentValue, &RangeComponent::setCurrentValue},
    });
    return {
        define<ProgressBar, RangeComponent>({
            {"isFirstFrameOnZeroOnly", &ProgressBar::isFirstFrameOnZeroOnly},
            {"barAnimationName", &ProgressBar::barAnimationName},
            {"barMaskName", &ProgressBar::barMaskName},
            {"valueTextName", &ProgressBar::valueTextName},
            {"displayRatio", &ProgressBar::displayRatio},
        }),
        define<TimedProgressBar, ProgressBar>({
            {"deltaValue", &TimedProgressBar::deltaValue},
            {"deltaRatio", &TimedProgressBar::deltaRatio},
            {"minProgressTime", &TimedProgressBar::minProgressTime},
            {"isDisplayProgressTime", &TimedProgressBar::isDisplayProgressTime},
            {"timeRatio", &TimedProgressBar::timeRatio},
            {"isComplete", &TimedProgressBar::isComplete},
        }),
        define<UserImage, SimpleComponent>({
            {"defaultPicName", &UserImage::defaultPicName},
            {"sizeX", &UserImage::sizeX},
            {"sizeY", &UserImage::sizeY},
        }),
        define<UserPanel, SimpleComponent>({
            {"userImageName", &UserPanel::userImageName},
            {"checkBoxName", &UserPanel::checkBoxName},
            {"actionButtonName", &UserPanel::actionButtonName},
            {"backgroundButtonName", &UserPanel::backgroundButtonName},
            {"userNameTextName", &UserPanel::userNameTextName},
            {"data1TextName", &UserPanel::data1TextName},
            {"data2TextName", &UserPanel::data2TextName},
            {"isBackgroundButtonAsAction", &UserPanel::isBackgroundButtonAsAction},
            {"isHideOnNull", &UserPanel::isHideOnNull},
            {"isResetChoosen", &UserPanel::isResetChoosen},
            {"propertyAliasLookup", aliasesOf, setAliases},
            {"dataVO", &UserPanel::dataVO},
            {"isChoosen", &UserPanel::isChoosen, &UserPanel::setIsChoosen},
        }),
    };
}

// Slider repeats keys such as "isAutoOrient" and "dragName" that Drag has too, because it derives
// from RangeComponent and not from Drag; a key added to one does not appear in the other.
// MovieMessage follows Message, whose keys it extends.
Value::List defineInputsAndPopups() {
    return {
        define<Drag, SimpleComponent>({
            {"isAutoOrient", &Drag::isAutoOrient},
            {"isHorizontal", &Drag::isHorizontal},
            {"isBordersByRail", &Drag::isBordersByRail},
            {"isMinusDragFromRail", &Drag::isMinusDragFromRail},
            {"isEnableBorders", &Drag::isEnableBorders},
            {"borderTop", &Drag::borderTop},
            {"borderLeft", &Drag::borderLeft},
            {"borderBottom", &Drag::borderBottom},
            {"borderRight", &Drag::borderRight},
            {"hitAreaName", &Drag::hitAreaName},
            {"dragName", &Drag::dragName},
            {"railName", &Drag::railName},
            {"ratioX", &Drag::ratioX, &Drag::setRatioX},
            {"ratioY", &Drag::ratioY, &Drag::setRatioY},
            {"currentRatio", &Drag::currentRatio, &Drag::setCurrentRatio},
            {"isHandCursor", &Drag::isHandCursor, &Drag::setIsHandCursor},
        }),
        define<Slider, RangeComponent>({
            {"isAutoOrient", &Slider::isAutoOrient},
            {"isHorizontal", &Slider::isHorizontal},
            {"isMinusDragFromRail", &Slider::isMinusDragFromRail},
            {"isAutoRail", &Slider::isAutoRail},
            {"deltaValue", &Slider::deltaValue},
            {"stepValue", &Slider::stepValue},
            {"dragName", &Slider::dragName},
            {"railName", &Slider::railName},
            {"plusButtonName", &Slider::plusButtonName},
            {"minusButtonName", &Slider::minusButtonName},
            {"valueTextName", &Slider::valueTextName},
        }),
        define<Message, SimpleComponent>({
            {"textsNamePrefix", &Message::textsNamePrefix},
            {"buttonsNamePrefix", &Message::buttonsNamePrefix},
            {"titleTextName", &Message::titleTextName},
            {"messageTextName", &Message::messageTextName},
            {"modalName", &Message::modalName},
            {"okButtonName", &Message::okButtonName},
            {"closeButtonName", &Message::closeButtonName},
            {"cancelButtonName", &Message::cancelButtonName},
            {"isHideOnClick", &Message::isHideOnClick},
            {"isHideOnClickModal", &Message::isHideOnClickModal},
            {"isRemoveOnHide", &Message::isRemoveOnHide},
            {"isAutoCenter", &Message::isAutoCenter},
            {"isAutoScale", &Message::isAutoScale},
            {"isPreventHide", &Message::isPreventHide},
            {"isShown", &Message::isShown},
            {"isModal", &Message::isModal},
        }),
        define<MovieMessage, Message>({
            {"isStopOnHideLabel", &MovieMessage::isStopOnHideLabel},
            {"hideLabelName", &MovieMessage::hideLabelName},
            {"namePrefix", &MovieMessage::namePrefix},
        }),
    };
}

// Screens names StackContainer as its base, so this group has to stay behind defineContainers.
// ApplicationComponent, defined much earlier, refers to Screens only as the type of a member,
// which does not depend on this order.
Value::List defineScreens() {
    return {
        define<Screens, StackContainer>({{"defaultId", &Screens::defaultId}}),
        define<Screen, SimpleComponent>(),
    };
}

} // namespace

// Initializing this constant is what runs all the definitions, once, during the start of the
// program. C++ does not fix the order of such initialization between source files, so another
// file's static initializer must not count on the classes being defined. The groups are evaluated
// from left to right, which keeps bases ahead of derived classes. There is one element per group,
// and the last is an empty list, so code that walks the groups has to accept one without entries.
const Value::List COMPONENTS_LIST = {
    defineBases(),           defineButtons(), defineContainers(), defineDisplays(),
    defineInputsAndPopups(), defineScreens(), Value::List(),
};

} // namespace brelvan::ComponentsList

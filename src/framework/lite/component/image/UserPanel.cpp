/*
 * Turns a data object into the texts, the picture and the checked state of a card. `setUp` stores
 * the data and `applyData` writes it into the bound children; before binding that returns at once,
 * and `assignView` runs it again when the children are there. Button taps meet in one handler,
 * which flips the choice and sends the data on.
 */
#include "framework/lite/component/image/UserPanel.h"

#include "platform/core/Strings.h"

namespace brelvan {

namespace {

constexpr double PROFILE_PICTURE_SCALE = 0.5;

// "a/avatars/guest3.png?type=normal" becomes "a/avatars/guest3_big.png?type=large", while
// "a/b.jpg" just becomes "a/b.jpg?type=large". The "_big" form needs exactly one ".png" in the
// address, and whatever follows it is cut off.
std::string largePictureAddress(std::string_view address) {
    constexpr auto MISSING = std::string::npos;
    std::string large = replaceFirst(address, "?type=normal", "");
    const auto extension = large.find(".png");
    if (large.find("/avatars/guest", 1) != MISSING && extension != MISSING && extension == large.rfind(".png"))
        large = large.substr(0, extension) + "_big.png";
    return large + "?type=large";
}

/// The side of the box for a picture that lies in `card`, which lies in `holder`.
std::optional<double> pictureSizeIn(const DisplayObject& card, const DisplayObject& holder) {
    struct Rule {
        bool holds;
        double size;
    };
    const std::string& place = holder.name();
    const auto* holderClip = dynamic_cast<const MovieClip*>(&holder);
    // All the conditions are worked out before the loop, hence the null check on `holderClip`
    // inside its own rule. The first that holds wins: a "giftDialog" in "seat2" gets 70, not 40.
    const Rule strongestFirst[] = {
        {card.name() == "userPanel" && place.size() == 2 && place.starts_with('p'), 90},
        {place == "buddieContainer" || place.starts_with("seat"), 70},
        {holderClip && holderClip->linkageName() == "AssetStartScreenMobile", 78},
        {place == "leaderboardPopup", 103},
        {place == "giftsPanel" || card.name() == "giftDialog", 40},
    };
    for (const Rule& rule : strongestFirst) {
        if (rule.holds)
            return rule.size;
    }
    return std::nullopt;
}

} // namespace

Value UserPanel::userData(const std::string& userName, const std::string& userImageURL) {
    return Value::record({{"userName", userName}, {"userImageURL", userImageURL}});
}

void UserPanel::setUp(Value dataVO) {
    _dataVO = std::move(dataVO);
    applyData();
}

void UserPanel::assignView() {
    SimpleComponent::assignView();
    // Cleared because a card that matches no size rule sets no size, and would otherwise inherit
    // the one chosen for the card bound before it.
    _userImage.sizeX = _userImage.sizeY = 0;
    if (const auto picture = bind(_userImage, userImageName).displayContainer()) {
        picture->setPointerEnabled(false);
        picture->setPointerChildren(false);
    }
    bind(_checkBox, checkBoxName);
    bind(actionButton, actionButtonName);
    bind(backgroundButton, backgroundButtonName);
    bindText("userName", userNameTextName);
    bindText("data1", data1TextName);
    bindText("data2", data2TextName);
    applyData();

    subscriptions.add(actionButton.clickSignal(), this, &UserPanel::actionButton_clickSignalHandler);
    if (isBackgroundButtonAsAction)
        subscriptions.add(backgroundButton.clickSignal(), this, &UserPanel::actionButton_clickSignalHandler);
}

void UserPanel::unassignView() {
    // Without this the next binding would append its fields to those of the old view.
    _texts.clear();
    SimpleComponent::unassignView();
}

void UserPanel::applyData() {
    if (!displayObject())
        return;
    if (isHideOnNull)
        displayObject()->setVisible(!_dataVO.isAbsent());
    if (isResetChoosen)
        setIsChoosen(false);
    for (const BoundText& text : _texts)
        text.field->setText(valueOf(text.key));

    // Forgets the last address, so that the same one is loaded afresh, and leaves the default
    // picture when the data has no address.
    _userImage.reset();
    if (const std::string address = valueOf("userImageURL"); !address.empty())
        _userImage.loadUserImage(largePictureAddress(address));
    choosePictureSize();
}

void UserPanel::bindText(std::string_view key, const std::string& path) {
    if (const auto field = child<TextField>(path)) {
        field->setPointerEnabled(false);
        _texts.push_back({key, field});
    }
}

std::string UserPanel::valueOf(std::string_view key) const {
    const auto alias = propertyAliasLookup.find(key);
    Value value = alias == propertyAliasLookup.end() ? Value() : _dataVO[alias->second];
    if (value.isEmpty())
        value = _dataVO[key];
    return value.isEmpty() ? "" : value.toString();
}

void UserPanel::choosePictureSize() {
    // The picture's parent is the card, and the card's parent is the holder that helps to pick the
    // size.
    const auto card = _userImage.child("parent");
    if (!card)
        return;
    if (const auto size = card->parent() ? pictureSizeIn(*card, *card->parent()) : std::nullopt)
        _userImage.sizeX = _userImage.sizeY = *size;
    // Set outright, so repeated calls leave the scale at 0.5 instead of shrinking the picture
    // further.
    if (card->name() == "profileDialog")
        _userImage.displayObject()->setScale(PROFILE_PICTURE_SCALE);
}

void UserPanel::actionButton_clickSignalHandler() {
    setIsChoosen(!isChoosen());
    // A copy, since a listener may give the panel other data.
    _actionSignal.dispatch(Value(_dataVO));
}

} // namespace brelvan

/*
 * Keeps one card for each friend in the last loaded list and lets a tap on a card join that
 * friend's table. A reply from the loader adds or removes cards at the end, then gives every
 * remaining card its new data. The scroll bar moves the card container, and after a swipe a frame
 * callback makes the thumb follow it. Unbinding first stops the loader and that callback, then
 * drops the cards and the container they work on.
 */
#include "app/components/common/BuddiePanel.h"

#include "app/helpers/PopupHelper.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/utils/MathUtil.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Tweens.h"

#include <algorithm>

namespace brelvan {

namespace {

constexpr double CARD_GAP = 2;
constexpr double SWIPE_STEP = 250;
constexpr Milliseconds SWIPE_DURATION = 500;
constexpr std::string_view COUNT_BADGE_NAME = "buddiesOnline";

} // namespace

void BuddiePanel::assignView() {
    SimpleComponent::assignView();
    bind(_refreshButton, "refreshButton");
    bind(_closeButton, closeButtonName);
    bind(_scrollBar, "scrollBar");
    if (const auto rail = child("rail"))
        rail->setPointerEnabled(false);
    if (const auto countText = child<TextField>(personCountText2Name))
        countText->setPointerEnabled(false);
    // The badge stays hidden until the first list has been counted.
    setChildVisible(COUNT_BADGE_NAME, false);

    _buddieContainer = child<DisplayContainer>(buddieContainerName);
    _scrollBar.setTarget(_buddieContainer);

    subscriptions.add(_loader.loadSignal(), this, &BuddiePanel::showBuddies);
    subscriptions.add(_refreshButton.clickSignal(), &_loader, &OnlineFriendsLoader::load);
    subscriptions.add(_closeButton.clickSignal(), [this] { _closeButtonClickSignal.dispatch(_closeButton); });
    if (_buddieContainer)
        subscriptions.add(_buddieContainer->swipeSignal(), this, &BuddiePanel::buddieContainer_swipeSignalHandler);
    // The load comes last, when its signal already has a listener and the container is known.
    _loader.load();
}

void BuddiePanel::unassignView() {
    _loader.cancel();
    _thumbFollower.stop();
    clearBuddieItems(0);
    _scrollBar.setTarget(nullptr);
    _buddieContainer = nullptr;
    SimpleComponent::unassignView();
}

void BuddiePanel::showBuddies(const std::vector<BuddieVO>& list) {
    if (!_buddieContainer)
        return;

    // Cards are reused by position: with 5 cards and a list of 3 the last two go, with 2 cards and
    // a list of 3 one is added. Afterwards there is exactly one card per entry.
    while (_buddieItemList.size() < list.size())
        addBuddieItem();
    clearBuddieItems(list.size());
    for (std::size_t index = 0; index < list.size(); ++index)
        _buddieItemList[index]->setBuddieVO(list[index]);

    setChildVisible("emptyHint", list.empty());
    _scrollBar.update();
    showOnlineCount(std::ranges::count_if(list, &BuddieVO::isOnline));
}

void BuddiePanel::addBuddieItem() {
    const std::size_t index = _buddieItemList.size();
    const auto clip = createClip(BuddieItem::ASSET_NAME);
    clip->setName("buddie" + std::to_string(index));
    _buddieContainer->addChild(clip);
    // The position follows from the index alone, so cards may only be added and removed at the
    // end. With cards 60 high, the one at index 2 lies at 2 * (60 + 2) = 124.
    if (isHorizontal)
        clip->setX(static_cast<double>(index) * (clip->width() + CARD_GAP));
    else
        clip->setY(static_cast<double>(index) * (clip->height() + CARD_GAP));

    BuddieItem& item = *_buddieItemList.emplace_back(std::make_unique<BuddieItem>());
    item.setViewObject(clip);
    // The reference stays good while the list grows, as the list holds pointers and the card
    // itself does not move. The friend is read at the tap, so a reused card joins whoever it shows
    // by then.
    subscriptions.add(item.actionSignal(), [this, &item] { join(item.buddieVO()); });
}

void BuddiePanel::clearBuddieItems(std::size_t startIndex) {
    while (_buddieItemList.size() > startIndex) {
        auto item = std::move(_buddieItemList.back());
        _buddieItemList.pop_back();
        subscriptions.remove(item->actionSignal());
        item->destroy();
        // The card is only released later, because a tap on its own button could have led here.
        Runtime::releaseLater(std::move(item));
    }
}

void BuddiePanel::showOnlineCount(std::size_t count) const {
    const std::string number = std::to_string(count);
    setChildText(personCountTextName, "( online " + number + ")");

    const auto countText = child<TextField>(personCountText2Name);
    if (!countText)
        return;
    countText->setText(number);
    if (countText->parent()->name() == COUNT_BADGE_NAME)
        countText->parent()->setVisible(count != 0);
}

void BuddiePanel::join(const BuddieVO& buddie) const {
    if (!model || buddie.socketPort <= 0)
        return;

    // A room can be joined only on the port the player is connected to. For a friend on another
    // port there is just a message with the casino's name; on the same port the leaving dialog
    // comes first if it is enabled.
    if (buddie.socketPort != model->socketPort())
        PopupHelper::messagePopupShow("Your friend is connected to different casino: " + buddie.casinoName);
    else if (protocolModel && isAreYouSurePopupEnabled)
        PopupHelper::leavingGameDialogShow(buddie.roomId);
    else if (protocolModel)
        protocolModel->joinTable(buddie.roomId);
}

void BuddiePanel::buddieContainer_swipeSignalHandler(const SwipeEvent& event) {
    const Slider* range = _scrollBar.sliderComp();
    if (!range)
        return;

    const double wantedX = _buddieContainer->x() + event.offsetX * SWIPE_STEP;
    // Keeps the cards within the slider's range: from x = -100, an offset of -1 asks for -350, and
    // a range of -300 to 0 makes that -300.
    const double targetX = MathUtil::clamp(wantedX, range->minValue(), range->maxValue());
    tweens().moveTo(*_buddieContainer, {targetX, _buddieContainer->y()}, SWIPE_DURATION);
    _scrollBar.update();
    _thumbFollower.start();
}

void BuddiePanel::followCards() {
    // The thumb is moved before the check for the end of the glide, so the last call still brings
    // it to the final position.
    if (_buddieContainer)
        _scrollBar.followTarget();
    if (!_buddieContainer || !tweens().isMoving(*_buddieContainer))
        _thumbFollower.stop();
}

} // namespace brelvan

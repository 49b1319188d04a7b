/*
 * Lists gifts by category and sends the chosen one through ProtocolModel. Asking and showing are
 * separate: selecting a box or opening the popup only sends a request to MainModel, and the tiles
 * are rebuilt when its change signal arrives. Binding shows what the model already holds, connects
 * the signals and then selects the first box. The popup owns its tiles and takes them down
 * together, before each new list and at unbinding.
 */
#include "app/components/popups/GiftShopPopup.h"

#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

constexpr int TILES_PER_ROW = 6;
constexpr double TILE_GAP = 20;
constexpr Point FIRST_TILE_POSITION{50, -140};

} // namespace

void GiftShopPopup::setCurrentCategoryCheckBox(CheckBox* checkBox) {
    // Null is allowed: it clears the choice, and requestGifts then returns without asking.
    if (std::exchange(_currentCategoryCheckBox, checkBox) != checkBox)
        requestGifts();
}

void GiftShopPopup::show(bool isModal) {
    Message::show(isModal);
    if (model)
        model->requestGiftCategoryNameList();
    // Asks even though the selected box is the same as before, which setCurrentCategoryCheckBox
    // would not do.
    requestGifts();
}

void GiftShopPopup::assignView() {
    Message::assignView();
    bindGrid();
    bindCategoryCheckBoxes();
    if (model) {
        // Comes before selectCategory, whose request uses the id that this call puts on the first
        // box.
        showCategoryNames(model->giftCategoryNameList().value_or(std::vector<std::string>()));
        showGifts(model->currentGiftList());
        subscriptions.add(model->giftCategoryNameListChangeSignal(), this, &GiftShopPopup::showCategoryNames);
        subscriptions.add(model->currentGiftListChangeSignal(), this, &GiftShopPopup::showGifts);
    }
    if (!_categoryCheckBoxes.empty())
        selectCategory(_categoryCheckBoxes.front());
}

void GiftShopPopup::unassignView() {
    clearTiles();
    // The pointer leads into _categoryCheckBoxes, which the next binding clears. Resetting it also
    // makes selecting the first box count as a change then, so its gifts are requested.
    _currentCategoryCheckBox = nullptr;
    _dragTracker.watch(nullptr);
    _giftsPanel = nullptr;
    _giftsMask = nullptr;
    Message::unassignView();
}

void GiftShopPopup::bindGrid() {
    _giftsPanel = child<DisplayContainer>("giftsPanel");
    _giftsMask = child("giftsMask");
    _dragTracker.watch(_giftsPanel);
    subscriptions.add(_dragTracker.swipeSignal(), this, &GiftShopPopup::scrollBy);
    // Each press starts a new gesture, so an earlier scroll doesn't block the next click on a
    // tile.
    if (_giftsPanel)
        subscriptions.add(_giftsPanel->pressSignal(), [this] { _hasScrolledSincePress = false; });
}

void GiftShopPopup::bindCategoryCheckBoxes() {
    _categoryCheckBoxes.clear();
    // Stops at the first missing number: with boxes 1, 2 and 4 in the clip, only the first two are
    // bound.
    for (int number = 1; const auto view = child(categoryCheckBoxBaseName + std::to_string(number)); ++number) {
        // The click lambda keeps this reference, so the container must not move its elements as it
        // grows. A deque leaves them in place when adding at the end; a vector could not promise
        // that.
        CheckBox& checkBox = bind(_categoryCheckBoxes.emplace_back(), view);
        subscriptions.add(checkBox.clickSignal(), [this, &checkBox] { selectCategory(checkBox); });
    }
}

void GiftShopPopup::selectCategory(CheckBox& selected) {
    setCurrentCategoryCheckBox(&selected);
    // Sets each box outright, so the current one stays checked even when it is clicked again.
    for (CheckBox& checkBox : _categoryCheckBoxes)
        checkBox.setChecked(&checkBox == &selected);
}

void GiftShopPopup::requestGifts() const {
    if (model && _currentCategoryCheckBox)
        model->requestGiftListByCategory(_currentCategoryCheckBox->id);
}

void GiftShopPopup::showCategoryNames(const std::vector<std::string>& names) {
    for (std::size_t index = 0; index < _categoryCheckBoxes.size(); ++index) {
        CheckBox& checkBox = _categoryCheckBoxes[index];
        // With four boxes and three names, the fourth box gets an empty id and is hidden. Names
        // beyond the last box are not shown.
        checkBox.id = index < names.size() ? names[index] : "";
        checkBox.setText(checkBox.id);
        checkBox.setVisible(!checkBox.id.empty());
    }
}

void GiftShopPopup::showGifts(const std::optional<std::vector<GiftListItem>>& gifts) {
    // Comes before the check below, so an absent list still removes the old tiles.
    clearTiles();
    if (!gifts || !_giftsPanel)
        return;
    for (const GiftListItem& gift : *gifts)
        addTile(gift);
    if (_giftsMask) {
        // A new list starts at its top, however far the previous one was scrolled.
        _giftsPanel->setY(_giftsMask->y());
        fitDragArea();
    }
}

void GiftShopPopup::addTile(const GiftListItem& gift) {
    // The count before adding is the new tile's index. Index 8 gives column 2 and row 1, so a clip
    // 100 wide and 120 high lands at x = 50 + 2 * 120 = 290 and y = -140 + 140 = 0.
    const int index = static_cast<int>(_tiles.size());
    const int column = index % TILES_PER_ROW;
    const int row = index / TILES_PER_ROW;
    const auto clip = createClip(TILE_ASSET_NAME);
    clip->setName("gift" + std::to_string(index));
    clip->setX(FIRST_TILE_POSITION.x + column * (clip->width() + TILE_GAP));
    clip->setY(FIRST_TILE_POSITION.y + row * (clip->height() + TILE_GAP));
    _giftsPanel->addChild(clip);

    UserPanel& tile = *_tiles.emplace_back(std::make_unique<UserPanel>());
    tile.userImageName = "giftImage";
    tile.actionButtonName = "buyButton";
    tile.userNameTextName = "giftNameText";
    tile.data1TextName = "priceText";
    // Lets the panel read its fields under the gift's names. The aliases, the child names and the
    // clip are all in place before setUp brings the data.
    tile.propertyAliasLookup = {{"userName", "giftName"}, {"userImageURL", "giftImageURL"}, {"data1", "price"}};
    tile.setViewObject(clip);
    subscriptions.add(tile.actionSignal(), this, &GiftShopPopup::tile_actionSignalHandler);
    tile.setUp(Value::record({{"giftName", gift.giftName}, {"giftImageURL", gift.giftImageURL}}));
}

void GiftShopPopup::clearTiles() {
    // The exchange leaves _tiles empty at once, so the next addTile counts from 0 again.
    for (auto& tile : std::exchange(_tiles, {})) {
        subscriptions.remove(tile->actionSignal());
        tile->destroy();
        // A tile may still be in the middle of its own signal when it is cleared, so its memory
        // has to outlast this call.
        Runtime::releaseLater(std::move(tile));
    }
}

void GiftShopPopup::fitDragArea() const {
    const auto dragArea = child("giftsPanel.dragArea");
    if (!dragArea)
        return;
    // First back to one window, since the area itself counts toward the grid's height.
    dragArea->setHeight(_giftsMask->height());
    // Stretches the area over all the rows, so that a drag can also begin in the gaps between
    // tiles.
    dragArea->setHeight(_giftsPanel->height());
}

void GiftShopPopup::scrollBy(double distance) {
    if (!_giftsPanel || !_giftsMask)
        return;
    _hasScrolledSincePress = true;
    // The panel's y stays between these two. With the mask at 100 and 300 high and a panel of 500,
    // top is 100 and bottom is -100, so a drag of -50 from -80 stops at -100 with the last row in
    // view.
    const double top = std::trunc(_giftsMask->y());
    const double bottom = std::trunc(_giftsMask->y() + _giftsMask->height() - _giftsPanel->height());
    _giftsPanel->setY(std::max(std::min(_giftsPanel->y() + distance, top), bottom));
}

void GiftShopPopup::tile_actionSignalHandler(const Value& gift) {
    // The grid follows the finger, so a drag ends on the very tile that it began on.
    if (_hasScrolledSincePress)
        return;
    protocolModel->sendGift(recipientUserId, gift["giftImageURL"].toString());
    hide();
}

} // namespace brelvan

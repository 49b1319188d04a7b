#pragma once

#include "app/model/GiftListItem.h"
#include "framework/components/SwipeTracker.h"
#include "framework/lite/component/image/UserPanel.h"
#include "framework/lite/component/popup/Message.h"

#include <deque>

namespace brelvan {

class MainModel;
class ProtocolModel;

/// The gift catalogue: a box for each category, and the selected category's gifts in a grid that a drag scrolls.
/// Choosing a gift offers it to `recipientUserId` and closes the shop.
class GiftShopPopup : public Message {
public:
    static constexpr char TILE_ASSET_NAME[] = "GiftWindowDefault";

    /// Set these two before binding.
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;
    std::string recipientUserId;
    /// Followed by 1, 2, 3 and so on; read at binding.
    std::string categoryCheckBoxBaseName = "catBtn";

    /// A box's `id` is its category.
    CheckBox* currentCategoryCheckBox() const { return _currentCategoryCheckBox; }
    /// Another box than the current one asks for its gifts.
    void setCurrentCategoryCheckBox(CheckBox* checkBox);

    /// Also asks anew for the categories, and for the gifts of the selected one.
    void show(bool isModal = true) override;

protected:
    void assignView() override;
    void unassignView() override;

private:
    void bindGrid();
    void bindCategoryCheckBoxes();
    void selectCategory(CheckBox& selected);
    void requestGifts() const;
    void showCategoryNames(const std::vector<std::string>& names);

    void showGifts(const std::optional<std::vector<GiftListItem>>& gifts);
    void addTile(const GiftListItem& gift);
    void clearTiles();
    void fitDragArea() const;
    void scrollBy(double distance);
    void tile_actionSignalHandler(const Value& gift);

    std::deque<CheckBox> _categoryCheckBoxes;
    CheckBox* _currentCategoryCheckBox = nullptr;
    std::shared_ptr<DisplayContainer> _giftsPanel;
    std::shared_ptr<DisplayObject> _giftsMask;
    std::vector<std::unique_ptr<UserPanel>> _tiles;
    SwipeTracker _dragTracker{SwipeTracker::Gesture::Scroll};
    bool _hasScrolledSincePress = false;
};

} // namespace brelvan

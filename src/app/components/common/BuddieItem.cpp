/*
 * Feeds a friend's record to the general user panel under aliased names, then sets the light and
 * the join button by the online state.
 */
#include "app/components/common/BuddieItem.h"

namespace brelvan {

namespace {

constexpr int ONLINE_FRAME = 1;
constexpr int OFFLINE_FRAME = 2;

} // namespace

BuddieItem::BuddieItem() {
    propertyAliasLookup = {{"userName", "buddieName"}, {"userImageURL", "buddieImageURL"}, {"data1", "tableName"}};
    actionButtonName = "joinButton";
    userNameTextName = "buddieNameText";
    data1TextName = "tableNameText";
}

void BuddieItem::setBuddieVO(BuddieVO buddieVO) {
    // Stored before the panel is set up, because applyData takes the online state from here and
    // not from the values passed on.
    _buddieVO = std::move(buddieVO);
    setUp(Value::record({{"buddieName", _buddieVO.buddieName},
                         {"buddieImageURL", _buddieVO.buddieImageURL},
                         {"tableName", _buddieVO.tableName}}));
}

void BuddieItem::applyData() {
    UserPanel::applyData();
    setChildFrame("onlineLight", _buddieVO.isOnline ? ONLINE_FRAME : OFFLINE_FRAME);
    actionButton.setVisible(_buddieVO.isOnline);
}

} // namespace brelvan

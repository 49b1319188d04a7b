/*
 * Fills the room texts from the joined table, once when the view is assigned and again at each
 * change of the table.
 */
#include "app/components/game/bottom/RoomInfoPanel.h"

#include "app/model/ProtocolModel.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

void RoomInfoPanel::assignView() {
    SimpleComponent::assignView();
    bind(_adsPanel, "adsPanel");
    refresh();
    subscriptions.add(protocolModel->joinedTableVOChangeSignal(), this, &RoomInfoPanel::refresh);
}

void RoomInfoPanel::refresh() const {
    const JoinedTableVOPtr& table = protocolModel->joinedTableVO();
    // After the table is gone, the last texts remain.
    if (!table)
        return;

    const auto chips = &FormatUtil::formatCutChipsWithNames;
    const bool isSitngo = table->isSitngoMode();
    setChildText("roomNameText", table->name);
    setChildText("blindsText", chips(table->small_blind) + "/" + chips(table->big_blind));
    // Both kinds of table share two rows: a sit-and-go shows its buy-in and fee, another table its
    // smallest and largest buy-in.
    setChildText("minBuyinLabelText", isSitngo ? "Buyin:" : "Min buyin:");
    setChildText("minBuyinText", chips(table->min_buy));
    setChildText("maxBuyinLabelText", isSitngo ? "Fee:" : "Max buyin:");
    setChildText("maxBuyinText", chips(isSitngo ? table->sitngo_fee : table->max_buy));
}

} // namespace brelvan

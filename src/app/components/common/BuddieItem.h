#pragma once

#include "app/model/BuddieVO.h"
#include "framework/lite/component/image/UserPanel.h"

namespace brelvan {

/// One friend's card: picture, name and table, an online light, and a join button while the friend is online.
class BuddieItem : public UserPanel {
public:
    static constexpr char ASSET_NAME[] = "AssetBuddieItem";

    BuddieItem();

    const BuddieVO& buddieVO() const { return _buddieVO; }
    void setBuddieVO(BuddieVO buddieVO);

protected:
    void applyData() override;

private:
    BuddieVO _buddieVO;
};

} // namespace brelvan

#pragma once

#include "app/components/common/AdsPanel.h"

namespace brelvan {

class ProtocolModel;

/// The joined table's name, blinds and buy-in, beside a slideshow of promotions.
class RoomInfoPanel : public SimpleComponent {
public:
    ProtocolModel* protocolModel = nullptr;

protected:
    void assignView() override;

private:
    void refresh() const;

    AdsPanel _adsPanel;
};

} // namespace brelvan

#pragma once

#include "framework/lite/component/input/Slider.h"
#include "framework/lite/component/popup/Message.h"
#include "framework/net/protocol/vo/JoinedTableVO.h"

namespace brelvan {

class ProtocolModel;

/// The buy-in through which the player takes a seat: an amount on a slider at a cash table, a fixed fee at a
/// sit-and-go. It stays open, saying why, while it refuses the amount.
class CashierDialog : public Message {
public:
    ProtocolModel* protocolModel = nullptr;

    /// Without a table it keeps what it showed last.
    void setUp(const JoinedTableVOPtr& table, const std::string& userCredit, int placeIndex);

protected:
    void assignView() override;

private:
    void refreshMode();
    void showSitngoTerms(const JoinedTableVO& table);
    void showCashLimits(const JoinedTableVO& table);
    void refuse(std::string_view reason);

    void okSignalHandler();

    Slider _buyinSlider;
    bool _isSitngoMode = false;
    int _placeToSitIndex = -1;
    double _userCredit = 0;
    double _minBuyValue = 0;
    double _maxBuyValue = 0;
    double _sitngoFee = 0;
};

} // namespace brelvan

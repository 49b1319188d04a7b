#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// Tells the player of a win in the hourly lottery.
class HourLotteryPopup : public Message {
public:
    void setUp(std::string_view userName, std::string_view chipsValue) const;

    /// The notice looks the same in every season.
    bool isXmasMode() const { return _isXmasMode; }
    void setIsXmasMode(bool isXmasMode) { _isXmasMode = isXmasMode; }

protected:
    void assignView() override;

private:
    bool _isXmasMode = false;
};

} // namespace brelvan

#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// Tells the player that a payment on a host page has succeeded, or failed.
class PaymentSuccessfulPopup : public Message {
public:
    bool isSuccessfull() const { return _isSuccessfull; }
    void setIsSuccessfull(bool isSuccessfull);

protected:
    void assignView() override;

private:
    void refreshSuccessfull() const;

    bool _isSuccessfull = false;
};

} // namespace brelvan

#pragma once

#include "framework/components/popups/buychips/IBuyChipsSession.h"

namespace brelvan {

/// Joins the chip store to the platform that the client runs on, and to the player of the registered ProtocolModel.
class BuyChipsSession : public IBuyChipsSession {
public:
    Store store() const override;
    std::string googleLicenseKey() const override;
    std::optional<std::string> userId() const override;
    void updateUserInfo() override;
};

} // namespace brelvan

#pragma once

#include <optional>
#include <string>

namespace brelvan {

/// What the chip store needs of the application: where to sell, and whom to credit.
class IBuyChipsSession {
public:
    enum class Store { None, GooglePlay, AppStore };

    virtual ~IBuyChipsSession() = default;

    virtual Store store() const = 0;
    virtual std::string googleLicenseKey() const = 0;
    /// Nothing when there is nobody to credit.
    virtual std::optional<std::string> userId() const = 0;
    /// Has the player's balance fetched again.
    virtual void updateUserInfo() = 0;
};

} // namespace brelvan

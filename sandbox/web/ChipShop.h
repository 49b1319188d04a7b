#pragma once

#include <set>
#include <string>

namespace brelvan::sandbox {

class Roster;
class WebRequest;

/// The nine chip packages and the crediting of their purchases. No store stands behind it, so it believes any proof
/// of purchase that names a package; but each counts once, however often it is sent.
class ChipShop {
public:
    explicit ChipShop(Roster& roster) : _roster(roster) {}

    static std::string priceList();

    /// Whether the purchase has been credited, now or earlier.
    bool creditGooglePlay(const WebRequest& request);
    bool creditAppStore(const WebRequest& request);

private:
    bool credit(const std::string& userId, const std::string& proof, const std::string& purchaseKey);

    Roster& _roster;
    std::set<std::string> _creditedKeys;
};

} // namespace brelvan::sandbox

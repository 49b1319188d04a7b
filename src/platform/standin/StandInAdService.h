#pragma once

#include "platform/core/Signal.h"
#include "platform/device/AdService.h"
#include "platform/device/Configuration.h"

namespace brelvan {

/// Shows no advertisement, and only tells when it would have.
class StandInAdService : public AdService {
public:
    /// What goes wrong, for as long as it is set.
    struct Faults {
        bool hasNothingToShow = false;
    };

    explicit StandInAdService(Configuration::DeviceKind kind) : _kind(kind) {}

    bool isAndroid() const override { return _kind == Configuration::DeviceKind::Android; }
    bool isIos() const override { return _kind == Configuration::DeviceKind::Ios; }

    void start(const std::string& applicationId, const std::string& signature) override;
    void cacheInterstitial(const std::string& location) override { _cachedLocation = location; }
    void showInterstitial(const std::string& location) override;

    /// Nothing until it has been started.
    const std::optional<Configuration::AdAccount>& account() const { return _account; }
    const std::string& cachedLocation() const { return _cachedLocation; }

    Faults faults;
    /// The location.
    Signal<std::string> shownSignal;

private:
    Configuration::DeviceKind _kind;
    std::optional<Configuration::AdAccount> _account;
    std::string _cachedLocation;
};

} // namespace brelvan

#pragma once

#include "platform/standin/AbsentHostBridge.h"
#include "platform/standin/StandInAdService.h"
#include "platform/standin/StandInBilling.h"
#include "platform/standin/StandInProductStore.h"
#include "platform/standin/StandInSocialLogin.h"

namespace brelvan {

/// What takes the place of the services that only a phone has. They answer through the current runtime, after the
/// event that asked, and must outlive it.
struct StandIns {
    StandIns(const Configuration& configuration, Storage& storage, const Clock& clock)
        : socialLogin(configuration.player), productStore(storage, clock), inAppBilling(storage, clock),
          adService(configuration.device) {}

    AbsentHostBridge hostBridge;
    StandInSocialLogin socialLogin;
    StandInProductStore productStore;
    StandInBilling inAppBilling;
    StandInAdService adService;
};

} // namespace brelvan

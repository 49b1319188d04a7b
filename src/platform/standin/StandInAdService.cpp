/*
 * Remembers the account and answers a request to show an advertisement with a posted signal, or
 * with nothing before `start` or while the fault is set.
 */
#include "platform/standin/StandInAdService.h"

#include "platform/Runtime.h"

namespace brelvan {

void StandInAdService::start(const std::string& applicationId, const std::string& signature) {
    _account = Configuration::AdAccount{applicationId, signature};
}

void StandInAdService::showInterstitial(const std::string& location) {
    if (_account && !faults.hasNothingToShow)
        Runtime::current().post([this, location] { shownSignal.dispatch(location); });
}

} // namespace brelvan

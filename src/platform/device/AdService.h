#pragma once

#include <string>

namespace brelvan {

/// Full-screen advertisements. The service also tells which kind of device this is.
class AdService {
public:
    virtual ~AdService() = default;

    virtual bool isAndroid() const = 0;
    virtual bool isIos() const = 0;

    virtual void start(const std::string& applicationId, const std::string& signature) = 0;
    virtual void cacheInterstitial(const std::string& location) = 0;
    /// Shows nothing when the service has not been started or has nothing to show.
    virtual void showInterstitial(const std::string& location) = 0;
};

} // namespace brelvan

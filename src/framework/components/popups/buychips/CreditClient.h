#pragma once

#include "platform/device/Network.h"

#include <map>

namespace brelvan {

/// Has purchases credited by the operator's endpoints. Only the reply "OK" counts, and a request that fails on the
/// network is repeated at once. It is no Requester, which may log the receipts that it carries.
class CreditClient {
public:
    static constexpr int MAX_ATTEMPTS = 10;

    /// The address of a path on the web server.
    static std::string endpoint(std::string_view path);

    /// `purchaseKey` tells purchases apart: one whose request is still under way is not sent again. `onCredited` runs
    /// after an "OK", and nothing runs otherwise.
    void send(const std::string& purchaseKey, HttpRequest request, std::function<void()> onCredited);

    /// Follows every `onCredited`.
    Signal<>& creditedSignal() { return _creditedSignal; }

private:
    struct Credit {
        HttpRequest request;
        std::function<void()> onCredited;
        std::unique_ptr<HttpCall> call;
    };

    void attempt(const std::string& purchaseKey);
    void AjaxOnResponse(const std::string& purchaseKey, const std::string& reply);
    void AjaxOnError(const std::string& purchaseKey);

    std::map<std::string, Credit> _underWay;
    /// The failures of all requests together, since the last one was started.
    int _req_counter = 0;
    Signal<> _creditedSignal;
};

} // namespace brelvan

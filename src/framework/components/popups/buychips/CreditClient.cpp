/*
 * Sends purchases for credit and repeats failed requests, holding each one in _underWay from send
 * until a reply or the last failure. The entry keeps the request itself, so that a repeat can load
 * it again.
 */
#include "framework/components/popups/buychips/CreditClient.h"

#include "platform/device/Configuration.h"
#include "platform/device/Device.h"

namespace brelvan {

std::string CreditClient::endpoint(std::string_view path) {
    return device().configuration.webSecure + std::string(path);
}

void CreditClient::send(const std::string& purchaseKey, HttpRequest request, std::function<void()> onCredited) {
    if (_underWay.contains(purchaseKey))
        return;
    _req_counter = 0;
    _underWay[purchaseKey] = {.request = std::move(request), .onCredited = std::move(onCredited)};
    attempt(purchaseKey);
}

void CreditClient::attempt(const std::string& purchaseKey) {
    Credit& credit = _underWay.at(purchaseKey);
    credit.call = device().network.load(credit.request, [this, purchaseKey](const HttpReply& reply) {
        if (reply.isOk)
            AjaxOnResponse(purchaseKey, reply.body);
        else
            AjaxOnError(purchaseKey);
    });
}

void CreditClient::AjaxOnResponse(const std::string& purchaseKey, const std::string& reply) {
    // Taken out first, so the key is free again whatever the reply, while the extracted node keeps
    // onCredited alive during its call.
    const auto ended = _underWay.extract(purchaseKey);
    if (reply != "OK")
        return;
    ended.mapped().onCredited();
    _creditedSignal.dispatch();
}

void CreditClient::AjaxOnError(const std::string& purchaseKey) {
    // With a limit of 10, a lone request is repeated after failures 1 to 9 and given up at the
    // tenth.
    if (++_req_counter < MAX_ATTEMPTS)
        attempt(purchaseKey);
    else
        _underWay.erase(purchaseKey);
}

} // namespace brelvan

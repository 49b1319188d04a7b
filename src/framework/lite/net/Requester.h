#pragma once

#include "framework/lite/net/AddressListLoader.h"
#include "platform/device/Network.h"

namespace pugi {
class xml_document;
}

namespace brelvan {

/// Loads one text over HTTP or HTTPS. A new request silently replaces one that is still running, and so does freeing
/// the requester, which its own listeners may do.
class Requester : public AddressListLoader {
public:
    using Variables = decltype(HttpRequest::variables);

    /// Stands for the address in the log's completion and failure lines.
    std::string id;
    bool isDestroyAfterRequest = false;
    bool isLog = false;

    /// The text of the last reply; nothing before the first, and after a failure.
    const std::optional<std::string>& dataReceived() const { return _dataReceived; }
    /// The reply, read afresh. Plain text gives a text node, and broken XML an empty document.
    pugi::xml_document dataReceivedXML() const;

    /// Every request that is not replaced ends in one of the first two, and then in `readySignal`.
    Signal<Requester&>& completeSignal() { return _completeSignal; }
    Signal<Requester&>& failSignal() { return _failSignal; }
    Signal<Requester&>& readySignal() { return _readySignal; }

    /// Loads `url`, which a given address replaces; without either it tries `urlList`.
    void request(std::string_view address = {});
    /// Tries `urlList`, which a given list replaces; without either nothing happens.
    void requestByList(std::optional<std::vector<std::string>> addresses = std::nullopt);
    void send(Variables data = {}, bool isPost = true, bool useUrlList = false);

    /// Silently abandons a running request.
    void unload();
    /// The same: a requester holds nothing between requests but its reply and its listeners, which both stay.
    void destroy() { unload(); }

protected:
    std::string withCacheParameter(const std::string& address) const override;
    void open(const std::string& address) override;
    void reportFailure(const std::string& description, bool hasAnotherTry) override;
    void announceEnd(bool isSuccess) override;

private:
    void start(Source source, HttpRequest request = {});
    void receive(const HttpReply& reply);
    std::string label() const;

    HttpRequest _request;
    std::unique_ptr<HttpCall> _call;
    std::optional<std::string> _dataReceived;
    Signal<Requester&> _completeSignal;
    Signal<Requester&> _failSignal;
    Signal<Requester&> _readySignal;
};

} // namespace brelvan

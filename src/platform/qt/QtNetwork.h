#pragma once

#include "platform/device/Network.h"
#include "platform/qt/QtHttpClient.h"

namespace brelvan {

/// The real network. Its time limits run on the current runtime's clock.
class QtNetwork : public Network {
public:
    explicit QtNetwork(const std::string& trustedCertificate) : _httpClient(trustedCertificate) {}

    std::unique_ptr<HttpCall> load(const HttpRequest& request, std::function<void(const HttpReply&)> done) override;
    std::unique_ptr<TextSocket> createTextSocket() override;
    std::unique_ptr<TcpClient> createTcpClient() override;

private:
    QtHttpClient _httpClient;
    QObject _socketOwner;
};

} // namespace brelvan

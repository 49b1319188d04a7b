#pragma once

#include "platform/core/Signal.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QThread>
#include <string>

namespace brelvan {

/// Sends HTTP requests with certificates and host names verified, and no redirect from HTTPS to HTTP.
///
/// Loading the TLS library and the authorities takes a tenth of a second, which the first frame must not wait for. A
/// thread does it, and touches nothing else.
class QtHttpClient {
public:
    /// The PEM file, unless its path is empty, is trusted beside the system's authorities.
    explicit QtHttpClient(const std::string& trustedCertificate);
    ~QtHttpClient();

    /// Nothing may be sent before.
    bool isReady() const { return _manager != nullptr; }
    Signal<>& readySignal() { return _readySignal; }

    /// The replies belong to this client.
    QNetworkReply* get(const QUrl& url);
    QNetworkReply* postForm(const QUrl& url, const QByteArray& form);

private:
    QNetworkRequest requestFor(const QUrl& url) const;

    QSslConfiguration _tls;
    std::unique_ptr<QThread> _tlsLoader;
    std::unique_ptr<QNetworkAccessManager> _manager;
    Signal<> _readySignal;
};

} // namespace brelvan

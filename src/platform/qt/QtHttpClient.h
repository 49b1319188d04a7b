#pragma once

#include "platform/core/Signal.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QThread>
#include <optional>
#include <string>

namespace brelvan {

/// Sends HTTP requests with certificates and host names verified, and no redirect from HTTPS to HTTP.
///
/// No frame should wait for the TLS library and the authorities, so a thread loads them, and touches nothing else.
///
/// Given an authority of our own, Qt stops looking up the system's on demand, and reading them all costs a tenth of a
/// second and megabytes. So such a client begins with its own alone, and has a `successor` for when that is not enough.
class QtHttpClient {
public:
    /// The PEM file, unless its path is empty, is trusted beside the system's authorities.
    explicit QtHttpClient(const std::string& trustedCertificate);
    ~QtHttpClient();

    /// The client that trusts all authorities, made by the first call; null when this one already does.
    QtHttpClient* successor();
    /// Where new requests go: to the successor once there is one.
    QtHttpClient& latest() { return _successor ? *_successor : *this; }

    /// Nothing may be sent before.
    bool isReady() const { return _manager != nullptr; }
    Signal<>& readySignal() { return _readySignal; }

    /// The replies belong to this client.
    QNetworkReply* get(const QUrl& url);
    QNetworkReply* postForm(const QUrl& url, const QByteArray& form);

private:
    enum class Trust { System, Own, Both };

    QtHttpClient(QString trustedCertificate, Trust trust);

    void loadTls();
    QNetworkRequest requestFor(const QUrl& url) const;

    QString _trustedCertificate;
    Trust _trust;
    std::unique_ptr<QtHttpClient> _successor;
    /// Even making an empty one loads the library.
    std::optional<QSslConfiguration> _tls;
    std::unique_ptr<QThread> _tlsLoader;
    std::unique_ptr<QNetworkAccessManager> _manager;
    Signal<> _readySignal;
};

} // namespace brelvan

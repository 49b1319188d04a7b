#include "platform/qt/QtHttpClient.h"

#include <QFile>
#include <QSslCertificate>

namespace brelvan {

namespace {

constexpr int MAX_REDIRECTS = 10;

QSslConfiguration loadTls(const QString& trustedCertificate) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QFile file(trustedCertificate);
    // Given any authority, Qt stops looking up the system's on demand, so they have to be listed too.
    if (!trustedCertificate.isEmpty() && file.open(QIODevice::ReadOnly))
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + QSslCertificate::fromData(file.readAll()));
    return tls;
}

} // namespace

QtHttpClient::QtHttpClient(const std::string& trustedCertificate)
    : _tlsLoader(QThread::create([this, path = QString::fromStdString(trustedCertificate)] { _tls = loadTls(path); })) {
    QObject::connect(_tlsLoader.get(), &QThread::finished, _tlsLoader.get(), [this] {
        _manager = std::make_unique<QNetworkAccessManager>();
        _readySignal.dispatch();
    });
    _tlsLoader->start();
}

QtHttpClient::~QtHttpClient() {
    _tlsLoader->wait();
}

QNetworkReply* QtHttpClient::get(const QUrl& url) {
    return _manager->get(requestFor(url));
}

QNetworkReply* QtHttpClient::postForm(const QUrl& url, const QByteArray& form) {
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return _manager->post(request, form);
}

QNetworkRequest QtHttpClient::requestFor(const QUrl& url) const {
    QNetworkRequest request(url);
    request.setSslConfiguration(_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    return request;
}

} // namespace brelvan

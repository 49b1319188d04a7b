/*
 * Sends requests through a network manager that exists once a background thread has filled the TLS
 * settings. The constructor schedules that thread after a short delay; when it finishes, the
 * manager is made and the ready signal goes out. So a non-null manager also means that `_tls` is
 * set, which `requestFor` relies on.
 */
#include "platform/qt/QtHttpClient.h"

#include <QFile>
#include <QSslCertificate>
#include <QTimer>

namespace brelvan {

namespace {

constexpr int MAX_REDIRECTS = 10;
/// Loading libraries slows the other threads down too, so it lets the first frame go ahead.
constexpr int TLS_LOAD_DELAY_MS = 100;

} // namespace

QtHttpClient::QtHttpClient(const std::string& trustedCertificate)
    : QtHttpClient(QString::fromStdString(trustedCertificate),
                   trustedCertificate.empty() ? Trust::System : Trust::Own) {}

QtHttpClient::QtHttpClient(QString trustedCertificate, Trust trust)
    : _trustedCertificate(std::move(trustedCertificate)), _trust(trust),
      _tlsLoader(QThread::create([this] { loadTls(); })) {
    // The context object lives in the thread that made this client, so the handler runs there and
    // not in the loader. The manager has to be made in the thread that uses it.
    QObject::connect(_tlsLoader.get(), &QThread::finished, _tlsLoader.get(), [this] {
        _manager = std::make_unique<QNetworkAccessManager>();
        _readySignal.dispatch();
    });
    // With the loader as its context the timer dies with it, and cannot fire into a client already
    // gone.
    QTimer::singleShot(TLS_LOAD_DELAY_MS, _tlsLoader.get(), [this] { _tlsLoader->start(); });
}

QtHttpClient::~QtHttpClient() {
    // The loader writes to a member of this object, so it must end before the members go. If it
    // was never started, this returns at once.
    _tlsLoader->wait();
}

QtHttpClient* QtHttpClient::successor() {
    // Only a client with `Trust::Own` gets a successor, and that one has `Trust::Both`, so the
    // chain is at most two long.
    if (_trust == Trust::Own && !_successor)
        _successor.reset(new QtHttpClient(_trustedCertificate, Trust::Both));
    return _successor.get();
}

QNetworkReply* QtHttpClient::get(const QUrl& url) {
    return _manager->get(requestFor(url));
}

QNetworkReply* QtHttpClient::postForm(const QUrl& url, const QByteArray& form) {
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return _manager->post(request, form);
}

void QtHttpClient::loadTls() {
    _tls = QSslConfiguration::defaultConfiguration();
    _tls->setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (QFile file(_trustedCertificate); _trust != Trust::System && file.open(QIODevice::ReadOnly))
        _tls->setCaCertificates(QSslCertificate::fromData(file.readAll()));
    // The call above replaces the set of authorities; this one adds the system's to it.
    if (_trust == Trust::Both)
        _tls->addCaCertificates(QSslConfiguration::systemCaCertificates());
}

QNetworkRequest QtHttpClient::requestFor(const QUrl& url) const {
    QNetworkRequest request(url);
    request.setSslConfiguration(*_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    return request;
}

} // namespace brelvan

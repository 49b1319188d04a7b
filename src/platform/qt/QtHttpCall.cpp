/*
 * Carries one request from sending to a single call of `_done`. `sendThrough` picks a client and
 * waits until it is ready, `start` sends, `read` gathers the body as it arrives, and `complete`
 * judges the outcome. A failed handshake may send the request once more through the client's
 * successor. Success, failure, timeout and an oversized reply meet in `finish`, which drops the
 * reply and its connections before it reports.
 */
#include "platform/qt/QtHttpCall.h"

#include "platform/core/Strings.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/WebAddress.h"

#include <QMetaEnum>

namespace brelvan {

namespace {

constexpr int FIRST_UNSUCCESSFUL_STATUS = 300;
constexpr const char* TOO_BIG = "The reply is too big";

QByteArray formOf(const HttpRequest& request) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : request.variables)
        fields.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    return QByteArray::fromStdString(join(fields, "&"));
}

// Appends to a query that the address already has: "a=1" with the form "b=2" becomes "a=1&b=2". An
// empty form leaves the address as it is.
QUrl withQuery(QUrl url, const QByteArray& form) {
    if (!form.isEmpty()) {
        const QString query = url.query(QUrl::FullyEncoded);
        url.setQuery((query.isEmpty() ? query : query + '&') + QString::fromLatin1(form));
    }
    return url;
}

/// Empty after a success. Qt's own descriptions quote the address.
std::string failureOf(const QNetworkReply& reply) {
    // Without a response the attribute is missing and reads as 0, so the network error decides.
    // The status is looked at first because Qt reports an error for one like 404 as well, and the
    // number says more.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= FIRST_UNSUCCESSFUL_STATUS)
        return "HTTP status " + std::to_string(status);
    if (reply.error() != QNetworkReply::NoError)
        return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    return {};
}

} // namespace

QtHttpCall::QtHttpCall(QtHttpClient& client, HttpRequest request, std::function<void(const HttpReply&)> done)
    : _request(std::move(request)), _done(std::move(done)) {
    _subscriptions.add(_timeout.tickSignal(), [this] { finish({.error = "The request timed out"}); });
    _subscriptions.add(_startTimer.tickSignal(), this, &QtHttpCall::start);
    // Started once and not by `sendThrough`, so the limit covers the wait for the client and a
    // second attempt too.
    _timeout.start();
    sendThrough(client);
}

QtHttpCall::~QtHttpCall() {
    dropReply();
}

void QtHttpCall::sendThrough(QtHttpClient& client) {
    dropReply();
    _client = &client;
    // Even a ready client is used through the timer, so that a bad address is not reported from
    // inside the constructor.
    if (client.isReady())
        _startTimer.restart();
    else
        _subscriptions.add(client.readySignal(), this, &QtHttpCall::start);
}

void QtHttpCall::start() {
    const auto url = webAddress(_request.url);
    if (!url) {
        finish({.error = "Not an http or https address"});
        return;
    }
    const QByteArray form = formOf(_request);
    const bool isPost = _request.method == HttpRequest::Method::Post;
    _reply = isPost ? _client->postForm(*url, form) : _client->get(withQuery(*url, form));
    QObject::connect(_reply, &QNetworkReply::finished, &_listener, [this] { complete(); });
    QObject::connect(_reply, &QNetworkReply::redirected, &_listener, [this] { _isRedirected = true; });
    QObject::connect(_reply, &QNetworkReply::readyRead, &_listener, [this] {
        if (!read())
            finish({.error = TOO_BIG});
    });
}

bool QtHttpCall::read() {
    // In pieces, since a small compressed reply can unpack to any size.
    constexpr qint64 PIECE_SIZE = 64 * 1024;
    // Tested before each piece, so the body can pass the 8 MiB limit by at most one piece of 64
    // KiB before the call gives up.
    while (_body.size() <= MAX_REPLY_SIZE) {
        const QByteArray piece = _reply->read(PIECE_SIZE);
        if (piece.isEmpty())
            return true;
        _body.append(piece.constData(), piece.size());
    }
    return false;
}

bool QtHttpCall::deservesMoreTrust() const {
    // After a redirect the first server has already received the form, and sending it again could
    // repeat its effect. A POST refused at its first handshake was never sent.
    const bool isPosted = _isRedirected && _request.method == HttpRequest::Method::Post;
    return _reply->error() == QNetworkReply::SslHandshakeFailedError && !isPosted;
}

void QtHttpCall::complete() {
    // The successor of a client that trusts everything is null, which ends the retries and lets
    // the handshake error be reported.
    if (deservesMoreTrust() && _client->successor())
        sendThrough(*_client->successor());
    else if (std::string failure = failureOf(*_reply); !failure.empty())
        finish({.error = std::move(failure)});
    else if (!read())
        finish({.error = TOO_BIG});
    else
        finish({.isOk = true, .body = std::move(_body)});
}

void QtHttpCall::finish(const HttpReply& reply) {
    // Whatever could call `finish` again is shut off first, as `_done` is good for one call.
    _subscriptions.clear();
    _timeout.stop();
    dropReply();
    _body = std::string();
    // The callback is moved out and called last, so it outlives its own call even if it frees this
    // object.
    std::exchange(_done, nullptr)(reply);
}

void QtHttpCall::dropReply() {
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        reply->disconnect(&_listener);
        // Freeing the reply aborts it, which Qt does not bear from inside the reply's own signals.
        reply->deleteLater();
    }
}

} // namespace brelvan

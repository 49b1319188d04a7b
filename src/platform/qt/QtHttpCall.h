#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"
#include "platform/device/Network.h"

#include <QNetworkReply>
#include <QPointer>

namespace brelvan {

class QtHttpClient;

/// One request, with a limit on its time and on the size of its reply.
class QtHttpCall : public HttpCall {
public:
    static constexpr Milliseconds TIMEOUT = 30'000;
    static constexpr std::size_t MAX_REPLY_SIZE = 8 << 20;

    QtHttpCall(QtHttpClient& client, HttpRequest request, std::function<void(const HttpReply&)> done);
    ~QtHttpCall() override;

private:
    void sendThrough(QtHttpClient& client);
    void start();
    /// False when the reply has grown too big.
    bool read();
    /// Whether the server may only have been refused for want of the right authority, and asking again is harmless.
    bool deservesMoreTrust() const;
    void complete();
    void finish(const HttpReply& reply);
    void dropReply();

    QtHttpClient* _client = nullptr;
    HttpRequest _request;
    std::function<void(const HttpReply&)> _done;
    QPointer<QNetworkReply> _reply;
    /// What the reply's signals are connected to.
    QObject _listener;
    std::string _body;
    bool _isRedirected = false;
    Timer _startTimer{0, Timer::ONCE};
    Timer _timeout{TIMEOUT, Timer::ONCE};
    Subscriptions _subscriptions;
};

} // namespace brelvan

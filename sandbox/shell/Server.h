#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/shell/Certificate.h"

#include <QElapsedTimer>
#include <QSslServer>
#include <QTimer>

namespace brelvan::sandbox {

/// A sandbox on the network and in real time: the game on its fixed port, HTTPS and HTTP on free ones. It runs in
/// Qt's event loop. What fails throws `std::runtime_error` with one line for the user.
class Server {
public:
    /// Listens on `settings.host`, which must be a loopback address. The web addresses in `settings` are not read.
    explicit Server(Settings settings);
    ~Server();

    Sandbox& sandbox() { return *_sandbox; }

    /// Writes the client's configuration, whole and at once, after the certificate that it names: `FILE.pem`.
    void writeConfig(const QString& file) const;

private:
    class Client;

    void acceptPlayers();
    void acceptWebRequests(QTcpServer& listener);
    /// Brings the sandbox's clock up to now, lets `event` happen and sets the alarm for whatever is due next.
    void inRealTime(const std::function<void()>& event);

    Certificate _certificate;
    std::unique_ptr<Sandbox> _sandbox;
    QTcpServer _game;
    QTcpServer _http;
    QSslServer _https;
    std::map<QTcpSocket*, std::unique_ptr<Client>> _clients;
    QElapsedTimer _clock;
    Duration _passed{0};
    QTimer _alarm;
};

} // namespace brelvan::sandbox

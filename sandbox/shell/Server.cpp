/*
 * Puts a sandbox on loopback sockets and runs it in real time. The constructor opens the game
 * port, makes the certificate and opens both web listeners before it builds the sandbox, whose
 * settings must already hold the web addresses. Each game socket gets a Client that carries bytes
 * between it and a session. Reads, disconnects and alarms pass through inRealTime, which keeps the
 * sandbox's clock in step with the real one; web requests go straight to the sandbox.
 */
#include "sandbox/shell/Server.h"

#include "sandbox/shell/Art.h"
#include "sandbox/shell/Http.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSslKey>
#include <QTcpSocket>
#include <stdexcept>

namespace brelvan::sandbox {

namespace {

constexpr quint16 ANY_FREE_PORT = 0;
/// A client that has left this much unread is taken for dead.
constexpr qint64 LONGEST_BACKLOG = 8 * 1024 * 1024;

/// Gives the "host:port" it listens on.
std::string listen(QTcpServer& listener, const std::string& host, quint16 port) {
    if (!listener.listen(QHostAddress(QString::fromStdString(host)), port))
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 listener.errorString().toStdString());
    return host + ":" + std::to_string(listener.serverPort());
}

// QSaveFile collects the text in a temporary file, and only commit puts it in place, so a failure
// at any step of the chain leaves an existing file as it was. Permissions are narrowed to the
// owner before any text is written.
void writeWhole(const QString& path, const std::string& text) {
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(QByteArray::fromStdString(text)) >= 0 && file.commit();
    if (!isWritten)
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

class Server::Client final : public Connection {
public:
    Client(Sandbox& sandbox, QTcpSocket* socket) : _socket(socket), _session(sandbox.connect(*this)) {}
    ~Client() override { _socket->deleteLater(); }

    void read() { _session->receive(_socket->readAll().toStdString()); }

    void send(std::string_view bytes) override {
        // abort drops the unsent bytes and leaves the connected state at once, so the check below
        // then skips the write. The client itself goes later, through the queued disconnected
        // signal.
        if (_socket->bytesToWrite() > LONGEST_BACKLOG)
            _socket->abort();
        if (_socket->state() == QTcpSocket::ConnectedState)
            _socket->write(bytes.data(), std::ssize(bytes));
    }

    void close() override { _socket->disconnectFromHost(); }

private:
    // Declared before the session, so that it is set when sandbox.connect is handed this
    // connection.
    QTcpSocket* _socket;
    std::unique_ptr<Session> _session;
};

Server::Server(Settings settings) {
    const QHostAddress address(QString::fromStdString(settings.host));
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !address.isLoopback())
        throw std::runtime_error("the host must be a loopback address, 127.x.y.z");
    settings.host = address.toString().toStdString();

    listen(_game, settings.host, GAME_PORT);
    _certificate = Certificate::makeFor(settings.host);
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(_certificate.certificate)));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(_certificate.privateKey), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    _https.setSslConfiguration(tls);
    settings.webSecure = "https://" + listen(_https, settings.host, ANY_FREE_PORT);
    settings.webPlain = "http://" + listen(_http, settings.host, ANY_FREE_PORT);
    _sandbox = std::make_unique<Sandbox>(settings, paintDrawing);

    _clock.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { inRealTime([] {}); });
    QObject::connect(&_game, &QTcpServer::pendingConnectionAvailable, [this] { acceptPlayers(); });
    QObject::connect(&_http, &QTcpServer::pendingConnectionAvailable, [this] { acceptWebRequests(_http); });
    QObject::connect(&_https, &QTcpServer::pendingConnectionAvailable, [this] { acceptWebRequests(_https); });
}

// Defaulted here, where Client is complete, as the map of unique pointers needs. Members go in
// reverse order: first the alarm, whose end breaks the socket connections that use it as context,
// then the clients with their sessions, and only later the listeners and the sandbox.
Server::~Server() = default;

void Server::writeConfig(const QString& file) const {
    const QString certificateFile = QFileInfo(file).absoluteFilePath() + ".pem";
    writeWhole(certificateFile, _certificate.certificate);
    writeWhole(file, _sandbox->clientConfig(certificateFile.toStdString()));
}

void Server::acceptPlayers() {
    while (QTcpSocket* socket = _game.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        Client* client = (_clients[socket] = std::make_unique<Client>(*_sandbox, socket)).get();
        QObject::connect(socket, &QTcpSocket::readyRead, &_alarm,
                         [this, client] { inRealTime([client] { client->read(); }); });
        // Queued, because a socket can report its end from inside a send or a close that the session is making.
        QObject::connect(
            socket, &QTcpSocket::disconnected, &_alarm, [this, socket] { inRealTime([&] { _clients.erase(socket); }); },
            Qt::QueuedConnection);
    }
}

void Server::acceptWebRequests(QTcpServer& listener) {
    while (QTcpSocket* socket = listener.nextPendingConnection())
        serveHttp(socket,
                  [this](std::string_view target, std::string_view body) { return _sandbox->request(target, body); });
}

void Server::inRealTime(const std::function<void()>& event) {
    // If 1000 ms had passed at the last call and the clock now shows 1250, the sandbox advances by
    // 250 before the event, which thus sees the current time. The wait is asked for afterwards,
    // since the event may change what is due; starting the alarm again replaces its earlier wait.
    const Duration now(_clock.elapsed());
    _sandbox->advance(now - std::exchange(_passed, now));
    event();
    if (const std::optional<Duration> wait = _sandbox->untilNextTask())
        _alarm.start(*wait);
}

} // namespace brelvan::sandbox

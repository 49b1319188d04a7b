/*
 * Runs a small HTTP or HTTPS server on the loopback address for tests of real networking. Incoming
 * bytes are appended to received, an answer is picked by the request's path, and the connection is
 * closed after it. It works from Qt signals, so the event loop must run for anything to be served.
 * The handlers capture this, so an instance must stay where it was built.
 */
#pragma once

#include "sandbox/shell/Certificate.h"

#include <QSslKey>
#include <QSslServer>
#include <map>
#include <memory>

namespace brelvan {

// The length is counted in bytes from the body, and "Connection: close" matches serve, which hangs
// up after each answer.
inline std::string response(const std::string& head, const std::string& body = {}) {
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

/// Gives every request the same answer, unless its path has one of its own; none while that is empty.
class CannedServer {
public:
    explicit CannedServer(const sandbox::Certificate* certificate = nullptr)
        : _scheme(certificate ? "https" : "http"),
          _server(certificate ? secureServer(*certificate) : std::make_unique<QTcpServer>()) {
        // Without a port given, the system picks a free one, which url then reads back.
        _server->listen(QHostAddress::LocalHost);
        QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable,
                         [this] { serve(*_server->nextPendingConnection()); });
    }

    std::string url(const std::string& path = "/") const {
        return _scheme + "://127.0.0.1:" + std::to_string(_server->serverPort()) + path;
    }

    std::string answer = response("200 OK", "fine");
    std::map<std::string, std::string> answerByPath;
    std::string received;

private:
    static std::unique_ptr<QTcpServer> secureServer(const sandbox::Certificate& certificate) {
        const QByteArray pem = QByteArray::fromStdString(certificate.privateKey);
        const QSslKey key(pem, QSsl::Ec);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(certificate.certificate)));
        // The PEM text is tried as an elliptic curve key first; a null key means it is not one,
        // and it is read as RSA.
        tls.setPrivateKey(key.isNull() ? QSslKey(pem, QSsl::Rsa) : key);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        return server;
    }

    const std::string& answerTo(const std::string& request) const {
        for (const auto& [path, own] : answerByPath) {
            // The space after the path ends the match, so "/a" does not answer for "/ab". A query
            // string is part of the path here.
            if (request.starts_with("GET " + path + " "))
                return own;
        }
        return answer;
    }

    void serve(QTcpSocket& peer) {
        QObject::connect(&peer, &QTcpSocket::readyRead, [this, &peer] {
            const std::string bytes = peer.readAll().toStdString();
            received += bytes;
            // A POST that has ended with the blank line so far has sent only its head; the answer
            // waits for the bytes of the body.
            if (answer.empty() || (received.starts_with("POST") && received.ends_with("\r\n\r\n")))
                return;
            peer.write(QByteArray::fromStdString(answerTo(bytes)));
            // Closes only after the pending bytes are written, so the answer is not cut off.
            peer.disconnectFromHost();
        });
    }

    std::string _scheme;
    std::unique_ptr<QTcpServer> _server;
};

} // namespace brelvan

/*
 * Serves a single HTTP request on a socket and closes the connection after the reply. Each arrival
 * of data has `answer` parse what has been received from the beginning; it yields nothing until
 * the head and the announced body are there.
 */
#include "sandbox/shell/Http.h"

#include <QTcpSocket>

namespace brelvan::sandbox {

namespace {

constexpr qsizetype LONGEST_REQUEST = 256 * 1024;
constexpr int BAD_REQUEST = 400;
constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";
constexpr QByteArrayView LENGTH_HEADER = "content-length:";

qsizetype bodyLength(const QByteArrayList& headLines) {
    for (const QByteArray& line : headLines) {
        // Header names ignore case; a length that is not a number becomes 0.
        if (line.toLower().startsWith(LENGTH_HEADER))
            return line.mid(LENGTH_HEADER.size()).trimmed().toUInt();
    }
    return 0;
}

/// Nothing while the request is incomplete.
std::optional<WebReply> answer(const QByteArray& received, const WebHandler& handler) {
    const WebReply refusal{.body = "Bad request", .status = BAD_REQUEST};
    if (received.size() > LONGEST_REQUEST)
        return refusal;
    const qsizetype headSize = received.indexOf(END_OF_HEAD);
    if (headSize < 0)
        return std::nullopt;

    const QByteArrayList lines = received.left(headSize).split('\n');
    const QByteArrayList words = lines.front().split(' ');
    if (words.size() != 3 || (words[0] != "GET" && words[0] != "POST"))
        return refusal;
    const QByteArray body = received.mid(headSize + END_OF_HEAD.size());
    const qsizetype length = bodyLength(lines);
    if (body.size() < length)
        return std::nullopt;
    // Bytes beyond the announced length are dropped.
    return handler(words[1].toStdString(), body.left(length).toStdString());
}

QByteArray serialised(const WebReply& reply) {
    return QByteArray::fromStdString(
        "HTTP/1.1 " + std::to_string(reply.status) + " \r\nContent-Type: " + reply.contentType +
        "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
}

} // namespace

void serveHttp(QTcpSocket* socket, WebHandler handler) {
    const auto read = [socket, handler = std::move(handler)] {
        // Data arriving after the reply, while the socket is closing, must not be answered again.
        if (socket->state() != QTcpSocket::ConnectedState)
            return;
        // Peeking leaves the bytes in place for the next try. The one byte over the limit is what
        // lets `answer` see that a request is too long.
        if (const std::optional<WebReply> reply = answer(socket->peek(LONGEST_REQUEST + 1), handler)) {
            socket->readAll();
            socket->write(serialised(*reply));
            socket->disconnectFromHost();
        }
    };
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
    // Bytes that came before `readyRead` was connected would otherwise wait for more to arrive.
    read();
}

} // namespace brelvan::sandbox

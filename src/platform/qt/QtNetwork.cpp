/*
 * Each call makes a new object that the caller owns; requests go through the one HTTP client,
 * while both kinds of socket are given the same owner object.
 */
#include "platform/qt/QtNetwork.h"

#include "platform/qt/QtHttpCall.h"
#include "platform/qt/QtTextSocket.h"

namespace brelvan {

std::unique_ptr<HttpCall> QtNetwork::load(const HttpRequest& request, std::function<void(const HttpReply&)> done) {
    return std::make_unique<QtHttpCall>(_httpClient.latest(), request, std::move(done));
}

std::unique_ptr<TextSocket> QtNetwork::createTextSocket() {
    return std::make_unique<QtTextSocket>(_socketOwner);
}

std::unique_ptr<TcpClient> QtNetwork::createTcpClient() {
    return std::make_unique<QtConnection>(_socketOwner);
}

} // namespace brelvan

#pragma once

#include "sandbox/web/WebSite.h"

class QTcpSocket;

namespace brelvan::sandbox {

using WebHandler = std::function<WebReply(std::string_view target, std::string_view body)>;

/// Answers the one HTTP request that arrives on the socket, then closes and deletes the socket.
void serveHttp(QTcpSocket* socket, WebHandler handler);

} // namespace brelvan::sandbox

/*
 * Plays HTTP requests and socket connections in memory, with the test acting as the server. What
 * the network makes has two ends: a handle that the program owns, and a shared record that stays
 * in the network's lists for the test. The handle writes state and sent bytes into the record, and
 * the record's methods call back into the program before they return. A connection must go through
 * `connect` before `accept` or `refuse`, and through `accept` before `deliver` or `drop`.
 */
#include "support/FakeNetwork.h"

#include "platform/core/Strings.h"

#include <stdexcept>

namespace brelvan {

namespace {

using State = FakeConnection::State;

class FakeCall : public HttpCall {
public:
    explicit FakeCall(std::shared_ptr<FakeRequest> request) : _request(std::move(request)) {}
    // Freeing the call drops the callback, so a later `respond` or `fail` finds nothing to run.
    // The record itself stays in `requests`.
    ~FakeCall() override { _request->abandon(); }

private:
    std::shared_ptr<FakeRequest> _request;
};

/// The program's end of a FakeConnection.
template <typename Interface>
class ClientEnd : public Interface {
public:
    explicit ClientEnd(std::shared_ptr<FakeConnection> connection) : _connection(std::move(connection)) {}
    // `Freed` matches no state that `change` expects, so `accept`, `refuse`, `deliver` and `drop`
    // throw before they use `_socket`, which no longer points to a living object.
    ~ClientEnd() override { _connection->state = State::Freed; }

    void connect(const std::string& host, int port) override {
        _connection->state = State::Connecting;
        _connection->host = host;
        _connection->port = port;
        ++_connection->connectCount;
    }

    void close() override { _connection->state = State::Closed; }
    bool isConnected() const override { return _connection->state == State::Connected; }

protected:
    // Bytes handed over before `accept` or after a close are dropped without an error, so they
    // never show up in `sent`.
    void record(std::string_view bytes) {
        if (isConnected())
            _connection->sent.emplace_back(bytes);
    }

private:
    std::shared_ptr<FakeConnection> _connection;
};

struct FakeTextSocket : ClientEnd<TextSocket> {
    using ClientEnd::ClientEnd;
    void send(std::string_view message) override { record(message); }
};

struct FakeTcpClient : ClientEnd<TcpClient> {
    using ClientEnd::ClientEnd;
    void write(std::string_view bytes) override { record(bytes); }
};

FakeConnection& newest(const std::vector<std::shared_ptr<FakeConnection>>& connections) {
    if (connections.empty())
        throw std::logic_error("The program has made no such connection");
    return *connections.back();
}

} // namespace

std::string FakeRequest::variable(std::string_view name) const {
    // With duplicate keys the first one wins.
    for (const auto& [key, value] : variables) {
        if (key == name)
            return value;
    }
    return {};
}

void FakeRequest::respond(std::string body) {
    finish({.isOk = true, .body = std::move(body)});
}

void FakeRequest::fail(std::string error) {
    finish({.error = std::move(error)});
}

void FakeRequest::finish(const HttpReply& reply) {
    // `_done` is emptied before the call. The request is thus no longer pending while the callback
    // runs, the callback may free its own FakeCall without destroying the function being run, and
    // a second answer does nothing.
    if (const auto done = std::exchange(_done, nullptr))
        done(reply);
}

void FakeConnection::accept() {
    // The state changes before the signal goes out, so a handler can send at once and have it
    // recorded.
    change(State::Connecting, State::Connected);
    if (_socket)
        _socket->connectSignal.dispatch();
}

void FakeConnection::refuse(const std::string& error) {
    // Closed before the signal, so a handler that connects again leaves the state at Connecting.
    change(State::Connecting, State::Closed);
    if (_socket)
        _socket->errorSignal.dispatch(error);
}

void FakeConnection::deliver(const std::string& message) {
    // Changes nothing; it only checks that the connection is open.
    change(State::Connected, State::Connected);
    if (_socket)
        _socket->dataSignal.dispatch(message);
}

void FakeConnection::drop() {
    change(State::Connected, State::Closed);
    if (_socket)
        _socket->closeSignal.dispatch();
}

void FakeConnection::change(State from, State to) {
    if (state != from)
        throw std::logic_error(from == State::Connecting ? "No connect is under way" : "The connection is not open");
    state = to;
}

std::unique_ptr<HttpCall> FakeNetwork::load(const HttpRequest& request, std::function<void(const HttpReply&)> done) {
    // The list and the call share one record, which therefore outlives the call.
    return std::make_unique<FakeCall>(requests.emplace_back(std::make_shared<FakeRequest>(request, std::move(done))));
}

std::unique_ptr<TextSocket> FakeNetwork::createTextSocket() {
    auto client = std::make_unique<FakeTextSocket>(sockets.emplace_back(std::make_shared<FakeConnection>()));
    // `socket()` is the record appended one line above. It gets a plain pointer, as the program
    // owns the client.
    socket()._socket = client.get();
    return client;
}

std::unique_ptr<TcpClient> FakeNetwork::createTcpClient() {
    return std::make_unique<FakeTcpClient>(tcpClients.emplace_back(std::make_shared<FakeConnection>()));
}

std::vector<FakeRequest*> FakeNetwork::pending(std::string_view urlPart) const {
    std::vector<FakeRequest*> found;
    for (const auto& request : requests) {
        if (request->isPending() && contains(request->url, urlPart))
            found.push_back(request.get());
    }
    return found;
}

FakeRequest& FakeNetwork::request(std::string_view urlPart) const {
    const auto found = pending(urlPart);
    if (found.empty())
        throw std::logic_error("No request is pending for \"" + std::string(urlPart) + "\"");
    return *found.front();
}

FakeConnection& FakeNetwork::socket() const {
    return newest(sockets);
}

FakeConnection& FakeNetwork::tcpClient() const {
    return newest(tcpClients);
}

} // namespace brelvan

#pragma once

#include "sandbox/Connection.h"

#include <string>

namespace brelvan::sandbox {

class Request;
class Table;
struct Casino;
struct Gift;
struct Player;

/// The server's end of one game connection: reads the client's bytes and carries out its requests. Destroy it when
/// the client has gone; the player then leaves their table.
class Session {
public:
    Session(Casino& casino, Connection& connection) : _casino(casino), _connection(connection) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { logOut(); }

    /// Takes the stream in pieces of any size. Bytes that are no message close the connection.
    void receive(std::string_view bytes);

private:
    void handle(const Request& request);
    void handleAnywhere(const Request& request);
    void handleAtTable(const Request& request);
    void hangUp();

    void logIn(const Request& request);
    void logOut();
    void sendWelcome() const;

    void joinTable(const Request& request);
    void createRoom(const Request& request);
    void enter(Table& table);
    void leaveTable();
    void sendTableContent(const Request& request) const;

    void sendProfile(const Request& request) const;
    void handleBuddy(const Request& request);
    void offerGift(const Request& request);
    void deliverGift();

    Casino& _casino;
    Connection& _connection;
    std::string _unfinishedMessage;
    bool _isClosed = false;

    Player* _player = nullptr;
    Table* _table = nullptr;
    /// What the player has picked and has yet to confirm, and for whom.
    const Gift* _gift = nullptr;
    Player* _giftReceiver = nullptr;
};

} // namespace brelvan::sandbox

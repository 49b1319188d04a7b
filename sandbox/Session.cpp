/*
 * Turns one client's byte stream into actions on the casino and sends the scrambled answers back.
 * receive cuts the stream into messages, and handle passes each on according to state: a login at
 * any time, general requests once a player is signed in, table requests once a table is entered.
 * _table is set only while _player is, so leaving the table comes before signing out. The casino's
 * session map lets a new login find and end the player's earlier session.
 */
#include "sandbox/Session.h"

#include "sandbox/casino/Buddies.h"
#include "sandbox/casino/Casino.h"
#include "sandbox/casino/Gifts.h"
#include "sandbox/wire/Request.h"

#include <algorithm>
#include <utility>

namespace brelvan::sandbox {

namespace {

constexpr std::string_view LOG_IN = "1";
constexpr std::string_view LIST_TABLES = "3";
constexpr std::string_view SIT = "4";
constexpr std::string_view JOIN = "5";
constexpr std::string_view DESCRIBE_TABLE = "6";
constexpr std::string_view STAND_UP = "7";
constexpr std::string_view GO_TO_LOBBY = "9";
constexpr std::string_view CHAT = "15";
constexpr std::string_view TABLE_CONTENT = "17x";
constexpr std::string_view PLAY_NOW = "47";
constexpr std::string_view CREATE_ROOM = "54";
constexpr std::string_view PROFILE = "56";
constexpr std::string_view REFRESH_USER = "58";
constexpr std::string_view BUDDY = "59";
constexpr std::string_view ACHIEVEMENTS = "61";
constexpr std::string_view AUTO_MUCK = "62";
constexpr std::string_view HIDE_CARDS = "63";
constexpr std::string_view GIFT = "65";
constexpr std::string_view SIT_OUT = "66";
constexpr std::pair<std::string_view, Move> MOVES[] = {
    {"10", Move::Fold}, {"11", Move::Raise}, {"12", Move::Call}, {"13", Move::Check}, {"14", Move::AllIn}};

// The values travel in a gift message's first field as 0, 1 and 2, so their order is part of the
// protocol.
enum GiftStep { GIFT_OFFERED, GIFT_CONFIRMED, GIFT_SHOWN };

constexpr std::string_view JOIN_REFUSED = "NG";
constexpr int NOTICE_ENDS_CLIENT = 1;
constexpr std::size_t LONGEST_MESSAGE = 16 * 1024;
constexpr Duration GRATITUDE_TIME{3000};

} // namespace

// A message may be spread over several calls, so its unfinished part stays in _unfinishedMessage.
// If "ab" arrives and then "c", a zero byte and "d", the one message "abc" is taken up and "d" is
// kept. Zero bytes with nothing before them are skipped.
void Session::receive(std::string_view bytes) {
    for (const char byte : bytes) {
        // Checked for every byte, because a bad message in the middle of the batch hangs up.
        if (_isClosed)
            return;
        if (byte != '\0') {
            _unfinishedMessage += byte;
            if (_unfinishedMessage.size() > LONGEST_MESSAGE)
                hangUp();
        } else if (!_unfinishedMessage.empty()) {
            const std::optional<std::string> text = _casino.scrambler.unscramble(std::exchange(_unfinishedMessage, {}));
            if (text && text->ends_with(FIELD_END))
                handle(Request(*text));
            else
                hangUp();
        }
    }
}

void Session::handle(const Request& request) {
    if (request.code() == LOG_IN)
        return logIn(request);
    if (_player)
        handleAnywhere(request);
    // _table is looked at after handleAnywhere, which may have just set or cleared it. The two
    // share no codes, so a request is acted on by one of them at most.
    if (_table)
        handleAtTable(request);
}

void Session::handleAnywhere(const Request& request) {
    const std::string& code = request.code();
    if (code == LIST_TABLES) {
        _player->send(Message(reply::CLEAR_TABLES));
        _player->send(_casino.lobby.list(request.text(1)));
    } else if (code == GO_TO_LOBBY && request.text(1).empty()) {
        leaveTable();
        // Nothing but the answer to a login takes the client from a table to the lobby.
        sendWelcome();
    } else if (code == TABLE_CONTENT) {
        sendTableContent(request);
    } else if (code == JOIN) {
        joinTable(request);
    } else if (code == PLAY_NOW) {
        enter(_casino.lobby.recommend(*_player));
    } else if (code == CREATE_ROOM) {
        createRoom(request);
    } else if (code == REFRESH_USER) {
        _player->send(Message(reply::USER, _player->record()));
    } else if (code == ACHIEVEMENTS) {
        _player->send(Message(reply::ACHIEVEMENTS, _player->achievementList()));
    } else if (code == BUDDY) {
        handleBuddy(request);
    }
}

void Session::handleAtTable(const Request& request) {
    const std::string& code = request.code();
    for (const auto& [moveCode, move] : MOVES) {
        if (code == moveCode)
            return _table->act(*_player, {move, request.number(1)});
    }
    // Keeps a request that names another table, such as one left a moment ago, from acting on this
    // one.
    const bool namesThisTable = request.number(1) == _table->rules().id;
    if (code == DESCRIBE_TABLE && namesThisTable)
        _table->describeTo(*_player);
    else if (code == SIT && namesThisTable)
        _table->sit(*_player, request.number(2), request.number(3));
    else if (code == STAND_UP)
        _table->standUp(*_player);
    else if (code == SIT_OUT)
        _table->setSitsOut(*_player, request.flag(1));
    else if (code == AUTO_MUCK || code == HIDE_CARDS)
        _player->mucksLosingCards = request.flag(1);
    else if (code == CHAT && !request.text(1).empty())
        _table->chat(*_player, request.text(1));
    else if (code == PROFILE)
        sendProfile(request);
    else if (code == GIFT && request.number(1) == GIFT_OFFERED)
        offerGift(request);
    else if (code == GIFT && request.number(1) == GIFT_CONFIRMED)
        deliverGift();
}

// logOut comes first, to take the player off the table and out of the session map; _isClosed then
// makes receive drop the remaining bytes.
void Session::hangUp() {
    logOut();
    _isClosed = true;
    _connection.close();
}

void Session::logIn(const Request& request) {
    // Done before the check, so a refused login leaves the session signed out. It also removes
    // this session's own map entry, so an earlier session found below is a different one.
    logOut();
    const auto outlet = [this](const Message& message) {
        _connection.send(_casino.scrambler.scramble(message.text()) + '\0');
    };
    Player* player = _casino.roster.find(request.text(1));
    if (!player || player->isBot || player->password != request.text(2))
        return outlet(Message(reply::LOGIN_REFUSED, "", "Wrong user id or password"));

    if (const auto earlier = _casino.sessions.find(player); earlier != _casino.sessions.end()) {
        // The notice must go before hangUp, which takes away the player's outlet. hangUp also
        // erases the map entry that `earlier` points to, so the iterator must not be used after
        // it.
        player->send(Message(reply::NOTICE, "You have signed in on another device.", NOTICE_ENDS_CLIENT));
        earlier->second->hangUp();
    }
    _casino.sessions[player] = this;
    _player = player;
    _player->outlet = outlet;
    sendWelcome();
}

void Session::logOut() {
    if (!_player)
        return;
    // With the outlet gone first, nothing sent to the player while leaving the table reaches this
    // connection. leaveTable still needs _player, so that is cleared last.
    _player->outlet = nullptr;
    leaveTable();
    _casino.sessions.erase(std::exchange(_player, nullptr));
}

void Session::sendWelcome() const {
    _player->send(Message(reply::LOGGED_IN, _player->record()));
    _player->send(Message(reply::LOBBY, std::ssize(_casino.roster.players()), "Las Vegas"));
}

void Session::joinTable(const Request& request) {
    Table* table = _casino.lobby.find(request.number(1));
    const std::string password = request.text(2);
    if (table && (table->rules().password.empty() || table->rules().password == password))
        return enter(*table);
    if (table && password.empty())
        return _player->send(Message(reply::ASK_PASSWORD));

    // A refusal makes the client forget its table, which it still needs while it shows one.
    if (!_table)
        _player->send(Message(reply::JOINED, JOIN_REFUSED));
    _player->notify(table ? "That is not the room's password." : "Please choose a table from the list.");
}

void Session::createRoom(const Request& request) {
    // Makes the number fit an int while a count that is too high stays too high: anything above
    // MAX_SEATS becomes MAX_SEATS + 1, for objectionTo to judge.
    const int seatCount = static_cast<int>(std::clamp<std::int64_t>(request.number(7), 0, MAX_SEATS + 1));
    const Blinds blinds{request.number(5), request.number(6)};
    // Bots are counted as half the seats, rounded down: 5 seats give 2. A minimum buy-in below the
    // big blind is raised to it.
    const TableRules rules{.name = request.text(1),
                           .kind = TableKind::Private,
                           .seatCount = seatCount,
                           .botCount = seatCount / 2,
                           .blinds = blinds,
                           .minBuyIn = std::max(request.number(3), blinds.big),
                           .maxBuyIn = request.number(4),
                           .password = request.text(2)};
    if (const std::string objection = _casino.lobby.objectionTo(rules); !objection.empty())
        return _player->notify(objection);
    enter(_casino.lobby.open(rules));
}

void Session::enter(Table& table) {
    leaveTable();
    // The client's box starts unticked at every table, without telling us.
    _player->mucksLosingCards = false;
    _table = &table;
    _table->join(*_player);
}

void Session::leaveTable() {
    // An offer ends with the stay at the table, so deliverGift can count on _table whenever _gift
    // is set.
    _gift = nullptr;
    if (_table)
        std::exchange(_table, nullptr)->leave(*_player);
}

void Session::sendTableContent(const Request& request) const {
    const Table* table = _casino.lobby.find(request.number(1));
    if (!table)
        return;
    std::vector<std::string> users;
    for (const int index : table->seating().takenSeats()) {
        const Seat& seat = table->seating().seats[index];
        users.push_back(std::to_string(index) + ";" + seat.player->record(seat.stack));
    }
    const std::string idAndKind = join({request.text(1), table->rules().kindLetter()}, RECORD_SEPARATOR);
    _player->send(Message(reply::TABLE_CONTENT, idAndKind, join(users, "::")));
}

void Session::sendProfile(const Request& request) const {
    const std::vector<Seat>& seats = _table->seating().seats;
    const std::int64_t index = request.number(1);
    // The index is a seat number from the client, so it is checked before it is used, and an empty
    // seat gets no answer.
    if (index < 0 || index >= std::ssize(seats) || !seats[index].player)
        return;
    const Player& player = *seats[index].player;
    _player->send(
        Message(reply::PROFILE, player.record(seats[index].stack), _player->buddyIds.contains(player.id) ? 1 : 0));
}

void Session::handleBuddy(const Request& request) {
    Player* other = _casino.roster.find(request.text(2));
    if (!other)
        return;
    if (request.number(1) == BUDDY_ASK)
        askBuddy(*_player, *other, _casino.scheduler);
    else
        answerBuddy(*_player, *other, request.number(1));
}

void Session::offerGift(const Request& request) {
    _giftReceiver = _casino.roster.find(request.text(2));
    // An unknown receiver or gift also wipes an earlier offer, so a later confirmation cannot
    // deliver that one.
    _gift = _giftReceiver ? findGift(request.text(3)) : nullptr;
    if (_gift)
        _player->send(Message(reply::GIFT, GIFT_OFFERED, _player->name, _giftReceiver->name, _player->avatarUrl,
                              _giftReceiver->avatarUrl, _casino.settings.webPlain + _gift->path()));
}

void Session::deliverGift() {
    // Taking the offer out makes a second confirmation do nothing. A set _gift implies a set
    // _giftReceiver, as offerGift looks up the gift only for a known receiver.
    const Gift* gift = std::exchange(_gift, nullptr);
    if (!gift)
        return;
    Player& sender = *_player;
    Player& receiver = *_giftReceiver;
    const Seating& seating = _table->seating();
    const int from = seating.seatOf(sender);
    const int to = seating.seatOf(receiver);
    // Seats are looked up only on confirmation, since either player may have stood up after the
    // offer.
    if (from == NO_SEAT || to == NO_SEAT)
        return sender.notify("Gifts pass only between players who sit at the table.");

    receiver.giftUrl = _casino.settings.webPlain + gift->path();
    seating.broadcast(Message(reply::GIFT, GIFT_SHOWN, to, receiver.giftUrl));
    seating.log(seating.logName(from) + " sends " + (from == to ? "themselves" : seating.logName(to)) +
                " a gift: " + std::string(gift->name));
    seating.honour(from, Achievement::Generous);
    if (!receiver.isBot)
        return;
    _table->chat(receiver, "Thank you, " + sender.name + "!");
    // The one occasion on which a bot asks: at any other, the popup would come out of the blue.
    _casino.scheduler.afterPause(GRATITUDE_TIME, [&sender, &receiver, &scheduler = _casino.scheduler] {
        // The wait can outlast this session, so the task holds the players and the scheduler, not
        // `this`. The buddy list is checked when the task runs, because it may have changed in the
        // meantime.
        if (!receiver.buddyIds.contains(sender.id))
            askBuddy(receiver, sender, scheduler);
    });
}

} // namespace brelvan::sandbox

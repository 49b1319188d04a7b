/*
 * Requests the friends list with the player's id and token and turns the text reply into records
 * for the listeners. Each request lives in its own list entry together with its subscriptions, and
 * removes that entry when it is ready. Cancelling clears the entries, and with them the
 * subscriptions that would deliver a reply.
 */
#include "app/components/common/OnlineFriendsLoader.h"

#include "app/constants/MainConstants.h"
#include "app/utils/PokerUtil.h"
#include "framework/utils/FormatUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/GraphSession.h"

namespace brelvan {

namespace {

enum Field { USER_ID, NAME, PACKED_ROOM, FIELD_COUNT };

BuddieVO buddieOf(const std::vector<std::string>& fields) {
    BuddieVO buddie;
    buddie.buddieName = fields[NAME];
    // The id opens its record, so a line break after the previous ";" would otherwise end up in
    // the picture's address.
    buddie.buddieImageURL = FormatUtil::getFacebookUserImageURLByUserId(trimmed(fields[USER_ID]));
    buddie.tableName = "N/A";

    const int packedRoom = toInt(fields[PACKED_ROOM]);
    // A friend without a room keeps "N/A" as the table and gets neither port nor room id.
    if (packedRoom == PokerUtil::NO_ROOM)
        return buddie;

    buddie.isOnline = true;
    buddie.socketPort = PokerUtil::getPortIdByUserRoomId(packedRoom);
    buddie.roomId = PokerUtil::getRoomIdByUserRoomId(packedRoom);
    buddie.casinoName = PokerUtil::getCasinoNameByPortId(buddie.socketPort).value_or("");
    buddie.tableName = buddie.casinoName + " id: " + std::to_string(buddie.roomId);
    return buddie;
}

} // namespace

std::vector<BuddieVO> OnlineFriendsLoader::parse(std::string_view reply) {
    std::vector<BuddieVO> buddies;
    for (const std::string& record : split(reply, ";")) {
        const auto fields = split(record, "|");
        // "7|Ann|0;8|Bob;" yields one friend: the second piece has two of the three fields, and
        // the one after the last ";" is empty.
        if (fields.size() >= FIELD_COUNT)
            buddies.push_back(buddieOf(fields));
    }
    return buddies;
}

void OnlineFriendsLoader::load() {
    const auto session = device().graphSession.current();
    if (!session)
        return;

    // A list iterator stays valid while other loads come and go, so the handler below can erase
    // exactly its own entry.
    const auto load = _loads.emplace(_loads.end());
    Requester& requester = load->requester;
    // The address holds the access token, so the log gets a name in its place.
    requester.id = "onlineFriends";
    load->subscriptions.add(requester.completeSignal(), this, &OnlineFriendsLoader::requester_completeSignalHandler);
    load->subscriptions.add(requester.readySignal(), [this, load] { _loads.erase(load); });
    // Encoding keeps a "&" or "=" inside a value from being read as part of the query.
    requester.request(MainConstants::GET_BUDDIES_ONLINE() + "?uid=" + percentEncoded(session->userId) +
                      "&access_token=" + percentEncoded(session->accessToken));
}

void OnlineFriendsLoader::requester_completeSignalHandler(const Requester& requester) {
    // A completed request without data counts as an empty reply, so listeners get an empty list.
    const std::string reply = requester.dataReceived().value_or("");
    const auto buddies = parse(reply);
    // An empty reply is a list without friends; another that names none is an error page or the like.
    if (!buddies.empty() || trimmed(reply).empty())
        _loadSignal.dispatch(buddies);
}

} // namespace brelvan

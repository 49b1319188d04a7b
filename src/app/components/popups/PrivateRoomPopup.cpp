/*
 * Opens on the room form with the password panel hidden, and on OK sends the typed fields to the
 * model as text. The minimum buy-in is not asked for but derived from the maximum.
 */
#include "app/components/popups/PrivateRoomPopup.h"

#include "app/model/ProtocolModel.h"
#include "platform/core/Utf8.h"

namespace brelvan {

namespace {

/// A tenth, worked out on the text so that no amount is too large.
std::string minBuyinFor(const std::string& maxBuyin) {
    std::size_t lastCharacter = 0;
    // Steps by whole UTF-8 characters to find where the last one starts: for "5000" that is offset
    // 3, which leaves "500".
    for (std::size_t offset = 0; offset < maxBuyin.size(); utf8::next(maxBuyin, offset))
        lastCharacter = offset;
    // Empty text and a single character both end at offset 0 and give "0".
    return lastCharacter == 0 ? "0" : maxBuyin.substr(0, lastCharacter);
}

} // namespace

void PrivateRoomPopup::assignView() {
    Message::assignView();
    setChildVisible("createRoomPanel", true);
    setChildVisible("passwordPanel", false);
    subscriptions.add(okSignal(), this, &PrivateRoomPopup::okSignalHandler);
}

void PrivateRoomPopup::okSignalHandler() const {
    const std::string maxBuyin = field("maxBuyinText");
    protocolModel->createRoom(field("roomNameText"), field("roomPasswordText"), minBuyinFor(maxBuyin), maxBuyin,
                              field("smallBlindText"), field("bigBlindText"), field("maxPlayersText"));
}

} // namespace brelvan

#pragma once

#include "framework/net/protocol/vo/GiftUserVO.h"
#include "framework/net/protocol/vo/JoinedTableVO.h"
#include "framework/net/protocol/vo/UserVO.h"

namespace brelvan {

class Message;

/// The one way to open the client's popups. Each operation first shows its popup and then fills it in; one whose popup
/// is not registered does nothing.
class PopupHelper {
public:
    PopupHelper() = delete;

    static void reconnectionDialogShow();
    static void reconnectionDialogHide();
    static void settingsPopupShow();
    static void privatePasswordPopupShow();
    static void paymentSuccessfulPopupShow(bool isSuccessfull);
    static void privateRoomPopupShow();
    /// The type is a BuddieRequestType of the server.
    static void buddieRequestPopupShow(int buddieRequestType, const std::string& senderName,
                                       const std::string& senderImageURL, const std::string& senderId,
                                       const std::string& receiverName, const std::string& receiverImageURL);
    static void hourLotteryPopupShow(const std::string& userName, const std::string& chipsValue, bool isXmas = false);
    static void buyChipsPopupShow();
    static void buyChipsPopupHide();
    /// With `isReloadOnHide`, dismissing the message in any way ends the application.
    static void messagePopupShow(const std::string& text, bool isReloadOnHide = false);
    static void achievementsPopupShow(const std::vector<std::string>& achievementList);
    static void giftShopPopupShow(const std::string& recipientUserId);
    /// This client never makes the player wait behind a popup, so these two do nothing.
    static void pleaseWaitPopupShow() {}
    static void pleaseWaitPopupHide() {}
    static void sitngoPlaceDialogShow(int place, const std::string& wonChips);
    static void profileDialogShow(const UserVOPtr& userVO, bool isBuddieAdded);
    static void giftDialogShow(const GiftUserVO& senderDataVO, const GiftUserVO& receiverDataVO,
                               const std::string& giftImageURL);
    static void cashierDialogShow(const JoinedTableVOPtr& joinedTableVO, const std::string& userCredit, int placeIndex);
    static void leaderboardPopupShow();
    static Message* leavingGameDialogShow(int roomId);

    /// Hides every popup but the settings, which stay open across screens.
    static void hideAll();
};

} // namespace brelvan

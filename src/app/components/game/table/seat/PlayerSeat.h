#pragma once

#include "app/components/common/ProfileMenuPanel.h"
#include "app/components/game/table/cards/PlayerCards.h"
#include "app/components/game/table/seat/TurnTimer.h"
#include "app/constants/MainConstants.h"
#include "app/constants/PlayerSeatState.h"
#include "framework/lite/component/image/UserPanel.h"
#include "framework/net/protocol/CommandParserUtil.h"
#include "platform/core/Timer.h"

namespace brelvan {

class MainModel;
class ProtocolModel;

/// One seat: its player with chips, cards, gift, turn and last action, or a sit-down button. It follows the server's
/// messages for its place by itself, and keeps its entry in the session's seat map.
class PlayerSeat : public SimpleComponent {
public:
    /// Set these before binding.
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;
    int placeIndex = 0;
    /// Which timer the next turn runs.
    bool isFast = false;

    /// The cards in use: the user's own have a set of their own.
    PlayerCards& playerCards() { return _isCurrentUser ? _playerCards2 : _playerCards1; }

    void setStateTurn() { setState(PlayerSeatState::TURN); }
    /// Ends the seat's turn, if it has it.
    void resetStateSit();
    /// Wipes a free seat, and offers it only while the user sits nowhere.
    void resetStateFree();
    /// Frees the seat and takes it out of sight.
    void hideSeat();
    void hideProfileMenu() { _profileMenuPanel.hide(); }
    void hideCards() { playerCards().hideCards(); }

    /// Just before the seat's menu opens.
    Signal<PlayerSeat&>& showProfileMenuSignal() { return _showProfileMenuSignal; }
    /// The user has taken this seat or left it; the seat map already says so.
    Signal<PlayerSeat&>& currentUserSittedChangeSignal() { return _currentUserSittedChangeSignal; }

protected:
    void assignView() override;
    void unassignView() override;

private:
    void bindParts();
    void subscribeToPlayer();
    void subscribeToCards();
    void subscribeToActions();
    /// Listens to a message that begins with a seat, whenever that is this one. The handler gets the other values.
    template <typename... Payload, typename Handler>
    void onOwnMessage(Signal<int, Payload...>& signal, Handler handler);

    void setState(PlayerSeatState state);
    void stateChange();

    void applyUserVO(const UserVOPtr& userVO);
    void setIsCurrentUser(bool isCurrentUser);
    void setUserId(const std::string& userId);
    void showUser(const UserVOPtr& userVO);
    void showMoney(std::string_view chipsValue);
    void setPlayerInAction(std::string_view action);
    void playSound(std::string_view name);

    void slideGiftIn(const std::string& giftImageURL);
    void moveGift();
    void showProfileMenuButton_clickSignalHandler();

    PlayerSeatState _state = PlayerSeatState::FREE;
    /// Empty while nobody sits here.
    std::string _userId;
    bool _isCurrentUser = false;
    /// Whose name and picture the user panel holds.
    UserVOPtr _shownUserVO;
    double _giftContainerInitialX = 0;
    Timer _actionShowTimer{MainConstants::PLAYER_SEAT_ACTION_SHOW_TIME};

    ProfileMenuPanel _profileMenuPanel;
    PlayerCards _playerCards1;
    PlayerCards _playerCards2;
    UserPanel _userPanel;
    Button _showProfileMenuButton;
    Button _freeButton;
    UserImage _giftImage;
    TurnTimer _turnTimer;

    Signal<PlayerSeat&> _showProfileMenuSignal;
    Signal<PlayerSeat&> _currentUserSittedChangeSignal;
};

} // namespace brelvan

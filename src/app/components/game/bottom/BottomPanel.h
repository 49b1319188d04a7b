#pragma once

#include "app/components/common/BuddiePanel.h"
#include "app/components/game/AnchoredClips.h"
#include "app/components/game/bottom/BidNextPanel.h"
#include "app/components/game/bottom/BidPanel.h"
#include "app/components/game/bottom/HistoryPanel.h"
#include "app/components/game/bottom/RoomInfoPanel.h"
#include "app/components/game/bottom/ShowCardsPanel.h"
#include "framework/components/panels/ChatPanel.h"
#include "framework/components/panels/HideablePanel.h"

namespace brelvan {

/// The strip at the foot of the table. It shows at most one of its five panels, following the server's decisions, the
/// player's bets and the player's seat. Around them lie the drawers, the auto-muck box and the pot, stakes and hand
/// texts.
class BottomPanel : public SimpleComponent {
public:
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;
    /// Whether the room information stands in for the slideshow, and for a decision that offers nothing.
    bool isShowInfoOnEmpty = true;

    /// Moves the clips at either side out to the edges of a resizeable application.
    void onResize() const;

protected:
    void assignView() override;
    void unassignView() override;

private:
    void bindPanels();
    void bindDealerLog();
    void bindChat();
    void bindFriends();
    void anchorClips();
    void subscribe();

    void setState(int state);
    void stateChanged();
    void hidePanels();
    void showBidButtonsPanel(int bidButtonsState, const std::string& handText);

    void protocolModel_userSeatChangeSignalHandler(int placeIndex, const std::string& userId);
    void gameProtocol_showUserCardsSignalHandler();
    void gameProtocol_resetGameSignalHandler();
    void gameProtocol_updatePotValueSignalHandler(const std::string& potValue) const;
    void gameProtocol_updateStakeValuesSignalHandler(const std::string& smallBlind, const std::string& bigBlind) const;
    void gameProtocol_showBidButtonsSignalHandler(int bidButtonsState, const std::string& callValue,
                                                  const std::string& raiseMin, const std::string& raiseMax,
                                                  const std::string& raiseStep, const std::string& handText);

    int _state = GameBottomPanelState::EMPTY;
    AdsPanel _adsPanel;
    BidPanel _bidPanel;
    BidNextPanel _bidNextPanel;
    RoomInfoPanel _roomInfoPanel;
    ShowCardsPanel _showCardsPanel;

    HistoryPanel _historyPanel;
    HideablePanel _hideableHistoryPanel;
    ChatPanel _chatPanel;
    HideablePanel _hideableChatPanel;
    BuddiePanel _buddiePanel;
    /// The friends' drawer, which is open while it is checked.
    CheckBox _hideBuddiesCheckBox;
    CheckBox _autoMuckCheckBox;

    AnchoredClips _moveLeftOnResizeList;
    AnchoredClips _moveRightOnResizeList;
};

} // namespace brelvan

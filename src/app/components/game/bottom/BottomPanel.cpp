/*
 * Runs the strip below the table as a small state machine: one state decides which panel is
 * visible, and server signals, seat changes and the player's taps move it on. Decisions arrive
 * through showBidButtonsPanel, which first lets an advance choice answer them and otherwise opens
 * the matching panel. setState stores the state and stateChanged applies it to the views. The
 * drawers, the auto-muck box and the texts are wired separately, and clips at the sides are moved
 * on a resize.
 */
#include "app/components/game/bottom/BottomPanel.h"

#include "app/Main.h"
#include "app/constants/MainConstants.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/utils/log/Trace.h"
#include "framework/net/protocol/constants/BidButtonsState.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

namespace {

using State = GameBottomPanelState;

constexpr double CHAT_INPUT_FONT_SIZE = 35;

} // namespace

// The left group takes the negated shift, so both move outwards: with a shift of 40, a left clip
// drawn at 10 goes to -30 and a right one drawn at 700 goes to 740.
void BottomPanel::onResize() const {
    const double shiftX = systemManager()->resizeManager()->shiftX();
    _moveLeftOnResizeList.shift(-shiftX);
    _moveRightOnResizeList.shift(shiftX);
}

void BottomPanel::assignView() {
    SimpleComponent::assignView();
    bindDealerLog();
    bindPanels();
    bindChat();
    bindFriends();
    // Cleared before subscribe connects the box, so this reset is not sent to the server as a
    // change of the player's setting.
    bind(_autoMuckCheckBox, "autoMuckCheckBox").setChecked(false);
    // Must run before the first onResize, since the x recorded here is taken as the drawn
    // position.
    anchorClips();

    setState(protocolModel->joinedTableVO() ? State::INFO : State::ADS);
    // setState returns early if the state is already the wanted one, as it can be when the panel
    // is assigned a second time. The new views still need their visibility set.
    stateChanged();
    for (const char* name : {"potValueText", "potValueBackground"}) {
        if (const auto view = child(name))
            view->setPointerEnabled(false);
    }
    subscribe();
}

void BottomPanel::unassignView() {
    // The lists hold shared pointers to the clips. Without clearing, a second assignView would add
    // the new clips beside the old ones.
    _moveLeftOnResizeList.clear();
    _moveRightOnResizeList.clear();
    SimpleComponent::unassignView();
}

void BottomPanel::bindPanels() {
    // The models go in before the panels are bound, because their assignView methods may read
    // them: RoomInfoPanel, for one, looks up the joined table there.
    _bidPanel.protocolModel = protocolModel;
    _bidNextPanel.protocolModel = protocolModel;
    _roomInfoPanel.protocolModel = protocolModel;
    _showCardsPanel.protocolModel = protocolModel;
    bind(_adsPanel, "adsPanel");
    bind(_bidPanel, "bidPanel");
    bind(_bidNextPanel, "bidNextPanel");
    bind(_roomInfoPanel, "roomInfoPanel");
    bind(_showCardsPanel, "showCardsPanel");
}

void BottomPanel::bindDealerLog() {
    _historyPanel.protocolModel = protocolModel;
    // Two components share each drawer: the log itself sits on the inner clip, and the hideable
    // wrapper on the outer one. The wrapper is given its target before it is bound. The chat is
    // built the same way.
    _hideableHistoryPanel.setHideablePanelTarget(&bind(_historyPanel, "historyPanel.panel_mc"));
    bind(_hideableHistoryPanel, "historyPanel");
}

void BottomPanel::bindChat() {
    _chatPanel.gameProtocol = &protocolModel->gameProtocol();
    // The checker keeps a plain pointer to the model, so the model must outlive the chat panel's
    // use of it.
    _chatPanel.muteChecker = std::bind_front(&ProtocolModel::isUserMutedByPlaceIndex, protocolModel);
    _chatPanel.userColors = MainConstants::USER_COLORS;
    _chatPanel.defaultColor = MainConstants::DEFAULT_COLOR;
    _chatPanel.inputFontSize = CHAT_INPUT_FONT_SIZE;
    _chatPanel.hintSetting = {.isDue = &MainConstants::showHintChatPanel, .save = &Main::writeSettings};
    _hideableChatPanel.setHideablePanelTarget(&bind(_chatPanel, "chatPanel.panel_mc"));
    bind(_hideableChatPanel, "chatPanel");
}

void BottomPanel::bindFriends() {
    _buddiePanel.model = model;
    _buddiePanel.protocolModel = protocolModel;
    _buddiePanel.isHorizontal = true;
    _buddiePanel.isAreYouSurePopupEnabled = true;
    _buddiePanel.personCountText2Name = "parent.buddiesOnline.tf";
    bind(_buddiePanel, "buddiePanel.panel_mc");
    // The drawer starts closed, and the close button in subscribe shuts it through the same box.
    _hideBuddiesCheckBox.setChecked(false);
    bind(_hideBuddiesCheckBox, "buddiePanel");
}

void BottomPanel::anchorClips() {
    for (const char* name : {"historyPanel", "buddiePanel"})
        _moveLeftOnResizeList.add(child(name));
    for (const char* name : {"chatPanel", "autoMuckCheckBox", "potValueBackground", "potValueText"})
        _moveRightOnResizeList.add(child(name));
}

void BottomPanel::subscribe() {
    subscriptions.add(_bidPanel.bidButtonClickSignal(), this, &BottomPanel::hidePanels);
    subscriptions.add(_autoMuckCheckBox.checkedChangeSignal(),
                      [this] { protocolModel->setAutomuckStatus(_autoMuckCheckBox.checked()); });
    subscriptions.add(_buddiePanel.closeButtonClickSignal(), [this] { _hideBuddiesCheckBox.setChecked(false); });
    subscriptions.add(protocolModel->userSeatChangeSignal(), this,
                      &BottomPanel::protocolModel_userSeatChangeSignalHandler);

    GameProtocol& protocol = protocolModel->gameProtocol();
    subscriptions.add(protocol.showUserCardsSignal(), this, &BottomPanel::gameProtocol_showUserCardsSignalHandler);
    subscriptions.add(protocol.resetGameSignal(), this, &BottomPanel::gameProtocol_resetGameSignalHandler);
    subscriptions.add(protocol.updatePotValueSignal(), this, &BottomPanel::gameProtocol_updatePotValueSignalHandler);
    subscriptions.add(protocol.updateStakeValuesSignal(), this,
                      &BottomPanel::gameProtocol_updateStakeValuesSignalHandler);
    subscriptions.add(protocol.showBidButtonsSignal(), this, &BottomPanel::gameProtocol_showBidButtonsSignalHandler);
}

void BottomPanel::setState(int state) {
    if (state == _state)
        return;
    // The slideshow request becomes room information here, so callers can ask for ADS without
    // checking the flag.
    if (state == State::ADS && isShowInfoOnEmpty)
        state = State::INFO;
    // The substitution above can lead back to the state already held, for example ADS asked for
    // during INFO. Nothing is traced then, though the views are refreshed all the same.
    if (std::exchange(_state, state) != state)
        trace("[BottomPanel] STATE:" + std::to_string(_state), State::STATE_NAME_BY_STATE_LOOKUP[_state]);
    stateChanged();
}

void BottomPanel::stateChanged() {
    const bool isPlayersTurn = BidPanel::isAcceptableState(_state);
    _bidPanel.setState(_state);
    _adsPanel.setVisible(_state == State::ADS);
    setChildVisible("bidPanel", isPlayersTurn);
    setChildVisible("bidNextPanel", _state == State::BID_NEXT);
    setChildVisible("roomInfoPanel", _state == State::INFO);
    setChildVisible("showCardsPanel", _state == State::LOST || _state == State::WON);
    // The log and chat drawers close to clear the way for the betting controls. They are not
    // reopened when the turn ends.
    if (isPlayersTurn) {
        _hideableHistoryPanel.setIsPanelShowed(false);
        _hideableChatPanel.setIsPanelShowed(false);
    }
}

// From INFO this asks for the slideshow, which setState turns back into INFO while
// isShowInfoOnEmpty is set. From any other state the strip goes blank.
void BottomPanel::hidePanels() {
    setState(_state == State::INFO ? State::ADS : State::EMPTY);
}

void BottomPanel::showBidButtonsPanel(int bidButtonsState, const std::string& handText) {
    // An advance choice that fits answers at once, so the betting controls never appear and both
    // the state and the hand text stay as they were.
    if (_state == State::BID_NEXT && _bidNextPanel.process(bidButtonsState))
        return;

    const int state = State::ofBidButtonsState(bidButtonsState);
    setState(state == State::EMPTY && isShowInfoOnEmpty ? State::INFO : state);
    // While others act, an empty hand text keeps the last one on show. In the other states an
    // empty text clears it.
    if (bidButtonsState != BidButtonsState::NEXT || !handText.empty())
        setChildText("handText", handText);
}

void BottomPanel::protocolModel_userSeatChangeSignalHandler(int /*placeIndex*/, const std::string& userId) {
    // Other players' seat changes leave the strip alone.
    if (userId == protocolModel->currentUserId())
        hidePanels();
}

void BottomPanel::gameProtocol_showUserCardsSignalHandler() {
    if (_state == State::INFO)
        hidePanels();
}

void BottomPanel::gameProtocol_resetGameSignalHandler() {
    // An advance choice must not carry over and answer a decision in the next game.
    _bidNextPanel.reset();
    setChildText("handText", "");
}

void BottomPanel::gameProtocol_updatePotValueSignalHandler(const std::string& potValue) const {
    setChildText("potValueText", potValue.empty() ? "" : "Pot: " + FormatUtil::formatChips(potValue));
}

void BottomPanel::gameProtocol_updateStakeValuesSignalHandler(const std::string& smallBlind,
                                                              const std::string& bigBlind) const {
    const auto chips = &FormatUtil::formatCutChipsWithNames;
    setChildText("stakesText", "Stakes: " + chips(smallBlind) + "/" + chips(bigBlind));
}

void BottomPanel::gameProtocol_showBidButtonsSignalHandler(int bidButtonsState, const std::string& callValue,
                                                           const std::string& raiseMin, const std::string& raiseMax,
                                                           const std::string& raiseStep, const std::string& handText) {
    showBidButtonsPanel(bidButtonsState, handText);
    // Runs even when an advance choice has already answered, so the slider and the call amount
    // follow the latest decision.
    _bidPanel.setUp(callValue, raiseMin, raiseMax, raiseStep);
}

} // namespace brelvan

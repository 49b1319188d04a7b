/*
 * Runs a chat: typed text goes out through the protocol, and a line is added to the text when the
 * protocol's signal brings one in. Binding wires the controls and measures the tap box once.
 * Incoming lines pass the mute and emptiness checks, are formatted by lineOf and appended, and
 * then the update signal is raised for whoever holds the panel. Sending adds nothing to the text
 * itself.
 */
#include "framework/components/panels/ChatPanel.h"

#include "framework/lite/utils/log/Logger.h"
#include "framework/net/protocol/GameProtocol.h"
#include "platform/controls/TextInput.h"

#include <cmath>

namespace brelvan {

void ChatPanel::assignView() {
    UIComponent::assignView();
    bind(_sendButton, sendButtonName);
    bind(_muteChatCheckBox, muteChatCheckBoxName).setChecked(false);

    _tapBox = measureTapBox();
    onChildClick("this", this, &ChatPanel::view_clickSignalHandler);
    _swipeTracker.watch(interactiveObject());
    subscriptions.add(_swipeTracker.swipeSignal(), [this] { setVisible(false); });

    setChildText(chatTextName, "");
    // The protocol has to be set before binding, since the subscription is taken here and not when
    // the field changes.
    if (gameProtocol) {
        subscriptions.add(gameProtocol->addChatMessageSignal(), this,
                          &ChatPanel::gameProtocol_addChatMessageSignalHandler);
    }
    subscriptions.add(_sendButton.clickSignal(), this, &ChatPanel::send);
    if (const auto input = child<TextInput>(textInputName))
        setUpInput(*input);

    _hint.setting = hintSetting;
    bind(_hint, "hint");
}

void ChatPanel::unassignView() {
    _swipeTracker.watch(nullptr);
    // Binding empties the text child, so the stored lines are dropped too and both start afresh
    // together.
    _lines.clear();
    UIComponent::unassignView();
}

// The box spans from the mute box's left and the input's top to the text's right and bottom. If
// one of the three is missing there is no box, and taps then never hide the panel.
std::optional<ChatPanel::TapBox> ChatPanel::measureTapBox() const {
    const auto input = child(textInputName);
    const auto text = child(chatTextName);
    const auto muteBox = child(muteChatCheckBoxName);
    if (!input || !text || !muteBox)
        return std::nullopt;
    return TapBox{.left = std::trunc(muteBox->globalBounds().x),
                  .top = std::trunc(input->globalBounds().y),
                  .right = std::trunc(text->globalBounds().right()),
                  .bottom = std::trunc(text->globalBounds().bottom())};
}

void ChatPanel::setUpInput(TextInput& input) {
    TextFormat format = input.textField().format();
    format.font.size = inputFontSize;
    input.textField().setFormat(format);

    subscriptions.add(input.keyUpSignal(), [this](const KeyEvent& event) {
        if (event.keyCode == KeyCode::ENTER)
            send();
    });
}

std::string ChatPanel::lineOf(const std::string& userName, const std::string& message, int placeIndex) const {
    // A seat outside the list, such as -1 or 3 with three colours, takes the default colour, as
    // does a seat whose colour is empty.
    const bool hasColor = placeIndex >= 0 && placeIndex < std::ssize(userColors) && !userColors[placeIndex].empty();
    const std::string color(hasColor ? userColors[placeIndex] : defaultColor);
    // Other players write these two, and must not get to write markup.
    const auto literal = [this](const std::string& text) { return isHtmlMode ? escapedMarkup(text) : text; };

    std::string line = "<b><font color='" + color + "'>" + literal(userName) + "</font></b>: " + literal(message);
    // A line whose only break is its last character, as after the message "hi\n", gets no second
    // one.
    if (line.find('\n') != line.size() - 1)
        line += '\n';
    return line;
}

void ChatPanel::send() {
    const auto input = child<TextInput>(textInputName);
    const std::string message = input ? input->text() : childText(textInputFieldName);
    if (message.empty())
        return;

    Logger::log(Logger::DATA, "[ChatPanel] #send# message:", message);
    if (gameProtocol)
        gameProtocol->sendChatMessage(message);
    if (input)
        input->setText("");
    setChildText(textInputFieldName, "");
}

void ChatPanel::gameProtocol_addChatMessageSignalHandler(const std::string& userName, const std::string& message,
                                                         int placeIndex) {
    const auto chatText = child<TextField>(chatTextName);
    // A muted line is dropped rather than stored, so unmuting does not bring it back.
    const bool isMuted = _muteChatCheckBox.checked() || (muteChecker && muteChecker(placeIndex));
    if (!chatText || isMuted || userName.empty() || message.empty())
        return;

    // New lines come into view, unless the player has scrolled back to read old ones.
    const bool isAtEnd = chatText->scrollV() == chatText->maxScrollV();
    _lines.append(*chatText, lineOf(userName, message, placeIndex), isHtmlMode);
    // The maximum is read again because appending may have raised it.
    if (isAtEnd)
        chatText->setScrollV(chatText->maxScrollV());
    panelUpdatedSignal().dispatch(*this);
}

void ChatPanel::view_clickSignalHandler(const PointerEvent& event) {
    // Truncated like the box, so that edges compare alike: with a left edge of 10.7 kept as 10, a
    // tap at 10.2 counts as inside.
    const double x = std::trunc(event.stagePosition.x);
    const double y = std::trunc(event.stagePosition.y);
    if (_tapBox && (x < _tapBox->left || x > _tapBox->right || y < _tapBox->top || y > _tapBox->bottom))
        setVisible(false);
}

} // namespace brelvan

#pragma once

#include "framework/components/BoundedLines.h"
#include "framework/components/FirstUseHint.h"
#include "framework/components/SwipeTracker.h"
#include "framework/components/panels/IHideablePanelTarget.h"
#include "framework/lite/component/button/CheckBox.h"

#include <span>

namespace brelvan {

class GameProtocol;
class TextInput;

/// The table's chat. It shows the lines that the server relays, the player's own among them, and sends what is typed.
///
/// It hides itself on a swipe to the right, and on a tap outside the box around its controls: the view has the input
/// above the text, and the mute box at their left.
class ChatPanel : public IHideablePanelTarget {
public:
    GameProtocol* gameProtocol = nullptr;
    /// Whether the lines from a seat are dropped.
    std::function<bool(int)> muteChecker;
    /// The colours of names, by seat.
    std::span<const std::string_view> userColors;
    std::string defaultColor = "#000000";
    double inputFontSize = 15;
    bool isHtmlMode = true;
    FirstUseHint::Setting hintSetting;

    /// Child names. The plain input field serves a view that has no text input.
    std::string chatTextName = "chatText";
    std::string textInputName = "textInput";
    std::string textInputFieldName = "textInputField";
    std::string sendButtonName = "sendButton";
    std::string muteChatCheckBoxName = "muteChatCheckBox";

protected:
    void assignView() override;
    void unassignView() override;

private:
    /// In whole screen pixels; its edges belong to it.
    struct TapBox {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    std::optional<TapBox> measureTapBox() const;
    void setUpInput(TextInput& input);
    std::string lineOf(const std::string& userName, const std::string& message, int placeIndex) const;
    void send();

    void gameProtocol_addChatMessageSignalHandler(const std::string& userName, const std::string& message,
                                                  int placeIndex);
    void view_clickSignalHandler(const PointerEvent& event);

    Button _sendButton;
    CheckBox _muteChatCheckBox;
    FirstUseHint _hint;
    std::optional<TapBox> _tapBox;
    SwipeTracker _swipeTracker{SwipeTracker::Gesture::SwipeRight};
    BoundedLines _lines;
};

} // namespace brelvan

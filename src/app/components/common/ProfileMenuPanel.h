#pragma once

#include "framework/lite/component/button/CheckBox.h"

namespace brelvan {

class ProtocolModel;

/// The menu on one player: profile, gift, buddy request, mute, and a report with one of three reasons. Any control may
/// be missing from the view. On a seat it starts hidden and closes after each action; in a dialog it stays.
class ProfileMenuPanel : public SimpleComponent {
public:
    /// Needed before any control is tapped.
    ProtocolModel* protocolModel = nullptr;
    int placeIndex = 0;
    std::string userId;
    /// Set it before binding.
    bool isInPlayerSeat = true;

    /// Also brings the gift button and the mute box up to date, without muting anybody.
    void show();
    void hide();

protected:
    void assignView() override;

private:
    using ReportURLBuilder = std::string (*)(std::string_view userId);

    /// Binds a button that does one thing and then closes a seat's menu.
    void bindAction(Button& button, std::string_view name, std::function<void()> action);
    void bindReportLink(Button& button, std::string_view name, ReportURLBuilder buildURL);
    void setReportLinksShown(bool areShown);
    void hideInSeat();

    void mutePlayerCheckBox_checkedChangeSignalHandler();
    void reportPlayerButton_clickSignalHandler();

    Button _closeButton;
    Button _profileButton;
    Button _sendGiftButton;
    Button _addBuddieButton;
    Button _reportPlayerButton;
    CheckBox _mutePlayerCheckBox;
    Button _chipsellingButton;
    Button _cheatingButton;
    Button _otherButton;
    bool _areReportLinksShown = false;
    bool _isRefreshingMuteBox = false;
};

} // namespace brelvan

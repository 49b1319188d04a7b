#pragma once

#include "app/components/lobby/RankPanel.h"
#include "framework/lite/component/button/Button.h"

namespace brelvan {

class ProtocolModel;

/// The button that asks the server for a seat at any table, and the player's rank where the clip has room for it.
class PlayNowPanel : public SimpleComponent {
public:
    ProtocolModel* protocolModel = nullptr;

protected:
    void assignView() override;

private:
    void playNowButton_clickSignalHandler() const;

    Button _playNowButton;
    RankPanel _rankPanel;
};

} // namespace brelvan

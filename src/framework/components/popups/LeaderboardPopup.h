#pragma once

#include "framework/components/panels/leaderboard/LeaderboardPanel.h"
#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// The world, country and friends rankings: a leaderboard panel over the popup's own clip.
class LeaderboardPopup : public Message {
public:
    /// Read at binding.
    LeaderboardListSource listSource;
    LeaderboardPanel leaderboardPanel;

protected:
    void assignView() override {
        Message::assignView();
        leaderboardPanel.model.loader.listSource = listSource;
        bind(leaderboardPanel, viewObject());
    }
};

} // namespace brelvan

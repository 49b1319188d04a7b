#pragma once

#include "app/components/common/BuddieItem.h"
#include "app/components/common/OnlineFriendsLoader.h"
#include "framework/lite/component/animation/FrameCallback.h"
#include "framework/lite/component/controls/ScrollBar.h"

namespace brelvan {

class MainModel;
class ProtocolModel;

/// The player's friends as a row of cards, from which one joins a friend's table. It lies in a drawer that its owner
/// opens and closes. The list is loaded at binding and on the refresh button.
class BuddiePanel : public SimpleComponent {
public:
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;
    bool isHorizontal = false;
    /// Whether joining first asks about leaving the current game.
    bool isAreYouSurePopupEnabled = false;

    /// Child paths.
    std::string closeButtonName = "closeButton";
    std::string personCountTextName = "personCountText";
    /// A text for the bare number of friends online. A parent of it named "buddiesOnline" is hidden at 0.
    std::string personCountText2Name;
    std::string buddieContainerName = "buddieContainer";

    Signal<Button&>& closeButtonClickSignal() { return _closeButtonClickSignal; }

protected:
    void assignView() override;
    void unassignView() override;

private:
    void showBuddies(const std::vector<BuddieVO>& list);
    void addBuddieItem();
    void clearBuddieItems(std::size_t startIndex);
    void showOnlineCount(std::size_t count) const;
    void join(const BuddieVO& buddie) const;

    void buddieContainer_swipeSignalHandler(const SwipeEvent& event);
    /// Keeps the thumb with the cards while they glide after a swipe.
    void followCards();

    Button _refreshButton;
    Button _closeButton;
    ScrollBar _scrollBar;
    std::shared_ptr<DisplayContainer> _buddieContainer;
    std::vector<std::unique_ptr<BuddieItem>> _buddieItemList;
    OnlineFriendsLoader _loader;
    FrameCallback _thumbFollower{[this] { followCards(); }};
    Signal<Button&> _closeButtonClickSignal;
};

} // namespace brelvan

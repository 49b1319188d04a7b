#pragma once

#include "app/helpers/JSCallHelper.h"
#include "app/model/GiftListItem.h"
#include "framework/components/popups/IBuyChipsModel.h"
#include "framework/lite/net/Requester.h"
#include "framework/lite/utils/Object.h"
#include "platform/core/Subscriptions.h"

namespace brelvan {

/// The current casino, and what the client fetches from the web server: chip prices and the gift catalogue. A request
/// that fails, or is answered with nothing, changes nothing and fires nothing.
class MainModel : public Object, public IBuyChipsModel {
public:
    using GiftList = std::vector<GiftListItem>;

    static constexpr char NAME[] = "main";

    /// Asks for the prices and the gift categories, once.
    void initialize();

    /// -1 until it is first set.
    int currentCasinoIndex() const { return _currentCasinoIndex; }
    /// Clamps the index, and announces it also when it has not changed. Without `reload` only the display follows.
    void setCurrentCasinoIndex(int currentCasinoIndex, bool reload = true);
    std::string currentCasinoName() const;
    int socketPort() const { return FIRST_SOCKET_PORT + _currentCasinoIndex; }
    /// (casinoIndex, casinoName) The screens follow the first; the session, right after it, the second.
    Signal<int, std::string>& casinoChangeDisplaySignal() { return _casinoChangeDisplaySignal; }
    Signal<int, std::string>& casinoChangeSignal() { return _casinoChangeSignal; }

    const XmlDocumentPtr& pricesXML() const override { return _pricesXML; }
    Signal<XmlDocumentPtr>& pricesXMLChangeSignal() override { return _pricesXMLChangeSignal; }
    void requestPrices() override;

    /// Nothing before the first reply.
    const std::optional<std::vector<std::string>>& giftCategoryNameList() const { return _giftCategoryNameList; }
    Signal<std::vector<std::string>>& giftCategoryNameListChangeSignal() { return _giftCategoryNameListChangeSignal; }
    void requestGiftCategoryNameList();

    const std::string& currentGiftCategoryName() const { return _currentGiftCategoryName; }
    /// Nothing from the request for a category until its reply.
    const std::optional<GiftList>& currentGiftList() const { return _currentGiftList; }
    Signal<std::optional<GiftList>>& currentGiftListChangeSignal() { return _currentGiftListChangeSignal; }
    /// Ignores the empty name.
    void requestGiftListByCategory(const std::string& categoryName);

    void requestAchievementList() const { JSCallHelper::requestAchievementList(); }
    /// At most that many friends to invite, in random order.
    std::vector<JSCallHelper::FriendVO> getFriends(int itemsNum);

    /// Whether the lobby has looked for a welcome message in this run.
    bool isWelcomeProcessed = false;
    /// Passed on to a host page.
    std::string clientsessionnumber;

private:
    static constexpr int FIRST_SOCKET_PORT = 2500;

    void setCurrentGiftList(const std::optional<GiftList>& giftList);

    void pricesRequester_completeSignalHandler();
    void giftCategoryNameListRequester_completeSignalHandler();
    void giftListByCategoryRequester_completeSignalHandler();

    bool _isInitialized = false;
    int _currentCasinoIndex = -1;
    XmlDocumentPtr _pricesXML;
    std::optional<std::vector<std::string>> _giftCategoryNameList;
    std::string _currentGiftCategoryName;
    std::optional<GiftList> _currentGiftList;
    std::vector<JSCallHelper::FriendVO> _friendVOList;

    Requester _pricesRequester;
    Requester _giftCategoryNameListRequester;
    Requester _giftListByCategoryRequester;

    Signal<int, std::string> _casinoChangeDisplaySignal;
    Signal<int, std::string> _casinoChangeSignal;
    Signal<XmlDocumentPtr> _pricesXMLChangeSignal;
    Signal<std::vector<std::string>> _giftCategoryNameListChangeSignal;
    Signal<std::optional<GiftList>> _currentGiftListChangeSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan

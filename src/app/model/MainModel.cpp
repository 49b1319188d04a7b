/*
 * Keeps the current casino index and fetches prices and gift names through three requesters, one
 * for each kind of data. A request method starts its requester, whose complete signal leads to a
 * handler that checks the reply, stores the result and dispatches the matching change signal. Call
 * initialize before the request methods, since it connects those handlers.
 */
#include "app/model/MainModel.h"

#include "app/constants/MainConstants.h"
#include "app/utils/PokerURLUtil.h"
#include "framework/lite/utils/ArrayUtil.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <pugixml.hpp>

namespace brelvan {

namespace {

/// The names of a catalogue reply, "key=a|b" or just "a|b"; nothing for a reply that is empty or a web page.
std::optional<std::vector<std::string>> namesIn(const Requester& requester) {
    // Trimming comes first, as a leading blank would hide the '<' of a web page. The text is
    // copied into a string because value_or returns a temporary that ends with this statement.
    const std::string reply(trimmed(requester.dataReceived().value_or("")));
    if (reply.empty() || reply.starts_with('<'))
        return std::nullopt;
    const auto pieces = split(reply, "=");
    return split(pieces.size() > 1 && !pieces[1].empty() ? pieces[1] : pieces[0], "|");
}

} // namespace

void MainModel::initialize() {
    // The flag is raised as it is read, so a second call returns here and does not connect the
    // handlers twice.
    if (std::exchange(_isInitialized, true))
        return;

    const auto setUp = [this](Requester& requester, void (MainModel::*handler)()) {
        requester.isPreventCaching = true;
        requester.isLog = true;
        _subscriptions.add(requester.completeSignal(), this, handler);
    };
    setUp(_pricesRequester, &MainModel::pricesRequester_completeSignalHandler);
    setUp(_giftCategoryNameListRequester, &MainModel::giftCategoryNameListRequester_completeSignalHandler);
    setUp(_giftListByCategoryRequester, &MainModel::giftListByCategoryRequester_completeSignalHandler);

    requestPrices();
    requestGiftCategoryNameList();
}

void MainModel::setCurrentCasinoIndex(int currentCasinoIndex, bool reload) {
    constexpr int LAST_INDEX = static_cast<int>(MainConstants::CASINOS_LIST.size()) - 1;
    // An index of -5 becomes 0 and one past the end becomes the last casino, so the -1 of the
    // unset state cannot come back.
    _currentCasinoIndex = std::clamp(currentCasinoIndex, 0, LAST_INDEX);
    _casinoChangeDisplaySignal.dispatch(_currentCasinoIndex, currentCasinoName());
    if (reload)
        _casinoChangeSignal.dispatch(_currentCasinoIndex, currentCasinoName());
}

std::string MainModel::currentCasinoName() const {
    return _currentCasinoIndex < 0 ? "" : std::string(MainConstants::CASINOS_LIST.at(_currentCasinoIndex).label);
}

void MainModel::requestPrices() {
    _pricesRequester.request(MainConstants::GET_PRICES_URL());
}

void MainModel::requestGiftCategoryNameList() {
    _giftCategoryNameListRequester.request(MainConstants::GET_GIFT_CATEGORY_NAME_LIST_URL());
}

void MainModel::requestGiftListByCategory(const std::string& categoryName) {
    if (categoryName.empty())
        return;
    // The reply handler builds the image URLs from this stored name, so it is set before the
    // request. Clearing the list also comes first, so listeners do not keep the old gifts under
    // the new category.
    _currentGiftCategoryName = categoryName;
    setCurrentGiftList(std::nullopt);
    _giftListByCategoryRequester.request(MainConstants::GET_GIFT_LIST_BY_CATEGORY_URL() +
                                         percentEncoded(_currentGiftCategoryName));
}

void MainModel::setCurrentGiftList(const std::optional<GiftList>& giftList) {
    _currentGiftList = giftList;
    _currentGiftListChangeSignal.dispatch(giftList);
}

std::vector<JSCallHelper::FriendVO> MainModel::getFriends(int itemsNum) {
    if (_friendVOList.empty())
        _friendVOList = JSCallHelper::getFriendsToInvite();
    auto friends = ArrayUtil::shuffled(_friendVOList);
    // A negative count is lifted to 0 before it turns unsigned; -1 would otherwise become huge and
    // let the whole list through.
    friends.resize(std::min<std::size_t>(friends.size(), std::max(itemsNum, 0)));
    return friends;
}

void MainModel::pricesRequester_completeSignalHandler() {
    const auto prices = DataUtil::checkAndConvertChipPricesToXML(_pricesRequester.dataReceived().value_or(""));
    if (!prices)
        return;
    _pricesXML = std::make_shared<pugi::xml_document>(_pricesRequester.dataReceivedXML());
    _pricesXMLChangeSignal.dispatch(prices);
}

void MainModel::giftCategoryNameListRequester_completeSignalHandler() {
    if (const auto names = namesIn(_giftCategoryNameListRequester)) {
        _giftCategoryNameList = names;
        _giftCategoryNameListChangeSignal.dispatch(*names);
    }
}

void MainModel::giftListByCategoryRequester_completeSignalHandler() {
    const auto fileNames = namesIn(_giftListByCategoryRequester);
    if (!fileNames)
        return;
    GiftList gifts;
    for (const std::string& fileName : *fileNames) {
        // The name ends at the first dot, so "rose.png" gives "rose" and "a.b.png" gives "a",
        // while the URL is built from the full file name.
        gifts.push_back({.giftName = fileName.substr(0, fileName.find('.')),
                         .giftImageURL = PokerURLUtil::getFullGiftURL(_currentGiftCategoryName, fileName)});
    }
    setCurrentGiftList(gifts);
}

} // namespace brelvan

/*
 * Fills nine package slots from a store's prices and the operator's titles, and passes clicks on
 * to that store. show only asks the store; its answer arrives through pricesSignal, is kept in
 * _storePrices, written to the slots by fill, and then goes to reveal. The price list comes on its
 * own path through the model and rewrites the slots if a store has already answered, so either may
 * come first. After a credit the popup hides and the session updates the user.
 */
#include "framework/components/popups/buychips/BuyChipsPopup.h"

#include "framework/components/popups/buychips/AppStoreRoad.h"
#include "framework/components/popups/buychips/GooglePlayRoad.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/utils/FormatUtil.h"
#include "platform/core/Numbers.h"

#include <pugixml.hpp>

namespace brelvan {

void BuyChipsPopup::show(bool /*isModal*/) {
    if (StoreRoad* store = road()) {
        _storeSubscriptions.add(_credit.creditedSignal(), this, &BuyChipsPopup::credit_creditedSignalHandler);
        // Taken now, since the store may answer after a logout, when the session holds another id.
        store->userId = session->userId();
        store->open();
    }
}

void BuyChipsPopup::assignView() {
    Message::assignView();
    if (model)
        subscriptions.add(model->pricesXMLChangeSignal(), this, &BuyChipsPopup::model_pricesXMLChangeSignalHandler);
    bind(_earnChipsButton, earnChipsButtonName);
    for (int package = 1; package <= StoreRoad::BUY_ITEMS_NUM; ++package)
        bindSlot(package);
}

void BuyChipsPopup::bindSlot(int package) {
    const std::string number = std::to_string(package);
    Slot& slot = slotOf(package);

    // The id is the package number as text: the click handler turns it back into a number, and
    // setPackageVisible builds the picture paths from it, such as "icons.icon3".
    slot.button.id = number;
    bind(slot.button, (child(buyButtonBaseName + number) ? buyButtonBaseName : buyButtonBaseNameAlt) + number);
    subscriptions.add(slot.button.clickSignal(), this, &BuyChipsPopup::buyButton_clickSignalHandler);

    slot.titleText = chipsAmountNamedTextBaseName + number;
    slot.amountText = chipsAmountTextBaseName + number;
    slot.priceText = (child<TextField>(priceTextBaseName + number) ? priceTextBaseName : priceTextBaseName2) + number;
    // The clearing matters beyond looks: fillAppStoreSlots hides a package whose title is still
    // empty.
    for (const std::string& text : {slot.titleText, slot.amountText, slot.priceText})
        setChildText(text, "");
}

StoreRoad* BuyChipsPopup::road() {
    switch (session ? session->store() : IBuyChipsSession::Store::None) {
    case IBuyChipsSession::Store::GooglePlay:
        if (!_googlePlayRoad) {
            _googlePlayRoad = std::make_unique<GooglePlayRoad>(session->googleLicenseKey(), _credit);
            _storeSubscriptions.add(_googlePlayRoad->pricesSignal(), this, &BuyChipsPopup::fillFromGooglePlay);
        }
        return _googlePlayRoad.get();
    case IBuyChipsSession::Store::AppStore:
        if (!_appStoreRoad) {
            _appStoreRoad = std::make_unique<AppStoreRoad>(_credit);
            _storeSubscriptions.add(_appStoreRoad->pricesSignal(), this, &BuyChipsPopup::fillFromAppStore);
        }
        return _appStoreRoad.get();
    default: return nullptr;
    }
}

void BuyChipsPopup::fillFromGooglePlay(const StoreRoad::Prices& prices) {
    _storePrices = {prices, false};
    fill();
    reveal();
}

void BuyChipsPopup::fillFromAppStore(const StoreRoad::Prices& prices) {
    _storePrices = {prices, true};
    fill();
    reveal();
}

// Needs _storePrices to hold a value; every caller sets or checks it first.
void BuyChipsPopup::fill() {
    const auto& [prices, isAppStore] = *_storePrices;
    if (isAppStore)
        fillAppStoreSlots(prices);
    else
        fillGooglePlaySlots(prices);
}

void BuyChipsPopup::fillGooglePlaySlots(const StoreRoad::Prices& prices) {
    for (int package = 1; package <= StoreRoad::BUY_ITEMS_NUM; ++package) {
        const Slot& slot = slotOf(package);
        // Package 1 is prices[0]. The title goes into both the title and the amount text, while a
        // package without a price is hidden together with its texts.
        if (const auto& price = prices[package - 1]) {
            const std::string title = getTitleOfPackage(package);
            setChildText(slot.titleText, title);
            setChildText(slot.amountText, title);
            setChildText(slot.priceText, *price);
        } else {
            setPackageVisible(package, false);
            setChildVisible(slot.amountText, false);
            setChildVisible(slot.priceText, false);
        }
    }
}

// A missing price only leaves the texts as they were; visibility follows the title instead. Until
// the price list arrives the titles are empty, so packages 1 to 8 are hidden until the fill that
// follows it.
void BuyChipsPopup::fillAppStoreSlots(const StoreRoad::Prices& prices) {
    for (int package = 1; package <= StoreRoad::BUY_ITEMS_NUM; ++package) {
        const Slot& slot = slotOf(package);
        if (const auto& price = prices[package - 1]) {
            setChildText(slot.titleText, getTitleOfPackage(package));
            setChildText(slot.priceText, *price);
        }
        // The last package stays on show, also without a title.
        if (package < StoreRoad::BUY_ITEMS_NUM)
            setPackageVisible(package, !childText(slot.titleText).empty());
    }
}

void BuyChipsPopup::setPackageVisible(int package, bool isVisible) {
    Slot& slot = slotOf(package);
    slot.button.setVisible(isVisible);
    setChildVisible(slot.titleText, isVisible);
    setChildVisible("icons.icon" + slot.button.id, isVisible);
    setChildVisible("icons.chips" + slot.button.id, isVisible);
}

std::string BuyChipsPopup::getTitleOfPackage(int package) const {
    if (!_pricesXML)
        return "";
    const std::string priceId = std::to_string(package);
    std::string_view amount;
    // The loop does not stop at a match, so of several offers with the same price_id the last one
    // counts. Without a match the formatter gets an empty amount.
    for (const pugi::xml_node offer : _pricesXML->document_element().children()) {
        if (offer.child_value("price_id") == priceId)
            amount = offer.child_value("price_value");
    }
    return FormatUtil::formatCurrencyWithNames(amount);
}

void BuyChipsPopup::model_pricesXMLChangeSignalHandler(const XmlDocumentPtr& pricesXML) {
    _pricesXML = pricesXML;
    // Rewrites the slots without revealing them: a price list never opens the popup by itself.
    if (_storePrices)
        fill();
}

void BuyChipsPopup::reveal() {
    // The flag is read and cleared in one step: with its default, the first answer finds true and
    // shows nothing, the second finds false and shows the popup.
    if (!std::exchange(fristTimeShowForInitialize, false))
        Message::show(true);
}

void BuyChipsPopup::buyButton_clickSignalHandler(const Button& button) {
    Logger::log(Logger::FLOW, "Pressed button id:" + button.id);
    if (StoreRoad* store = road())
        store->buy(toInt(button.id));
}

void BuyChipsPopup::credit_creditedSignalHandler() {
    hide();
    // The session was there when this handler was subscribed, since road gives a store only with
    // one.
    session->updateUserInfo();
}

} // namespace brelvan

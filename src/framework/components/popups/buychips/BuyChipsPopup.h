#pragma once

#include "framework/components/popups/IBuyChipsModel.h"
#include "framework/components/popups/buychips/CreditClient.h"
#include "framework/components/popups/buychips/IBuyChipsSession.h"
#include "framework/components/popups/buychips/StoreRoad.h"
#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// The chip store: nine packages, titled by the operator's price list and sold by the device's store. A credited
/// purchase closes it and has the balance fetched again.
class BuyChipsPopup : public Message {
public:
    IBuyChipsModel* model = nullptr;
    /// Set it once; without it the store never opens.
    std::unique_ptr<IBuyChipsSession> session;
    /// The function of a host page that sells chips. The popup itself never calls it.
    std::string creditBuyJSFunctionName;

    /// Child names, read at binding. A base name is followed by the package's number, and one with a second form falls
    /// back on that.
    std::string earnChipsButtonName = "earnChipsButton";
    std::string buyButtonBaseName = "buy";
    std::string buyButtonBaseNameAlt = "buyButton";
    std::string chipsAmountNamedTextBaseName = "tit";
    std::string chipsAmountTextBaseName = "lbunder";
    std::string priceTextBaseName = "special";
    std::string priceTextBaseName2 = "price";

    /// The store's first answer leaves the popup hidden: that opening only settles earlier purchases.
    bool fristTimeShowForInitialize = true;

    /// Only asks the device's store. The popup appears when that answers, and is always modal.
    void show(bool isModal = true) override;

protected:
    void assignView() override;

private:
    /// One package's button, and the paths of its other children.
    struct Slot {
        Button button;
        std::string titleText;
        std::string amountText;
        std::string priceText;
    };

    void bindSlot(int package);
    Slot& slotOf(int package) { return _slots[package - 1]; }
    /// Made at its first use; null on a device without a store.
    StoreRoad* road();

    /// What a store last answered, which a price list that comes later titles.
    struct StorePrices {
        StoreRoad::Prices prices;
        bool isAppStore;
    };

    void fillFromGooglePlay(const StoreRoad::Prices& prices);
    void fillFromAppStore(const StoreRoad::Prices& prices);
    /// Writes what the store last answered, titled from the price list as it now stands.
    void fill();
    void fillGooglePlaySlots(const StoreRoad::Prices& prices);
    void fillAppStoreSlots(const StoreRoad::Prices& prices);
    /// Its button, its title and its pictures.
    void setPackageVisible(int package, bool isVisible);
    std::string getTitleOfPackage(int package) const;
    void reveal();

    void model_pricesXMLChangeSignalHandler(const XmlDocumentPtr& pricesXML);
    void buyButton_clickSignalHandler(const Button& button);
    void credit_creditedSignalHandler();

    Button _earnChipsButton;
    std::array<Slot, StoreRoad::BUY_ITEMS_NUM> _slots;
    XmlDocumentPtr _pricesXML;
    std::optional<StorePrices> _storePrices;
    CreditClient _credit;
    std::unique_ptr<StoreRoad> _googlePlayRoad;
    std::unique_ptr<StoreRoad> _appStoreRoad;
    /// A purchase outlasts the view.
    Subscriptions _storeSubscriptions;
};

} // namespace brelvan

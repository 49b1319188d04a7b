#pragma once

#include "framework/lite/component/popup/Message.h"
#include "framework/lite/managers/BaseManager.h"
#include "framework/lite/managers/PopupSetting.h"

#include <map>

namespace brelvan {

/// Owns the popup layer above the screens, and the popups by id. Several may be open at once, the last shown on top.
class PopupManager : public BaseManager {
public:
    const std::shared_ptr<Sprite>& popupContainer() const { return _popupContainer; }

    /// Makes a popup, gives it the setup, binds it to the view and registers it under the view's name:
    ///
    ///     createAndRegisterPopup<CashierDialog>(view, {{&CashierDialog::protocolModel, model}});
    ///
    /// Null for a null view. When the id is refused the popup comes back bound, but the manager does not keep it.
    template <std::derived_from<SimpleComponent> Popup = Message>
    std::shared_ptr<Popup> createAndRegisterPopup(const std::shared_ptr<DisplayObject>& view,
                                                  const PopupSetup& setup = {}) {
        auto popup = std::make_shared<Popup>();
        return adopt(popup, view, setup) ? popup : nullptr;
    }

    /// The same with a new view of that class.
    template <std::derived_from<SimpleComponent> Popup = Message>
    std::shared_ptr<Popup> createAndRegisterPopup(const AssetClass& viewClass, const PopupSetup& setup = {}) {
        return createAndRegisterPopup<Popup>(viewClass.createView(), setup);
    }

    /// For a component that is already bound: registers it under its id, or else its view's name.
    void registerPopup(const std::shared_ptr<SimpleComponent>& component);
    /// Unbinds the popup and forgets it. Its view stays where it is.
    void unregisterPopup(std::string_view id);

    /// These three give the popup as a `Popup`: null for an unknown id, or a popup of another class.
    template <typename Popup = SimpleComponent>
    Popup* getPopup(std::string_view id) const {
        return dynamic_cast<Popup*>(find(id).get());
    }

    template <typename Popup = SimpleComponent>
    Popup* show(std::string_view id) {
        return dynamic_cast<Popup*>(showPopup(id));
    }

    /// A Message that is not shown is left alone.
    template <typename Popup = SimpleComponent>
    Popup* hide(std::string_view id) {
        return dynamic_cast<Popup*>(hidePopup(id));
    }

protected:
    void onInitialize() override;
    void onDestroy() override;

private:
    struct Entry {
        std::string id;
        std::shared_ptr<SimpleComponent> component;
        PopupSetup setup;
    };

    bool checkInitialized() const;
    bool adopt(const std::shared_ptr<SimpleComponent>& component, const std::shared_ptr<DisplayObject>& view,
               const PopupSetup& setup);
    void enlist(Entry entry);
    bool acceptsId(const std::string& id) const;
    std::shared_ptr<SimpleComponent> find(std::string_view id) const;
    SimpleComponent* showPopup(std::string_view id);
    SimpleComponent* hidePopup(std::string_view id);
    void onResize();

    std::shared_ptr<Sprite> _popupContainer;
    /// In the order of registration.
    std::vector<Entry> _popups;
    Subscriptions _subscriptions;
};

} // namespace brelvan

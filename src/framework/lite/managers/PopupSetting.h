#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// One value that a popup is given before its view is bound, and loses again when it is unregistered. A popup that
/// lacks the field is left alone.
class PopupSetting {
public:
    /// `{&CashierDialog::protocolModel, model}`
    template <typename Popup, typename Field, typename Given>
    PopupSetting(Field Popup::*field, Given value)
        : _write([field, given = Field(std::move(value))](SimpleComponent& component, bool isReset) {
              if (auto* popup = dynamic_cast<Popup*>(&component))
                  popup->*field = isReset ? Field{} : given;
          }) {}

    /// `{"isHideOnClick", true}`, for a class that lists its members by name.
    PopupSetting(std::string name, Value value)
        : _write([name = std::move(name), value = std::move(value)](SimpleComponent& component, bool isReset) {
              component.setMember(name, isReset ? Value(nullptr) : value);
          }) {}

    void apply(SimpleComponent& component) const { _write(component, false); }
    void reset(SimpleComponent& component) const { _write(component, true); }

private:
    std::function<void(SimpleComponent&, bool isReset)> _write;
};

using PopupSetup = std::vector<PopupSetting>;

} // namespace brelvan

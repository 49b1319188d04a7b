#pragma once

#include "framework/lite/component/button/RadioButton.h"
#include "framework/net/protocol/constants/TableKind.h"

namespace brelvan {

class ProtocolModel;

/// The tabs that choose which kind of table the lobby lists. Every choice asks the server for that kind, and binding
/// chooses hold'em.
class TableTopPanel : public SimpleComponent {
public:
    ProtocolModel* protocolModel = nullptr;

    /// A TableKind; nothing while unbound.
    std::optional<std::string> tableKind() const;

protected:
    void assignView() override;

private:
    static constexpr std::array KIND_BY_TAB = {TableKind::HOLDEM, TableKind::SITNGO, TableKind::PRIVATE,
                                               TableKind::VIP};

    void bindRadioButton(RadioButton& button, RadioButtonGroup& group, std::string_view name);
    void tab_checkedChangeSignalHandler(const CheckBox& tab);

    RadioButtonGroup _tabGroup;
    std::array<RadioButton, KIND_BY_TAB.size()> _tabRadioButtonList;
    /// The choice of speed changes only these two buttons' looks.
    RadioButtonGroup _speedGroup;
    RadioButton _normalRadioButton;
    RadioButton _fastRadioButton;
};

} // namespace brelvan

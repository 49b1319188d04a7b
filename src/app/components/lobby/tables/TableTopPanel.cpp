/*
 * Turns a row of radio buttons into the table kind that ProtocolModel lists. Position ties the
 * parts together: the second tab is tabRadioButton2, its label is tabLabel2 and its kind is the
 * second in KIND_BY_TAB. A newly checked tab first updates the label frames and then hands its
 * kind to the model.
 */
#include "app/components/lobby/tables/TableTopPanel.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

namespace {

constexpr int UNCHECKED_LABEL_FRAME = 1;
constexpr int CHECKED_LABEL_FRAME = 2;

std::string labelName(std::size_t index) {
    return "tabLabel" + std::to_string(index + 1);
}

} // namespace

std::optional<std::string> TableTopPanel::tableKind() const {
    if (!viewObject())
        return std::nullopt;
    for (std::size_t index = 0; index < KIND_BY_TAB.size(); ++index) {
        if (_tabRadioButtonList[index].checked())
            return KIND_BY_TAB[index];
    }
    // With no tab checked, the last kind stands in.
    return KIND_BY_TAB.back();
}

void TableTopPanel::assignView() {
    SimpleComponent::assignView();
    for (std::size_t index = 0; index < _tabRadioButtonList.size(); ++index) {
        RadioButton& tab = _tabRadioButtonList[index];
        bindRadioButton(tab, _tabGroup, "tabRadioButton" + std::to_string(index + 1));
        // A label lying over its tab would otherwise take the clicks meant for the tab.
        if (const auto label = child(labelName(index)))
            label->setPointerEnabled(false);
        subscriptions.add(tab.checkedChangeSignal(), this, &TableTopPanel::tab_checkedChangeSignalHandler);
    }
    bindRadioButton(_normalRadioButton, _speedGroup, "normalRadioButton");
    bindRadioButton(_fastRadioButton, _speedGroup, "fastRadioButton");

    // Comes after the loop, so the handler runs with every tab bound and grouped.
    _tabRadioButtonList.front().setChecked(true);
}

void TableTopPanel::bindRadioButton(RadioButton& button, RadioButtonGroup& group, std::string_view name) {
    // Clears a check left from an earlier binding, so that checking the first tab at the end of
    // assignView is a change again.
    button.setChecked(false);
    button.setRadioButtonGroup(&group);
    bind(button, name);
}

void TableTopPanel::tab_checkedChangeSignalHandler(const CheckBox& tab) {
    const auto kind = tableKind();
    // The tab that loses its check signals too; skipping it keeps a switch of tabs to one request.
    if (!tab.checked() || !kind)
        return;

    for (std::size_t index = 0; index < _tabRadioButtonList.size(); ++index) {
        const bool isChecked = _tabRadioButtonList[index].checked();
        setChildFrame(labelName(index), isChecked ? CHECKED_LABEL_FRAME : UNCHECKED_LABEL_FRAME);
    }
    if (protocolModel)
        protocolModel->setDisplayTableKind(*kind);
}

} // namespace brelvan

/*
 * Appends each server message to the log text, recoloured and ended with a line break, then
 * scrolls to the newest line and tells the drawer that holds it.
 */
#include "app/components/game/bottom/HistoryPanel.h"

#include "app/Main.h"
#include "app/constants/MainConstants.h"
#include "app/model/ProtocolModel.h"
#include "platform/core/Strings.h"

namespace brelvan {

namespace {

// Replaces just the first occurrence of each received colour. The pairs run in turn on the same
// text, so a later pair also sees what an earlier one put in.
std::string recolored(std::string markup) {
    for (const auto& [received, shown] : MainConstants::HISTORY_LOG_COLOR_REPLACE_LOOKUP)
        markup = replaceFirst(markup, received, shown);
    return markup;
}

} // namespace

void HistoryPanel::assignView() {
    UIComponent::assignView();
    _scrollBar.setIsTextScrollMode(true);
    bind(_scrollBar, scrollBarName);
    setChildText(historyTextName, "");
    _scrollBar.setTarget(child<TextField>(historyTextName));
    subscriptions.add(protocolModel->gameProtocol().addToLogSignal(), this,
                      &HistoryPanel::gameProtocol_addToLogSignalHandler);

    _hint.setting = {.isDue = &MainConstants::showHintDealerLogPanel, .save = &Main::writeSettings};
    bind(_hint, "hint");
}

void HistoryPanel::unassignView() {
    _scrollBar.setTarget(nullptr);
    // If this were kept, the first message after another assignView would be dropped whenever it
    // matched the last one before.
    _lastMessage.clear();
    _lines.clear();
    UIComponent::unassignView();
}

void HistoryPanel::gameProtocol_addToLogSignalHandler(const std::string& message) {
    // Drops immediate repeats but not later ones: A, A, B, A is logged as A, B, A.
    if (message.empty() || message == _lastMessage)
        return;
    _lastMessage = message;
    const auto historyText = child<TextField>(historyTextName);
    if (!historyText)
        return;

    _lines.append(*historyText, recolored(message) + "<br/>", isHtmlMode);
    historyText->setScrollV(historyText->maxScrollV());
    _scrollBar.update();
    panelUpdatedSignal().dispatch(*this);
}

} // namespace brelvan

#pragma once

#include "framework/components/FirstUseHint.h"
#include "framework/components/panels/IHideablePanelTarget.h"
#include "framework/lite/component/controls/ScrollBar.h"

namespace brelvan {

class ProtocolModel;

/// The dealer log: the server's account of the table, a line for each event, with names in the colours of their seats.
class HistoryPanel : public IHideablePanelTarget {
public:
    /// Some dozens of hands. A log that outgrows it loses its older half, or a long stay would pile up megabytes.
    static constexpr std::size_t MAX_ENTRIES = 1000;

    ProtocolModel* protocolModel = nullptr;
    bool isHtmlMode = true;

    /// Child paths.
    std::string historyTextName = "historyText";
    std::string scrollBarName = "scrollBar";

protected:
    void assignView() override;
    void unassignView() override;

private:
    void gameProtocol_addToLogSignalHandler(const std::string& message);
    void append(TextField& historyText, const std::string& line) const;
    void dropOlderHalf(TextField& historyText);

    ScrollBar _scrollBar;
    FirstUseHint _hint;
    std::string _lastMessage;
    std::vector<std::string> _lines;
};

} // namespace brelvan

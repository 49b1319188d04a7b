#pragma once

#include "framework/components/BoundedLines.h"
#include "framework/components/FirstUseHint.h"
#include "framework/components/panels/IHideablePanelTarget.h"
#include "framework/lite/component/controls/ScrollBar.h"

namespace brelvan {

class ProtocolModel;

/// The dealer log: the server's account of the table, a line for each event, with names in the colours of their seats.
class HistoryPanel : public IHideablePanelTarget {
public:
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

    ScrollBar _scrollBar;
    FirstUseHint _hint;
    std::string _lastMessage;
    BoundedLines _lines;
};

} // namespace brelvan

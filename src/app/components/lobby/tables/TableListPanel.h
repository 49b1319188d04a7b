#pragma once

#include "app/components/lobby/tables/TableTopPanel.h"
#include "app/model/TableListRow.h"
#include "framework/components/SwipeTracker.h"

namespace brelvan {

class DataGrid;
class MainModel;

/// The lobby's list of tables, with its tabs, filters and sort buttons. Selecting a row asks who sits there, and the
/// join button or a double tap joins it. Every new list comes sorted with the fullest tables first.
class TableListPanel : public SimpleComponent {
public:
    /// Without it the clips stay on the frames that they come with.
    MainModel* model = nullptr;
    /// Required while bound.
    ProtocolModel* protocolModel = nullptr;

    static constexpr std::size_t COLUMN_COUNT = 6;

protected:
    void assignView() override;
    void unassignView() override;

private:
    void bindControls();
    void bindCaptioned(Button& button, std::string_view name, std::string caption);
    void setUpGrid();
    void layOut();
    void refreshColumnLabelsBarFrame() const;

    void showRows(const std::vector<TableListRow>& rows);
    /// Without a direction, a column starts ascending and then flips each time.
    void sortColumn(std::string_view columnName, std::optional<bool> isAscending = std::nullopt);
    void refreshTableList() const;
    void selectTable();
    void joinTable() const;
    void scrollBy(double fingerTravel) const;
    /// The empty text while no row is selected.
    std::string selectedId() const;
    void logSelection(std::string_view action) const;

    TableTopPanel _tableTopPanel;
    CheckBox _hideEmptyCheckBox;
    CheckBox _hideFullCheckBox;
    Button _createRoomButton;
    Button _refreshRoomsButton;
    Button _joinTableButton;
    std::array<Button, COLUMN_COUNT> _sortButtonList;
    std::shared_ptr<DataGrid> _tablesGrid;
    SwipeTracker _scrollTracker{SwipeTracker::Gesture::Scroll};
    std::string _lastSortedColumnName;
    bool _isLastSortAscending = true;
    bool _hasSelectedTable = false;
};

} // namespace brelvan

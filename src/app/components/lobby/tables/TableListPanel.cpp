/*
 * Shows the lists that ProtocolModel publishes in a DataGrid, and turns clicks, sorting and drags
 * into calls on the model or the grid. Binding prepares the tabs, the controls and the grid before
 * it listens for lists; each list is then turned into text cells and sorted anew. Selecting and
 * joining both take the table id from the grid's selected row, through selectedId. The grid may be
 * absent, so the methods that use it check for it first.
 */
#include "app/components/lobby/tables/TableListPanel.h"

#include "app/components/lobby/tables/AlternatingRowRenderer.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/controls/DataGrid.h"

namespace brelvan {

namespace {

struct Column {
    const char* name;
    double width;
};

constexpr char ID_COLUMN[] = "ID";
constexpr char PLAYERS_COLUMN[] = "Players";
// Shares its order with cellsOf: the grid and logSelection match cells to columns by position, so
// a column moved here must move there too.
constexpr std::array<Column, TableListPanel::COLUMN_COUNT> COLUMNS = {
    {{ID_COLUMN, 35}, {"Room", 176}, {"Stakes", 165}, {PLAYERS_COLUMN, 76}, {"MinBuy", 190}, {"MaxBuy", 190}}};

constexpr double ROW_HEIGHT = 30;
constexpr char CELL_FONT[] = "Verdana";
constexpr double CELL_FONT_SIZE = 15;
constexpr int REGULAR_LABELS_FRAME = 1;
constexpr int SITNGO_LABELS_FRAME = 2;

// The id must stay the first cell, because selectedId reads the front of the selected row.
DataGrid::Row cellsOf(const TableListRow& row) {
    return {std::to_string(row.ID), row.Room, row.Stakes, row.Players, row.MinBuy, row.MaxBuy};
}

} // namespace

void TableListPanel::assignView() {
    SimpleComponent::assignView();
    // Each binding counts as a new visit, so selectTable treats the next selection as the first
    // one again.
    _hasSelectedTable = false;
    // Set before binding, because the top panel checks its first tab while it binds and passes
    // that tab's kind to the model.
    _tableTopPanel.protocolModel = protocolModel;
    bind(_tableTopPanel, "tableTopPanel");
    bindControls();
    setUpGrid();
    if (model && movieClip())
        layOut();

    subscriptions.add(protocolModel->displayTableVOListChangeSignal(), this, &TableListPanel::showRows);
    // refreshTableList asks for nothing until the player is authorized, so a successful
    // authorization makes up for earlier calls.
    subscriptions.add(protocolModel->authorizeSignal(), [this](bool isSuccess) {
        if (isSuccess)
            refreshTableList();
    });
}

void TableListPanel::unassignView() {
    _scrollTracker.watch(nullptr);
    _tablesGrid = nullptr;
    SimpleComponent::unassignView();
}

void TableListPanel::bindControls() {
    // The boxes take the model's values before their signals are connected below, so loading them
    // writes nothing back to the model.
    _hideEmptyCheckBox.setChecked(protocolModel->isHideEmptyTables());
    _hideFullCheckBox.setChecked(protocolModel->isHideFullTables());
    bindCaptioned(_hideEmptyCheckBox, "hideEmptyCheckBox", "Empty");
    bindCaptioned(_hideFullCheckBox, "hideFullCheckBox", "Full");
    bindCaptioned(_createRoomButton, "createRoomButton", "Play Now");
    bindCaptioned(_refreshRoomsButton, "refreshRoomsButton", "Refresh");
    bindCaptioned(_joinTableButton, "joinTableButton", "Join table");

    subscriptions.add(_hideEmptyCheckBox.checkedChangeSignal(),
                      [this](const CheckBox& box) { protocolModel->setIsHideEmptyTables(box.checked()); });
    subscriptions.add(_hideFullCheckBox.checkedChangeSignal(),
                      [this](const CheckBox& box) { protocolModel->setIsHideFullTables(box.checked()); });
    subscriptions.add(_createRoomButton.clickSignal(), &PopupHelper::privateRoomPopupShow);
    subscriptions.add(_refreshRoomsButton.clickSignal(), this, &TableListPanel::refreshTableList);
    subscriptions.add(_joinTableButton.clickSignal(), this, &TableListPanel::joinTable);

    // Clip names count from 1 and COLUMNS from 0: index 3 binds sortButton4, which sorts by
    // Players. The lambda copies the index, since the loop variable is gone by the time of a
    // click.
    for (std::size_t index = 0; index < COLUMN_COUNT; ++index) {
        Button& sortButton = bind(_sortButtonList[index], "sortButton" + std::to_string(index + 1));
        subscriptions.add(sortButton.clickSignal(), [this, index] { sortColumn(COLUMNS[index].name); });
    }
}

void TableListPanel::bindCaptioned(Button& button, std::string_view name, std::string caption) {
    button.setText(std::move(caption));
    bind(button, name);
}

void TableListPanel::setUpGrid() {
    _tablesGrid = child<DataGrid>("tablesGrid");
    // Without the grid clip there is nothing to scroll, select or double-click, so none of those
    // signals are connected.
    if (!_tablesGrid)
        return;

    std::vector<DataGrid::Column> columns;
    columns.reserve(COLUMNS.size());
    for (const Column& column : COLUMNS)
        columns.push_back({.name = column.name, .width = column.width});
    _tablesGrid->setColumns(std::move(columns));
    _tablesGrid->setRowHeight(ROW_HEIGHT);
    _tablesGrid->setRowRenderer([] { return std::make_shared<AlternatingRowRenderer>(); });

    // Changes a copy of the grid's own format and sets it back, so whatever isn't named here keeps
    // its value.
    TextFormat format = _tablesGrid->cellFormat();
    format.font.family = CELL_FONT;
    format.font.size = CELL_FONT_SIZE;
    format.align = TextFormat::Align::Center;
    _tablesGrid->setCellFormat(format);

    _scrollTracker.watch(_tablesGrid);
    subscriptions.add(_scrollTracker.swipeSignal(), this, &TableListPanel::scrollBy);
    subscriptions.add(_tablesGrid->selectionChangeSignal(), this, &TableListPanel::selectTable);
    subscriptions.add(_tablesGrid->itemDoubleClickSignal(), this, &TableListPanel::joinTable);
}

void TableListPanel::layOut() {
    movieClip()->gotoAndStop(1);
    setChildFrame("tableTopPanel", 1);
    refreshColumnLabelsBarFrame();
}

void TableListPanel::refreshColumnLabelsBarFrame() const {
    // Sit'n'go lists have their own column labels; the other kinds share the regular frame.
    const bool isSitngo = protocolModel->displayTableKind() == TableKind::SITNGO;
    setChildFrame("columnLabelsBar", isSitngo ? SITNGO_LABELS_FRAME : REGULAR_LABELS_FRAME);
}

void TableListPanel::showRows(const std::vector<TableListRow>& rows) {
    // The kind may have changed since the last list, so the labels are matched to it along with
    // the new rows.
    refreshColumnLabelsBarFrame();
    if (_tablesGrid) {
        std::vector<DataGrid::Row> gridRows;
        gridRows.reserve(rows.size());
        for (const TableListRow& row : rows)
            gridRows.push_back(cellsOf(row));
        _tablesGrid->setRows(std::move(gridRows));
    }
    // The explicit direction replaces whatever order the player had picked. It is also remembered,
    // so a click on the Players button right after a new list flips it to ascending.
    sortColumn(PLAYERS_COLUMN, false);
}

void TableListPanel::sortColumn(std::string_view columnName, std::optional<bool> isAscending) {
    // Must be worked out before the next line stores the name, since it compares with the previous
    // column. Two clicks on Room after another column give ascending, as the name differs, and
    // then descending, as the name matches and the stored true is negated.
    _isLastSortAscending = isAscending.value_or(columnName != _lastSortedColumnName || !_isLastSortAscending);
    _lastSortedColumnName = columnName;
    if (!_tablesGrid)
        return;
    // Ids compare as numbers, so 9 comes before 10 in ascending order; as text, 10 would come
    // first.
    _tablesGrid->sortRows(columnName, _isLastSortAscending ? DataGrid::Order::Ascending : DataGrid::Order::Descending,
                          columnName == ID_COLUMN ? DataGrid::Comparison::Number : DataGrid::Comparison::Text);
}

void TableListPanel::refreshTableList() const {
    if (protocolModel->isAuthorized())
        protocolModel->refreshTableList();
}

// The exchange sets the flag and returns its old value, so the remembered table is cleared at most
// once per binding, and only when the first selection is that same table.
void TableListPanel::selectTable() {
    logSelection("Select");
    // The session remembers the table of the previous visit, and would not ask again who sits there.
    if (!std::exchange(_hasSelectedTable, true) && selectedId() == protocolModel->selectedRoomIdToJoin())
        protocolModel->setSelectedRoomIdToJoin("");
    protocolModel->setSelectedRoomIdToJoin(selectedId());
}

void TableListPanel::joinTable() const {
    logSelection("Join");
    protocolModel->joinTable(toInt(selectedId()));
}

void TableListPanel::scrollBy(double fingerTravel) const {
    // Subtracts, so that the rows follow the finger: a travel of 40 takes the scroll position from
    // 100 to 60.
    if (_tablesGrid)
        _tablesGrid->setVerticalScrollPosition(_tablesGrid->verticalScrollPosition() - fingerTravel);
}

std::string TableListPanel::selectedId() const {
    const DataGrid::Row* row = _tablesGrid ? _tablesGrid->selectedRow() : nullptr;
    return row ? row->front() : "";
}

void TableListPanel::logSelection(std::string_view action) const {
    std::vector<std::pair<std::string, Value>> fields;
    // With no row selected the record stays empty, and the action is logged all the same.
    if (const DataGrid::Row* row = _tablesGrid ? _tablesGrid->selectedRow() : nullptr) {
        for (std::size_t index = 0; index < COLUMN_COUNT; ++index)
            fields.emplace_back(COLUMNS[index].name, (*row)[index]);
    }
    Logger::log(Logger::FLOW, "ui#" + std::string(action) + " table selectedItem.id:", selectedId(),
                "selectedItem:", ObjectUtil::toString(Value::record(fields)));
}

} // namespace brelvan

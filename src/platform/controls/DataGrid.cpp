/*
 * Draws a scrolling list of text rows with a pool of renderers just large enough to fill the view.
 * Changes of size, columns, row height or renderer factory go through `rebuild`, which discards
 * the pool; changes of rows, selection, cell format or scroll position go through `refresh`, which
 * keeps it. Clicks that select and turns of the wheel end in `refresh` too. The selected index
 * points into `_rows`, so code that replaces or reorders the rows must reset or move it before
 * refreshing.
 */
#include "platform/controls/DataGrid.h"

#include "platform/controls/RowRenderer.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace brelvan {

namespace {

// The row height is a divisor in several methods, so it must stay above zero.
constexpr double MIN_ROW_HEIGHT = 1;
constexpr double INDICATOR_WIDTH = 4;
constexpr double INDICATOR_MARGIN = 3;
constexpr double INDICATOR_MIN_LENGTH = 28;
constexpr Color INDICATOR_COLOR{0x80AAB4E6};

/// What is no number sorts before all numbers.
double numberKey(std::string_view text) {
    const double number = toNumber(text);
    // NaN compares false with everything, which would break the strict weak ordering that
    // `std::stable_sort` requires.
    return std::isnan(number) ? -std::numeric_limits<double>::infinity() : number;
}

/// The indexes of the rows in their sorted order. Each row's key is worked out only once.
template <typename KeyOf>
std::vector<std::size_t> sortedIndexes(const std::vector<DataGrid::Row>& rows, std::size_t column,
                                       DataGrid::Order order, const KeyOf& keyOf) {
    std::vector<decltype(keyOf({}))> keys;
    keys.reserve(rows.size());
    for (const DataGrid::Row& row : rows)
        keys.push_back(keyOf(DataGrid::cellText(row, column)));

    std::vector<std::size_t> indexes(rows.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Descending swaps the operands instead of reversing the result, so equal rows keep their
    // order both ways: keys 3, 1, 3 give indexes 1, 0, 2 ascending and 0, 2, 1 descending.
    std::stable_sort(indexes.begin(), indexes.end(), [&](std::size_t left, std::size_t right) {
        return order == DataGrid::Order::Ascending ? keys[left] < keys[right] : keys[right] < keys[left];
    });
    return indexes;
}

} // namespace

DataGrid::DataGrid(Look look)
    : _look(std::move(look)), _rendererFactory([] { return std::make_shared<RowRenderer>(); }),
      _tapArea(std::make_shared<Shape>()), _window(std::make_shared<Shape>()), _rowLayer(std::make_shared<Sprite>()),
      _indicator(std::make_shared<Shape>(Rect{}, BoxStyle::solid(INDICATOR_COLOR, INDICATOR_WIDTH / 2))) {
    addChild(_tapArea);
    addChild(_rowLayer);
    addChild(_indicator);
    _rowLayer->setMask(_window);
    // `rowAt` works out the row from the pointer's position, so the renderers need not be pointer
    // targets themselves.
    setPointerChildren(false);
    rebuild();

    _subscriptions.add(clickSignal(), this, &DataGrid::clickHandler);
    _subscriptions.add(doubleClickSignal(), this, &DataGrid::doubleClickHandler);
    _subscriptions.add(wheelSignal(), this, &DataGrid::wheelHandler);
}

std::string_view DataGrid::cellText(const Row& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string_view();
}

void DataGrid::setColumns(std::vector<Column> columns) {
    _columns = std::move(columns);
    rebuild();
}

void DataGrid::setRowHeight(double height) {
    if (!std::isfinite(height))
        return;
    _rowHeight = std::max(height, MIN_ROW_HEIGHT);
    rebuild();
}

void DataGrid::setCellFormat(const TextFormat& format) {
    _look.format = format;
    refresh();
}

void DataGrid::setRowRenderer(RendererFactory factory) {
    _rendererFactory = std::move(factory);
    rebuild();
}

void DataGrid::setWidth(double width) {
    // The look holds unscaled units: a width of 200 at a scale of 2 is stored as 100. A scale of
    // zero gives no finite size, which `setSize` ignores.
    setSize(width / std::abs(scaleX()), _look.height);
}

void DataGrid::setHeight(double height) {
    setSize(_look.width, height / std::abs(scaleY()));
}

void DataGrid::setRows(std::vector<Row> rows) {
    _rows = std::move(rows);
    // The old index could lie past the end of the new rows, so it goes before anything is drawn.
    _selectedIndex.reset();
    refresh();
}

void DataGrid::sortRows(std::string_view columnName, Order order, Comparison comparison) {
    const auto found =
        std::find_if(_columns.begin(), _columns.end(), [&](const Column& column) { return column.name == columnName; });
    if (found == _columns.end())
        return;
    const auto column = static_cast<std::size_t>(found - _columns.begin());
    const std::vector<std::size_t> indexes = comparison == Comparison::Number
                                                 ? sortedIndexes(_rows, column, order, numberKey)
                                                 : sortedIndexes(_rows, column, order, utf8::toUtf16);

    // The loop must compare with the old index, not the one it writes. With row 2 selected and the
    // order 2, 0, 1, the selection becomes 0 at once, and old row 0 would then match by mistake.
    const auto selectedBefore = _selectedIndex;
    std::vector<Row> sorted;
    sorted.reserve(_rows.size());
    for (const std::size_t index : indexes) {
        if (index == selectedBefore)
            _selectedIndex = sorted.size();
        sorted.push_back(std::move(_rows[index]));
    }
    _rows = std::move(sorted);
    refresh();
}

const DataGrid::Row* DataGrid::selectedRow() const {
    return _selectedIndex ? &_rows[*_selectedIndex] : nullptr;
}

void DataGrid::setSelectedIndex(std::optional<std::size_t> index) {
    // An empty optional compares less than any number, so it passes through unchanged, while an
    // index past the end becomes empty.
    _selectedIndex = index < _rows.size() ? index : std::nullopt;
    refresh();
}

double DataGrid::maxVerticalScrollPosition() const {
    return std::max(static_cast<double>(_rows.size()) * _rowHeight - _look.height, 0.0);
}

void DataGrid::setVerticalScrollPosition(double position) {
    // NaN would pass through `std::clamp` unchanged, and `refreshRows` would then cast it to an
    // index.
    if (!std::isfinite(position))
        return;
    _scrollPosition = position;
    refresh();
}

std::optional<std::size_t> DataGrid::rowAt(const PointerEvent& event) const {
    // At a scroll position of 40 with rows of 30, a pointer at y 50 gives 90 / 30, which is row 3.
    // The range is checked before the cast, since a negative number or NaN has no valid index.
    const double row = (globalToLocal(event.stagePosition).y + _scrollPosition) / _rowHeight;
    const bool isOnRow = row >= 0 && row < static_cast<double>(_rows.size());
    return isOnRow ? std::optional(static_cast<std::size_t>(row)) : std::nullopt;
}

void DataGrid::clickHandler(const PointerEvent& event) {
    const auto index = event.isDrag ? std::nullopt : rowAt(event);
    // This must be compared before the selection moves; otherwise the first tap on a row would
    // already count as repeated. A drag or a tap below the rows clears the flag.
    _isTapRepeated = index && index == _selectedIndex;
    if (!index || _isTapRepeated)
        return;
    setSelectedIndex(index);
    _selectionChangeSignal.dispatch();
}

void DataGrid::doubleClickHandler() {
    // The rows may have been replaced since the latest tap, so the flag alone does not prove that
    // a row is still selected.
    if (_isTapRepeated && _selectedIndex)
        _itemDoubleClickSignal.dispatch();
}

void DataGrid::wheelHandler(const WheelEvent& event) {
    // A positive delta moves back towards the top, one row per unit. Overshooting is harmless, as
    // `refresh` clamps the position.
    setVerticalScrollPosition(_scrollPosition - event.delta * _rowHeight);
}

void DataGrid::setSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    _look.width = std::max(width, 0.0);
    _look.height = std::max(height, 0.0);
    rebuild();
}

void DataGrid::rebuild() {
    _tapArea->setRect(localBounds());
    _window->setRect(localBounds());
    _rowLayer->removeChildren();

    // One more for the rows cut at the edges, and an even number so that a renderer keeps its alternating skin.
    const auto rowsInView = static_cast<std::size_t>(std::ceil(_look.height / _rowHeight)) + 1;
    // A height of 180 with rows of 30 gives 6 + 1 = 7, made even as 8. The slots stay null until
    // `refreshRows` needs them.
    _renderers.assign(rowsInView + rowsInView % 2, nullptr);
    refresh();
}

void DataGrid::refresh() {
    // Fewer rows or a taller grid can leave the old position beyond the new maximum, so this comes
    // before the rows are placed.
    _scrollPosition = std::clamp(_scrollPosition, 0.0, maxVerticalScrollPosition());
    refreshRows();
    refreshIndicator();
}

void DataGrid::refreshRows() {
    const auto first = static_cast<std::size_t>(_scrollPosition / _rowHeight);
    for (std::size_t index = first; index < first + _renderers.size(); ++index) {
        const double y = static_cast<double>(index) * _rowHeight - _scrollPosition;
        const bool isInView = index < _rows.size() && y < _look.height;
        // Consecutive indexes fill each slot once, and a row keeps its slot while it stays in
        // view. With 8 slots and row 3 first, rows 3 to 10 use slots 3 to 7 and then 0 to 2; row
        // 11 later takes over slot 3 from row 3.
        auto& renderer = _renderers[index % _renderers.size()];
        if (isInView && !renderer) {
            renderer = _rendererFactory();
            renderer->build(*this);
            _rowLayer->addChild(renderer);
        }
        if (renderer)
            renderer->setVisible(isInView);
        if (isInView) {
            renderer->setY(y);
            renderer->show(*this, index);
        }
    }
}

void DataGrid::refreshIndicator() {
    const double range = maxVerticalScrollPosition();
    _indicator->setVisible(range > 0);
    if (range <= 0)
        return;
    const double track = _look.height - 2 * INDICATOR_MARGIN;
    // The length shows the share of the rows in view. A height of 200 and a range of 100 give a
    // track of 194 and a length of about 129; the remaining 65 are the indicator's travel.
    const double length = std::max(track * _look.height / (_look.height + range), INDICATOR_MIN_LENGTH);
    _indicator->setRect({_look.width - INDICATOR_MARGIN - INDICATOR_WIDTH,
                         INDICATOR_MARGIN + (track - length) * _scrollPosition / range, INDICATOR_WIDTH, length});
}

} // namespace brelvan

#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace brelvan {

class RowRenderer;
class Shape;

/// Rows of text in columns, with one selected row. It builds only the rows that are in view, and has no headers.
///
/// A tap selects and the wheel scrolls. A drag does neither: its owner may turn it into a scroll position.
class DataGrid : public Sprite {
public:
    /// The text of each column.
    using Row = std::vector<std::string>;
    /// Makes a row's background, which the grid stretches to the row.
    using SkinFactory = std::function<std::shared_ptr<DisplayObject>()>;
    using RendererFactory = std::function<std::shared_ptr<RowRenderer>()>;

    struct Look {
        double width = 0;
        double height = 0;
        TextFormat format;
        Color selectedColor;
        SkinFactory selectedSkin;
    };

    struct Column {
        std::string name;
        double width = 0;
    };

    enum class Order { Ascending, Descending };
    /// Texts are compared by their 16-bit code units, so "10" comes before "9".
    enum class Comparison { Text, Number };

    explicit DataGrid(Look look);

    /// Empty for a column that the row is too short for.
    static std::string_view cellText(const Row& row, std::size_t column);

    const Look& look() const { return _look; }
    const std::vector<Column>& columns() const { return _columns; }
    void setColumns(std::vector<Column> columns);
    double rowHeight() const { return _rowHeight; }
    void setRowHeight(double height);
    const TextFormat& cellFormat() const { return _look.format; }
    void setCellFormat(const TextFormat& format);
    void setRowRenderer(RendererFactory factory);
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// In the order shown.
    const std::vector<Row>& rows() const { return _rows; }
    /// Leaves no row selected, without a signal, and keeps the scroll position as far as the new rows reach.
    void setRows(std::vector<Row> rows);
    /// Equal rows keep their order, and the selection stays with its row. An unknown column sorts nothing.
    void sortRows(std::string_view columnName, Order order, Comparison comparison = Comparison::Text);

    std::optional<std::size_t> selectedIndex() const { return _selectedIndex; }
    /// Null while no row is selected.
    const Row* selectedRow() const;
    /// Fires no signal.
    void setSelectedIndex(std::optional<std::size_t> index);
    /// The player chose another row.
    Signal<>& selectionChangeSignal() { return _selectionChangeSignal; }
    /// The player tapped the selected row twice.
    Signal<>& itemDoubleClickSignal() { return _itemDoubleClickSignal; }

    /// How far the rows have moved up, in the grid's own units.
    double verticalScrollPosition() const { return _scrollPosition; }
    double maxVerticalScrollPosition() const;
    void setVerticalScrollPosition(double position);

    Rect localBounds() const final { return {0, 0, _look.width, _look.height}; }

private:
    std::optional<std::size_t> rowAt(const PointerEvent& event) const;
    void clickHandler(const PointerEvent& event);
    void doubleClickHandler();
    void wheelHandler(const WheelEvent& event);

    void setSize(double width, double height);
    /// For a change that the existing renderers cannot follow.
    void rebuild();
    void refresh();
    void refreshRows();
    void refreshIndicator();

    Look _look;
    std::vector<Column> _columns;
    double _rowHeight = 30;
    RendererFactory _rendererFactory;
    std::vector<Row> _rows;
    std::optional<std::size_t> _selectedIndex;
    /// Whether the latest tap fell on the row that was selected before it.
    bool _isTapRepeated = false;
    double _scrollPosition = 0;

    std::shared_ptr<Shape> _tapArea;
    std::shared_ptr<Shape> _window;
    std::shared_ptr<Sprite> _rowLayer;
    std::shared_ptr<Shape> _indicator;
    std::vector<std::shared_ptr<RowRenderer>> _renderers;

    Signal<> _selectionChangeSignal;
    Signal<> _itemDoubleClickSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan

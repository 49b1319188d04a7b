/*
 * Shows one grid row as a line of text fields over optional skins. The grid calls `build` once,
 * which fixes the size and creates a cell per column, and then `show` for each row the renderer is
 * given. A change of size or columns therefore needs a new renderer, while format, text and
 * selection are read afresh by `show`.
 */
#include "platform/controls/RowRenderer.h"

#include "platform/clips/ClipLibrary.h"
#include "platform/controls/DataGrid.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace brelvan {

namespace {

/// Keeps texts clear of each other and of the scroll indicator. A narrow column cannot spare it.
constexpr double CELL_PADDING = 8;
constexpr double NARROW_COLUMN_WIDTH = 60;

TextFormat formatOfCells(const DataGrid::Look& look, bool isSelected) {
    TextFormat format = look.format;
    format.verticalAlign = TextFormat::VerticalAlign::Middle;
    if (format.fit == TextFormat::Fit::Scroll)
        format.fit = TextFormat::Fit::Shrink;
    if (isSelected) {
        // A format that is already heavier than bold keeps its weight.
        format.font.weight = std::max(format.font.weight, Font::BOLD);
        if (look.selectedColor.isVisible())
            format.color = look.selectedColor;
    }
    return format;
}

} // namespace

void RowRenderer::drawBackground() {
    // Without a selected skin, the normal one stays visible behind a selected row too.
    if (_upSkin)
        _upSkin->setVisible(!_isSelected || !_selectedSkin);
    if (_selectedSkin)
        _selectedSkin->setVisible(_isSelected);
}

void RowRenderer::setUpSkin(std::string_view clipName) {
    // An override of `drawBackground` calls this on every `show`, so an unchanged name must not
    // build the clip again.
    if (clipName == _upSkinName)
        return;
    _upSkinName = clipName;
    if (_upSkin)
        removeChild(*_upSkin);
    _upSkin = createClip(clipName);
    addSkin(_upSkin);
}

void RowRenderer::build(const DataGrid& grid) {
    _box = {0, 0, grid.look().width, grid.rowHeight()};
    double x = 0;
    for (const DataGrid::Column& column : grid.columns()) {
        // A column 100 wide gets a field 84 wide, set in by 8; one 50 wide is filled completely.
        const double padding = column.width < NARROW_COLUMN_WIDTH ? 0 : CELL_PADDING;
        const auto cell = std::make_shared<TextField>();
        cell->setX(x + padding);
        cell->setSize(column.width - 2 * padding, _box.height);
        addChild(cell);
        _cells.push_back(cell);
        x += column.width;
    }
}

void RowRenderer::show(const DataGrid& grid, std::size_t index) {
    _index = index;
    _isSelected = grid.selectedIndex() == index;
    // The skin is made when this renderer first shows a selected row, then kept and merely hidden.
    if (_isSelected && !_selectedSkin && grid.look().selectedSkin) {
        _selectedSkin = grid.look().selectedSkin();
        addSkin(_selectedSkin);
    }
    drawBackground();

    const TextFormat format = formatOfCells(grid.look(), _isSelected);
    for (std::size_t column = 0; column < _cells.size(); ++column) {
        _cells[column]->setFormat(format);
        _cells[column]->setText(DataGrid::cellText(grid.rows()[index], column));
    }
}

void RowRenderer::addSkin(const std::shared_ptr<DisplayObject>& skin) {
    if (!skin)
        return;
    skin->setWidth(_box.width);
    skin->setHeight(_box.height);
    // Skins go in at the bottom, as the cells already exist by then and would be covered.
    addChildAt(skin, 0);
}

} // namespace brelvan

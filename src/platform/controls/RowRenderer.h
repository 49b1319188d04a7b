#pragma once

#include "platform/display/Sprite.h"

namespace brelvan {

class DataGrid;
class TextField;

/// Draws one row of a DataGrid, and is handed another as the rows scroll by. A subclass chooses the background.
class RowRenderer : public Sprite {
public:
    /// The row's place in the list, from 0.
    std::size_t index() const { return _index; }

protected:
    /// Runs whenever the renderer is given a row. An override calls `setUpSkin` and then this.
    virtual void drawBackground();
    /// The clip, by linkage name, that lies behind the row while it is not selected.
    void setUpSkin(std::string_view clipName);

private:
    friend class DataGrid;

    void build(const DataGrid& grid);
    void show(const DataGrid& grid, std::size_t index);
    void addSkin(const std::shared_ptr<DisplayObject>& skin);

    std::size_t _index = 0;
    bool _isSelected = false;
    Rect _box;
    std::string _upSkinName;
    std::shared_ptr<DisplayObject> _upSkin;
    std::shared_ptr<DisplayObject> _selectedSkin;
    std::vector<std::shared_ptr<TextField>> _cells;
};

} // namespace brelvan

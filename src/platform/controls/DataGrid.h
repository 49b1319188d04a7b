#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace brelvan {

/// Rows of text in columns, with one selected row. It builds only the rows that are in view.
class DataGrid : public Sprite {
public:
    /// The text of each column.
    using Row = std::vector<std::string>;
    /// Makes a row's background, which the grid stretches to the row.
    using SkinFactory = std::function<std::shared_ptr<DisplayObject>()>;

    struct Look {
        double width = 0;
        double height = 0;
        TextFormat format;
        Color selectedColor;
        SkinFactory selectedSkin;
    };

    explicit DataGrid(const Look& look);

    const std::vector<Row>& rows() const;
};

} // namespace brelvan

#pragma once

#include "platform/controls/RowRenderer.h"

namespace brelvan {

/// Stripes the table list: even and odd rows lie on different skins.
class AlternatingRowRenderer : public RowRenderer {
protected:
    void drawBackground() override {
        setUpSkin(index() % 2 == 0 ? "RowSkinUp" : "RowSkinUpGray");
        RowRenderer::drawBackground();
    }
};

} // namespace brelvan

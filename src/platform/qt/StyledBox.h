#pragma once

#include "platform/device/Painter.h"

class QPainter;
class QRectF;

namespace brelvan {

/// Draws the box's shadow, fill and outline on a transparent picture.
void drawStyledBox(QPainter& painter, const QRectF& box, const BoxStyle& style);

} // namespace brelvan

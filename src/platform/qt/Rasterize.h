#pragma once

#include "platform/core/Geometry.h"
#include "platform/device/Painter.h"

#include <QImage>

#include <functional>

namespace brelvan {

using Draw = std::function<void(QPainter&)>;

/// On the pool, a large picture is drawn in several bands at once, and the caller waits for them.
enum class DrawOn { ThisThread, ThreadPool };

/// A picture of those pixels of what `draw` draws under the transform. One that turns out opaque is marked so, since
/// it can then be copied instead of blended.
QImage rasterize(const QRect& pixels, const Matrix& transform, const Draw& draw, DrawOn where);

/// Whether the transform turns and scales alike in every direction, so that it keeps every shape as it is.
bool keepsShape(const Matrix& transform);

/// A picture of those pixels of an arc, under a transform that keeps its shape. Each pixel is covered as far as its
/// centre lies inside the outline, which smooths the edges as a painter does, in a fraction of the time that stroking
/// takes.
QImage rasterizeArc(const QRect& pixels, const Matrix& transform, const ArcStyle& arc);

} // namespace brelvan

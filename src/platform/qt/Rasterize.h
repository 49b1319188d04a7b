#pragma once

#include "platform/core/Geometry.h"

#include <QImage>

#include <functional>

namespace brelvan {

using Draw = std::function<void(QPainter&)>;

/// On the pool, a large picture is drawn in several bands at once, and the caller waits for them.
enum class DrawOn { ThisThread, ThreadPool };

/// A picture of those pixels of what `draw` draws under the transform. One that turns out opaque is marked so, since
/// it can then be copied instead of blended.
QImage rasterize(const QRect& pixels, const Matrix& transform, const Draw& draw, DrawOn where);

} // namespace brelvan

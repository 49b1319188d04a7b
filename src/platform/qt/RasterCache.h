#pragma once

#include <QImage>

#include <list>
#include <string>
#include <unordered_map>

namespace brelvan {

/// Something drawn once at the screen's resolution.
struct Raster {
    QImage image;
    /// From the pixel of the thing's anchor to the image's top left.
    QPoint offset;
};

/// Keeps the rasters that were used last, within a number of bytes.
class RasterCache {
public:
    void setCapacity(qsizetype bytes) { _capacity = bytes; }

    /// Null when it is not here. The result lasts until the next `add`.
    const Raster* find(const std::string& key);
    const Raster& add(const std::string& key, Raster raster);

private:
    using Entries = std::list<std::pair<std::string, Raster>>;

    /// The most recently used first.
    Entries _entries;
    std::unordered_map<std::string_view, Entries::iterator> _byKey;
    qsizetype _size = 0;
    qsizetype _capacity = 0;
};

} // namespace brelvan

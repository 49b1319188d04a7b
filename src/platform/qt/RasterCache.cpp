/*
 * Keeps rasters in a list ordered by last use, with a map from each key to its list node.
 */
#include "platform/qt/RasterCache.h"

namespace brelvan {

namespace {

qsizetype costOf(const Raster& raster) {
    constexpr qsizetype BOOKKEEPING = 512;
    return raster.image.sizeInBytes() + BOOKKEEPING;
}

} // namespace

const Raster* RasterCache::find(const std::string& key) {
    const auto found = _byKey.find(key);
    if (found == _byKey.end())
        return nullptr;
    _entries.splice(_entries.begin(), _entries, found->second);
    return &found->second->second;
}

const Raster& RasterCache::add(const std::string& key, Raster raster) {
    _size += costOf(raster);
    // The size already counts the new raster, so one larger than the capacity empties the cache
    // and is still kept.
    while (_size > _capacity && !_entries.empty()) {
        _size -= costOf(_entries.back().second);
        _byKey.erase(_entries.back().first);
        _entries.pop_back();
    }
    _entries.emplace_front(key, std::move(raster));
    // The map's key views the string in the list node, so an entry must leave the map before its
    // node is destroyed.
    _byKey.emplace(_entries.front().first, _entries.begin());
    return _entries.front().second;
}

} // namespace brelvan

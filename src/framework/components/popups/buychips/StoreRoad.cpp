#include "framework/components/popups/buychips/StoreRoad.h"

namespace brelvan {

std::vector<std::string> StoreRoad::productIds() const {
    std::vector<std::string> ids;
    for (int package = 1; package <= PACKAGE_COUNT; ++package)
        ids.push_back(productIdOf(package));
    return ids;
}

} // namespace brelvan

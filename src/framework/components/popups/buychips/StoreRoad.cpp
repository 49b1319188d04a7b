/*
 * Lists the product ids of packages 1 to 9, in that order, for requests to a store.
 */
#include "framework/components/popups/buychips/StoreRoad.h"

namespace brelvan {

std::vector<std::string> StoreRoad::productIds() const {
    std::vector<std::string> ids;
    for (int package = 1; package <= BUY_ITEMS_NUM; ++package)
        ids.push_back(productIdOf(package));
    return ids;
}

} // namespace brelvan

#pragma once

#include <string>

namespace brelvan {

/// One gift of the catalogue.
struct GiftListItem {
    std::string giftName;
    std::string giftImageURL;

    bool operator==(const GiftListItem&) const = default;
};

} // namespace brelvan

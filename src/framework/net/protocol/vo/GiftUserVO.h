#pragma once

#include <string>

namespace brelvan {

/// The sender or the receiver of a gift.
struct GiftUserVO {
    std::string userName;
    std::string userImageURL;
};

} // namespace brelvan

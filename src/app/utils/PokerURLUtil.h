#pragma once

#include <string>
#include <string_view>

namespace brelvan {

/// The addresses of gift pictures, and of the page on which a player is reported.
class PokerURLUtil {
public:
    PokerURLUtil() = delete;

    static std::string getFullGiftURL(std::string_view currentGiftCategoryName, std::string_view giftUrl);

    static std::string getProfileChipsellingButtonURL(std::string_view userId);
    static std::string getProfileCheatingButtonURL(std::string_view userId);
    static std::string getProfileOtherButtonURL(std::string_view userId);
};

} // namespace brelvan

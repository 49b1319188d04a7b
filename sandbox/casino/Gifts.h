#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brelvan::sandbox {

constexpr std::string_view GIFT_FOLDER = "/resources/gifts/";

/// An entry of the gift catalogue. Its drawing is `art/gifts/NAME.svg`.
struct Gift {
    std::string_view category;
    std::string_view name;

    std::string fileName() const { return std::string(name) + ".png"; }
    std::string path() const { return std::string(GIFT_FOLDER).append(category) + "/" + fileName(); }
};

/// The gifts of one category stand together.
inline constexpr auto GIFTS = std::to_array<Gift>({
    {"Treats", "Cocktail"},
    {"Treats", "Champagne"},
    {"Treats", "Beer"},
    {"Treats", "Coffee"},
    {"Treats", "Cupcake"},
    {"Treats", "Donut"},
    {"Luxury", "Crown"},
    {"Luxury", "Diamond"},
    {"Luxury", "Trophy"},
    {"Luxury", "Ring"},
    {"Luxury", "Gold"},
    {"Luxury", "Present"},
    {"Charms", "Clover"},
    {"Charms", "Horseshoe"},
    {"Charms", "Dice"},
    {"Charms", "Heart"},
    {"Charms", "Rocket"},
    {"Charms", "Fish"},
});

/// The gift whose picture is at this path or address, if any.
inline const Gift* findGift(std::string_view address) {
    for (const Gift& gift : GIFTS) {
        if (address.ends_with(gift.path()))
            return &gift;
    }
    return nullptr;
}

} // namespace brelvan::sandbox

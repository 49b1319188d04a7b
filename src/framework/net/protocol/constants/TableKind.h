#pragma once

#include <array>
#include <string_view>

namespace brelvan {

/// The kinds of table, by the letters that stand for them in messages.
struct TableKind {
    static constexpr char SITNGO[] = "S";
    static constexpr char HOLDEM[] = "H";
    static constexpr char FAST[] = "F";
    static constexpr char PRIVATE[] = "P";
    static constexpr char VIP[] = "V";
    static constexpr char ALL[] = "";

    static constexpr std::array<std::string_view, 6> LIST = {SITNGO, HOLDEM, FAST, PRIVATE, VIP, ALL};
};

} // namespace brelvan

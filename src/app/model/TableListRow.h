#pragma once

#include <string>

namespace brelvan {

/// A table as the lobby's grid shows it. The fields bear the names of the grid's columns.
struct TableListRow {
    int ID = 0;
    std::string Room;
    std::string Stakes;
    std::string Players;
    std::string MinBuy;
    std::string MaxBuy;

    bool operator==(const TableListRow&) const = default;
};

} // namespace brelvan

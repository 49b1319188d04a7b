/*
 * Finds a casino's label by going through the list for its port; the first match wins, and an
 * unknown port gives nothing.
 */
#include "app/utils/PokerUtil.h"

#include "app/constants/MainConstants.h"

namespace brelvan {

std::optional<std::string> PokerUtil::getCasinoNameByPortId(int socketPort) {
    for (const auto& casino : MainConstants::CASINOS_LIST) {
        if (casino.server_port == socketPort)
            return std::string(casino.label);
    }
    return std::nullopt;
}

} // namespace brelvan

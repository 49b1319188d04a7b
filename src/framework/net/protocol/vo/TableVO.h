/*
 * Declares a record that keeps what was received as text and converts it only when a getter is
 * called. Changing a public field therefore shows in the next getter call, as no converted number
 * is stored.
 */
#pragma once

#include "framework/lite/utils/Object.h"
#include "framework/net/protocol/constants/TableKind.h"
#include "platform/core/Numbers.h"

#include <span>
#include <string>

namespace brelvan {

/// A table of the lobby's list. The fields hold the received texts under the server's names, in wire order.
class TableVO : public Object {
public:
    // Equals the number of entries in the member table of TableVO.cpp, id through kind. Change
    // both together.
    static constexpr std::size_t FIELD_COUNT = 9;

    TableVO() = default;
    explicit TableVO(std::span<const std::string> values);

    const std::string& tableId() const { return id; }
    const std::string& tableName() const { return name; }
    int playersNum() const { return toInt(players); }
    int maxPlayersNum() const { return toInt(max_users); }
    double smallBlind() const { return toNumber(small_blind); }
    double bigBlind() const { return toNumber(big_blind); }
    double minBuyIn() const { return toNumber(min_buy); }
    double maxBuyIn() const { return toNumber(max_buy); }
    // Compares contents, since kind is a std::string; the match is exact, so a lower-case "s"
    // would not count.
    bool isSitngoMode() const { return kind == TableKind::SITNGO; }
    bool isFastMode() const { return kind == TableKind::FAST; }

    std::string toString() const override;

    std::string id;
    std::string name;
    std::string players;
    std::string max_users;
    std::string small_blind;
    std::string big_blind;
    std::string min_buy;
    std::string max_buy;
    std::string kind;

protected:
    const MemberTable& members() const override;
};

} // namespace brelvan

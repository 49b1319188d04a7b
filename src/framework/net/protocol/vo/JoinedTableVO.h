#pragma once

#include "framework/lite/utils/Object.h"
#include "framework/net/protocol/constants/TableKind.h"
#include "platform/core/Numbers.h"

#include <memory>
#include <span>
#include <string>

namespace brelvan {

/// The table that the user has joined. The fields hold the received texts under the server's names, in wire order.
class JoinedTableVO : public Object {
public:
    JoinedTableVO() = default;
    explicit JoinedTableVO(std::span<const std::string> values);

    const std::string& tableId() const { return table_id; }
    const std::string& tableName() const { return name; }
    double minBuyIn() const { return toNumber(min_buy); }
    double maxBuyIn() const { return toNumber(max_buy); }
    int dealerIndex() const { return toInt(dealer_index); }
    int currentPlayerIndex() const { return toInt(current_player_index); }
    double smallBlind() const { return toNumber(small_blind); }
    double bigBlind() const { return toNumber(big_blind); }
    int smallBlindIndex() const { return toInt(index_of_small_blind); }
    int bigBlindIndex() const { return toInt(index_of_big_blind); }
    /// The number of seats, taken or not.
    int playersNum() const { return toInt(max_connected_users); }
    bool isSitngoMode() const { return kind_of_table == TableKind::SITNGO; }
    bool isFastMode() const { return kind_of_table == TableKind::FAST; }
    double sitngoFee() const { return toNumber(sitngo_fee); }
    /// Minutes between two rises of the blinds.
    int sitngoBlindTime() const { return toInt(sitngo_blind_time); }

    std::string toString() const override;

    std::string table_id;
    std::string name;
    std::string min_buy;
    /// In a sit-and-go, the buy-in itself.
    std::string max_buy;
    std::string dealer_index;
    std::string current_player_index;
    std::string small_blind;
    std::string big_blind;
    std::string index_of_small_blind;
    std::string index_of_big_blind;
    std::string max_connected_users;
    std::string kind_of_table;
    std::string sitngo_fee;
    std::string sitngo_blind_time;

protected:
    const MemberTable& members() const override;
};

/// Null stands for no table.
using JoinedTableVOPtr = std::shared_ptr<const JoinedTableVO>;

} // namespace brelvan

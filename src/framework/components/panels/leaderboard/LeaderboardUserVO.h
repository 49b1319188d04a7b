#pragma once

#include "framework/lite/utils/Object.h"

#include <memory>

namespace brelvan {

/// One entry of a ranking. Its fields can also be read by name, as a UserPanel does.
class LeaderboardUserVO : public Object {
public:
    std::string toString() const override;

    /// Counted from 0.
    int position = 0;
    std::string userName;
    /// Formatted for display.
    std::string userValue;
    std::string userImageURL;

protected:
    const MemberTable& members() const override;
};

/// Null stands for an entry that is not loaded.
using LeaderboardUserVOList = std::vector<std::shared_ptr<const LeaderboardUserVO>>;

} // namespace brelvan

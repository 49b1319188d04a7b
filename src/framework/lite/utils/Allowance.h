#pragma once

#include <algorithm>
#include <cstddef>

namespace brelvan {

/// The work that one piece of outside XML may cause, counted roughly in bytes handled. A few lines that refer to one
/// another could otherwise take for ever.
class Allowance {
public:
    /// False once more has been asked for than any honest document needs.
    bool spend(std::size_t work) {
        _left -= std::min(work, _left);
        return !isSpent();
    }
    void spendAll() { _left = 0; }
    bool isSpent() const { return _left == 0; }

private:
    static constexpr std::size_t TOTAL = 16 << 20;

    std::size_t _left = TOTAL;
};

} // namespace brelvan

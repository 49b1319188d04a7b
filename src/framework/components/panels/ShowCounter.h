#pragma once

#include <algorithm>

namespace brelvan {

/// How many of a screen's panels are open. Appearing panels that share one wait until it is 0.
struct ShowCounter {
    int showedElementsCount = 0;

    void count(bool isShow) { showedElementsCount = std::max(0, showedElementsCount + (isShow ? 1 : -1)); }
};

} // namespace brelvan

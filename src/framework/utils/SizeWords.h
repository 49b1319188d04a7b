#pragma once

#include <string>
#include <vector>

namespace brelvan {

/// The short-scale name of a power of a thousand. No two short forms are alike.
struct SizeWord {
    std::string full;
    std::string abbreviated;
};

/// Entry g names 1000^g: none, "Thousand" or "K", "Million" or "M", and on beyond "Ducentillion".
const std::vector<SizeWord>& sizeWords();

} // namespace brelvan

#pragma once

#include <map>
#include <string>

namespace brelvan::soak {

/// How often each of some things happened, for a run's report.
class Tally {
public:
    void count(const std::string& name) { ++_counts[name]; }
    std::size_t kindCount() const { return _counts.size(); }

    /// "game 12, lobby 3"
    std::string text() const {
        std::string text;
        for (const auto& [name, count] : _counts)
            text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
        return text;
    }

private:
    std::map<std::string, int> _counts;
};

} // namespace brelvan::soak

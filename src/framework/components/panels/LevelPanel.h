#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// Shows a level as a number, a name and a row of segments, which are all lit at `maxLevel`. Any child may be missing.
class LevelPanel : public SimpleComponent {
public:
    static constexpr int DEFAULT_MAX_LEVEL = 50;

    /// Set these before binding.
    std::string levelTextName = "levelText";
    std::string levelNameTextName = "levelNameText";
    /// Followed by 1, 2, 3 and so on.
    std::string progressItemBaseName = "sp";
    /// Whether the view is hidden while the level is 0 or less.
    bool isHideOnEmpty = true;

    int level() const { return _level; }
    void setLevel(int level);
    int maxLevel() const { return _maxLevel; }
    void setMaxLevel(int maxLevel);

protected:
    void assignView() override;
    void unassignView() override;

private:
    void refresh();

    int _level = -1;
    int _maxLevel = DEFAULT_MAX_LEVEL;
    std::vector<std::shared_ptr<MovieClip>> _progressItems;
};

} // namespace brelvan

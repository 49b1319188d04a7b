#pragma once

#include "framework/lite/component/SimpleComponent.h"
#include "platform/core/Timer.h"

#include <array>

namespace brelvan {

/// An amount on the table, shown as a column of at most twelve chips over a label. The label is exact; the chips only
/// give an impression of the amount.
class ChipsPot : public SimpleComponent {
public:
    static constexpr int MAX_CHIPS_PER_TYPE = 4;
    /// No further denomination is started on a column that is higher than this.
    static constexpr int MAX_CHIPS_IN_COLUMN = 8;
    /// Between two steps of a flight.
    static constexpr Milliseconds MOVE_DELAY = 20;
    static constexpr int FRAMES_MOVE_TOTAL = 20;

    static constexpr auto DEFAULT_COINS = std::to_array<double>(
        {10, 100, 200, 500, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15});
    /// The denominations of all piles, smallest first, one for each frame of the chip. The game screen fits them to the
    /// table's stakes.
    static inline auto COINS = DEFAULT_COINS;

    double chipsValue() const { return _chipsValue; }
    /// The pile's origin in its parent.
    Point position() const { return _position; }

    /// Builds a new column for the new total. Anything but a positive number changes nothing.
    void addChips(double value);
    /// Drops the value and its label, and leaves the chips.
    void clearValue();
    /// Drops the value and every chip, those in flight too.
    void clearChips();
    /// Flies chips worth the amount (0 for all) off the top; they vanish on arrival. `moveFinishPos` is the pile's
    /// origin minus their target. A pile without resting chips keeps its value.
    void moveTo(Point moveFinishPos, double chipsValueToMove = 0);

protected:
    void assignView() override;
    void unassignView() override;

private:
    /// The chips of one flight share its path, so that they trail along one line.
    struct FlightPath {
        Point startPos;
        Point finishPos;
    };
    struct FlyingChip {
        std::shared_ptr<DisplayObject> view;
        FlightPath path;
        int framesMoveCount = 0;
    };

    void setChipsValue(double value);
    void updateLabel();
    void createChips();
    void createChip(int frame);
    void placeChips();
    void startTopChip();
    void moveChipsTimer_tickSignalHandler();

    double _chipsValue = 0;
    Point _position;
    /// The resting chips, bottom first.
    std::vector<std::shared_ptr<DisplayObject>> _chipViewList;
    std::vector<FlyingChip> _chipViewMovingList;
    Timer _moveChipsTimer{MOVE_DELAY};
};

} // namespace brelvan

/*
 * Drives a grid with a view of three rows through sorting, scrolling, tapping and replacing its
 * rows. The fixture puts the grid on a test stage and notes its selection and double-click signals
 * in a list of events. What is visible is judged from a recorded painting, where distinct colours
 * tell the stripes, the highlight and the selected text apart.
 */
#include "platform/controls/DataGrid.h"

#include "platform/controls/RowRenderer.h"
#include "platform/display/Shape.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using Order = DataGrid::Order;

constexpr Color STRIPE = Color::fromRgb(0x111111);
constexpr Color HIGHLIGHT = Color::fromRgb(0x222222);
constexpr Color GOLD = Color::fromRgb(0xFFD700);
constexpr std::string_view SKINS = R"(<clips>
    <clip name="Even"><rect width="10" height="10" fill="#111111"/></clip>
    <clip name="Odd"><rect width="10" height="10"/></clip>
</clips>)";

class StripedRenderer : public RowRenderer {
    void drawBackground() override {
        // The skin has to be chosen before the base class draws. It goes by the row's index in the
        // list, not by its place in the view, so stripes move along when the grid scrolls.
        setUpSkin(index() % 2 == 0 ? "Even" : "Odd");
        RowRenderer::drawBackground();
    }
};

/// A grid with room for three rows of 30.
class DataGridTest : public testing::Test {
protected:
    DataGridTest() {
        grid->setColumns({{"ID", 80}, {"Room", 120}});
        grid->setRowRenderer([] { return std::make_shared<StripedRenderer>(); });
        runtime.stage().addChild(grid);
        subscriptions.add(grid->selectionChangeSignal(), [this] { events.push_back("select " + selectedId()); });
        subscriptions.add(grid->itemDoubleClickSignal(), [this] { events.push_back("open " + selectedId()); });
    }

    static std::shared_ptr<DisplayObject> makeHighlight() {
        return std::make_shared<Shape>(Rect{0, 0, 10, 10}, BoxStyle::solid(HIGHLIGHT));
    }

    // Rows have one cell only, the id, so a painted row gives just one string.
    void fill(int count) {
        std::vector<DataGrid::Row> rows;
        rows.reserve(count);
        for (int id = 0; id < count; ++id)
            rows.push_back({std::to_string(id)});
        grid->setRows(std::move(rows));
    }

    std::string selectedId() const { return grid->selectedRow() ? grid->selectedRow()->front() : "none"; }

    std::vector<std::string> ids() const {
        std::vector<std::string> result;
        for (const DataGrid::Row& row : grid->rows())
            result.push_back(row.front());
        return result;
    }

    RecordingPainter painted() { return RecordingPainter(runtime.stage()); }

    TestRuntime runtime{{.assets = {{"clips/skins.xml", SKINS}}}};
    std::shared_ptr<DataGrid> grid = std::make_shared<DataGrid>(
        DataGrid::Look{.width = 200, .height = 90, .selectedColor = GOLD, .selectedSkin = makeHighlight});
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the events and the grid that the handlers use
    // still exist.
    Subscriptions subscriptions;
};

TEST_F(DataGridTest, SortsStablyByNumberOrByCodeUnitsAndTheSelectionFollows) {
    // In 16-bit units an emoji comes before a full-width letter; in UTF-8 bytes it would come after.
    grid->setRows({{"100", "9/10"}, {"9", "Ａ"}, {"x", "10/10"}, {"10", "😀"}, {"2", "9/10"}, {"1"}});
    grid->setSelectedIndex(1);

    grid->sortRows("Room", Order::Ascending);
    EXPECT_THAT(ids(), ElementsAre("1", "x", "100", "2", "10", "9"));
    grid->sortRows("Room", Order::Descending);
    // Not simply the reverse: 100 still comes before 2, since equal rows keep their order in both
    // directions.
    EXPECT_THAT(ids(), ElementsAre("9", "10", "100", "2", "x", "1"));
    grid->sortRows("ID", Order::Ascending, DataGrid::Comparison::Number);
    // An unknown column changes nothing, so the order by number stands, with the unreadable "x" in
    // front.
    grid->sortRows("Unknown", Order::Descending);
    EXPECT_THAT(ids(), ElementsAre("x", "1", "2", "9", "10", "100"));

    EXPECT_EQ(selectedId(), "9");
    EXPECT_THAT(painted().strings(), ElementsAre("x", "10/10", "1", "2", "9/10"));
}

TEST_F(DataGridTest, ScrollsByPixelsAndDrawsOnlyTheRowsInView) {
    fill(2000);
    // 3010 is 100 rows of 30 and 10 pixels more. Row 100 starts at -10 and row 103 at 80, so parts
    // of four rows are in view, and the even ones have their stripes at -10 and 50.
    grid->setVerticalScrollPosition(3010);
    EXPECT_THAT(painted().strings(), ElementsAre("100", "101", "102", "103"));
    EXPECT_THAT(painted().boxesOf(STRIPE), testing::UnorderedElementsAre(Rect{0, -10, 200, 30}, Rect{0, 50, 200, 30}));
    EXPECT_EQ(painted().texts.at(0).mask, grid->globalBounds());

    runtime.wheel(*grid, -2);
    // Two wheel steps are 60 pixels, or two rows.
    EXPECT_EQ(grid->verticalScrollPosition(), 3070);
    // Held at the end: 2000 * 30 - 90 = 59910, where row 1997 is the first.
    grid->setVerticalScrollPosition(1e9);
    EXPECT_THAT(painted().strings(), ElementsAre("1997", "1998", "1999"));
    EXPECT_NEAR(painted().boxes.back().rect.bottom(), 90, 4) << "the indicator is at the end of its track";

    // The shorter list also brings the scroll position back, or both rows would lie above the
    // view.
    fill(2);
    EXPECT_THAT(painted().strings(), ElementsAre("0", "1"));
    EXPECT_EQ(painted().boxes.back().rect.width, 200) << "there is no indicator";
}

TEST_F(DataGridTest, ATapSelectsAndASecondOneOnTheSameRowOpens) {
    fill(10);
    grid->setVerticalScrollPosition(60);
    // With 60 scrolled away, 29 falls on row 2 and 31 on row 3. The taps are close in time and
    // place, but on different rows, so they open nothing.
    runtime.tap(Point{50, 29});
    runtime.tap(Point{50, 31});
    // Lets the last tap grow old, so that the next one does not open row 3 together with it. That
    // next tap gives no event, as the row is already selected.
    runtime.advance(1000);
    runtime.tap(Point{50, 45});
    runtime.tap(Point{50, 45});
    runtime.drag(Point{50, 80}, {0, -70});
    EXPECT_THAT(events, ElementsAre("select 2", "select 3", "open 3"));

    EXPECT_THAT(painted().boxesOf(HIGHLIGHT), ElementsAre(Rect{0, 30, 200, 30}));
    for (const auto& text : painted().texts)
        EXPECT_EQ(text.color == GOLD && text.font.weight == Font::BOLD, text.text == "3") << text.text;
}

TEST_F(DataGridTest, NewRowsAreUnselectedAndTheRoomBelowThemTakesNoTaps) {
    fill(3);
    grid->setSelectedIndex(2);
    fill(1);
    // Where the third row was before. Two taps there would select and open a row if the space
    // still belonged to one.
    runtime.tap(Point{50, 75});
    runtime.tap(Point{50, 75});

    EXPECT_EQ(selectedId(), "none");
    // Selecting by index and replacing the rows are silent; the signal is for the user's taps.
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_THAT(painted().boxesOf(HIGHLIGHT), testing::IsEmpty());
}

} // namespace
} // namespace brelvan

/*
 * Checks the Qt canvas by painting small clips into an image and reading its pixels. The tests of
 * changes call paintAll first, which gives paintChanges a finished picture to patch; they then
 * alter objects and compare either the patched image with a full repaint or the repainted
 * rectangles with those worked out by hand. The arc test sets the canvas against a picture drawn
 * directly with QPainter, and the last test, which needs no stage, feeds encoded bytes to the
 * picture decoder.
 */
#include "platform/display/Arc.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPictureDecoder.h"
#include "platform/qt/QtTextShaper.h"
#include "platform/text/TextField.h"
#include "support/TestRuntime.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace brelvan {
namespace {

/// Counts how often the renderer looks where it is.
class WatchedObject : public DisplayObject {
public:
    Rect localBounds() const override { return {0, 0, 4, 4}; }

    // Mutable because paintBounds() is const and still has to count. Nothing sets it back, so one
    // look in a full paint and another in a later repaint add up to 2.
    mutable int looks = 0;

protected:
    Rect paintBounds() const override {
        ++looks;
        return localBounds();
    }
};

/// The descendant at a path of names joined by dots.
std::shared_ptr<DisplayObject> descendant(const std::shared_ptr<DisplayObject>& object, std::string_view path) {
    // Takes one name off the front and recurses on the rest: "left.row.dot" finds "left", then
    // looks for "row.dot" inside it. Without a dot, substr(0, npos) is the whole name and the
    // recursion ends. Every object on the way except the last has to be a DisplayContainer.
    const std::size_t dot = path.find('.');
    const auto child = object->as<DisplayContainer>()->childByName(path.substr(0, dot));
    return dot == std::string_view::npos ? child : descendant(child, path.substr(dot + 1));
}

// The order of the members matters: the world keeps the address of the shaper and the canvas is
// built from the world's stage, so each is declared after what it uses and destroyed before it.
class PaintingTest : public testing::Test {
protected:
    // QImage::pixel gives the colour without premultiplied alpha, so it can be compared directly
    // with plain ARGB values.
    QRgb pixel(int x, int y) const { return canvas.image().pixel(x, y); }

    QtTextShaper shaper;
    TestRuntime world{{.screenWidth = 400, .screenHeight = 240, .textShaper = &shaper}};
    QtCanvas canvas{world.stage(), shaper};
};

TEST_F(PaintingTest, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll) {
    const auto clip = world.showClip(R"(<clip>
        <rect name="box" x="20" y="20" width="90" height="50" radius="9" fill="#f00 #00f" stroke="#fff" shadow="#0f0" shadow-size="9" shadow-y="4"/>
        <svg name="art" x="60" y="40" width="40" height="40"><circle cx="20" cy="20" r="20" fill="#ff0"/></svg>
        <text name="text" x="30" y="90" width="120" height="30" color="#fff" size="22" italic="true" text="Ájfy W"/>
        <circle name="hole" x="200" y="100" radius="30" visible="false"/>
        <group name="masked" x="170" y="60" mask="hole"><rect width="80" height="80" fill="#0ff"/></group>
    </clip>)");
    // An uneven scale puts edges between pixels, for example x = 20 at 27.4, so the borders of a
    // patch have to cope with partly covered pixels.
    clip->setScale(1.37);
    canvas.paintAll();

    const auto children = clip->children();
    // Indexes made with any(5) rely on next() being at least 0 and below 1, which gives 0 to 4
    // after the cast, one for each of the five children.
    const auto any = [&](double size) { return world.random.next() * size; };
    // Alpha is drawn up to 1.5, beyond full opacity; any(3) > 1 shows an object about two times in
    // three; rotation goes back to exactly 0 about half the time, so that upright and turned
    // objects both occur. The last change ignores the object it is given and rewrites "text".
    const std::vector<std::function<void(DisplayObject&)>> changes = {
        [&](DisplayObject& object) {
            // Braces fix the order of the two draws, x before y. With the scale of 1.37 the origin
            // stays within about 356 by 206, inside the 400 by 240 screen.
            object.setPosition({any(260), any(150)});
        },
        [&](DisplayObject& object) { object.setRotation(any(2) < 1 ? 0 : any(360)); },
        [&](DisplayObject& object) { object.setScaleX(0.3 + any(1.5)); },
        [&](DisplayObject& object) { object.setAlpha(any(1.5)); },
        [&](DisplayObject& object) { object.setVisible(any(3) > 1); },
        [&](DisplayObject& object) { clip->addChildAt(object.shared_from_this(), static_cast<std::size_t>(any(5))); },
        [&](DisplayObject&) { clip->childByName("text")->as<TextField>()->setText(std::to_string(any(1e4))); },
    };
    // The kinds of change take turns while the object is random, so each of the seven kinds comes
    // up at least 57 times.
    for (int step = 0; step < 400; ++step) {
        changes[step % changes.size()](*children[static_cast<std::size_t>(any(5))]);
        canvas.paintChanges();
        // A deep copy, so that the full paint on the next line cannot alter the patched picture it
        // is compared with. That full paint is also the base for the patch of the next step.
        const QImage patched = canvas.image().copy();
        canvas.paintAll();
        ASSERT_EQ(patched, canvas.image()) << "step " << step;
    }
}

TEST_F(PaintingTest, BranchesThatDidNotChangeKeepTheirPlaceAmongThoseThatDid) {
    const auto clip = world.showClip(R"(<clip>
        <group name="left" x="10" y="10">
            <rect name="back" width="120" height="90" radius="6" fill="#345"/>
            <circle name="porthole" x="90" y="60" radius="25"/>
            <group name="inset" mask="porthole"><rect x="60" y="30" width="60" height="60" fill="#f0f"/></group>
            <group name="row" x="10" y="20">
                <circle name="dot" radius="8" fill="#f80"/>
                <text name="label" x="20" width="90" height="24" color="#fff" size="16" text="Wq"/>
            </group>
        </group>
        <group name="right" x="200" y="40">
            <circle name="window" x="50" y="50" radius="45"/>
            <group name="picture" mask="window">
                <rect width="100" height="100" fill="#0f0 #00f"/>
                <rect name="stripe" y="40" width="100" height="12" fill="#fff"/>
            </group>
        </group>
    </clip>)");
    // The order of this list matters: the text change below uses objects[4], which has to be
    // "left.row.label", and any(10) counts on ten entries.
    std::vector<std::shared_ptr<DisplayObject>> objects;
    for (const char* path : {"left", "left.back", "left.row", "left.row.dot", "left.row.label", "left.inset", "right",
                             "right.window", "right.picture", "right.picture.stripe"})
        objects.push_back(descendant(clip, path));
    canvas.paintAll();

    const auto any = [&](double size) { return world.random.next() * size; };
    const std::vector<std::function<void(DisplayObject&)>> changes = {
        [&](DisplayObject& object) {
            object.setPosition({any(200), any(120)});
        },
        [&](DisplayObject& object) { object.setAlpha(any(1.5)); },
        [&](DisplayObject& object) { object.setVisible(any(3) > 1); },
        [&](DisplayObject& object) {
            // The object goes back into its own parent at another index, so only the order among
            // siblings changes. No object moves to another branch, and the paths it was found by
            // stay true.
            DisplayContainer& parent = *object.parent();
            parent.addChildAt(object.shared_from_this(), static_cast<std::size_t>(any(3)));
        },
        [&](DisplayObject&) { objects[4]->as<TextField>()->setText(std::to_string(any(1e4))); },
    };
    // Several pictures are patched in a row, each from the list of the one before.
    for (int step = 0; step < 600; ++step) {
        changes[static_cast<std::size_t>(any(5))](*objects[static_cast<std::size_t>(any(10))]);
        canvas.paintChanges();
        // Compares after steps 3, 7, 11 and so on, 150 times in all. The full paint happens only
        // here, so up to four patches build on one another before they are checked.
        if (step % 4 == 3) {
            const QImage patched = canvas.image().copy();
            canvas.paintAll();
            ASSERT_EQ(patched, canvas.image()) << "step " << step;
        }
    }
}

TEST_F(PaintingTest, ARepaintLooksOnlyAtTheBranchThatChanged) {
    const auto clip = world.showClip(R"(<clip><group name="still"/>
        <group name="moving"><circle name="chip" x="300" y="50" radius="10" fill="#f00"/></group></clip>)");
    const auto still = clip->childByName("still")->as<DisplayContainer>();
    std::vector<std::shared_ptr<WatchedObject>> watched;
    for (int count = 0; count < 20; ++count) {
        watched.push_back(std::make_shared<WatchedObject>());
        // The objects are 4 wide and start 5 apart, from x = 0 to 95, so they neither overlap one
        // another nor come near the chip at x = 300.
        watched.back()->setX(count * 5);
        still->addChild(watched.back());
    }
    canvas.paintAll();
    const auto looks = [&] {
        // Counts objects, not looks: those whose bounds were asked for more than once since they
        // were made. The full paint may therefore look once at each without being counted.
        return std::ranges::count_if(watched, [](const auto& object) { return object->looks > 1; });
    };
    ASSERT_EQ(looks(), 0);

    descendant(clip, "moving.chip")->setX(304);
    // The chip covers 290 to 310 before the move and 294 to 314 after it, and 40 to 60 down. One
    // rectangle holds both places with 2 pixels to spare on every side: 288 to 316 across and 38
    // to 62 down.
    EXPECT_EQ(canvas.paintChanges(), std::vector{(Rect{288, 38, 28, 24})});
    EXPECT_EQ(looks(), 0);

    // Moving a branch moves all that it holds.
    still->setY(1);
    canvas.paintChanges();
    // The watched objects did not change themselves, but their place on the screen follows from
    // their parent's, so all twenty have to be looked at again.
    EXPECT_EQ(looks(), 20);
}

TEST_F(PaintingTest, AStillScreenPaintsNothingAndAMoveOnlyItsSurroundings) {
    const auto clip = world.showClip(R"(<clip><rect width="400" height="240" fill="#123"/>
        <circle name="chip" x="50" y="50" radius="10" fill="#f00"/><rect name="hidden" visible="false"/></clip>)");
    canvas.paintAll();

    // Neither call can alter the picture: the first moves an object that is not visible, the
    // second sets the x the chip already has.
    clip->childByName("hidden")->setX(5);
    clip->childByName("chip")->setX(50);
    EXPECT_FALSE(world.stage().needsPainting());
    EXPECT_TRUE(canvas.paintChanges().empty());

    clip->childByName("chip")->setX(54);
    // The background rectangle lies under the chip and fills the screen, yet only the part around
    // the old and new place of the chip is repainted.
    EXPECT_EQ(canvas.paintChanges(), std::vector{(Rect{38, 38, 28, 24})});
}

TEST_F(PaintingTest, ARoundMaskCutsCornersAndAStretchedBoxKeepsThem) {
    const auto clip = world.showClip(R"(<clip><circle name="hole" x="50" y="50" radius="40"/>
        <rect width="100" height="100" fill="#fff" mask="hole"/>
        <rect name="pill" y="150" width="20" height="20" radius="10" fill="#fff"/></clip>)");
    // Widening from 20 to 300 by plain scaling would stretch the round ends fifteenfold, from 10
    // to 150 pixels.
    clip->childByName("pill")->setWidth(300);
    canvas.paintAll();

    // (50, 13) is 37 from the centre of the hole and so inside its radius of 40; (15, 15) is about
    // 49 away and cut off. On the pill, x = 12 is just past a corner of radius 10, so its top edge
    // is already white there; a stretched corner would still leave it bare. (299, 150) lies in the
    // opposite corner, outside the curve.
    EXPECT_EQ(pixel(50, 13), 0xFFFFFFFF);
    EXPECT_EQ(pixel(15, 15), Stage::BACKGROUND.argb);
    EXPECT_EQ(pixel(12, 151), 0xFFFFFFFF);
    EXPECT_EQ(pixel(299, 150), Stage::BACKGROUND.argb);
}

TEST_F(PaintingTest, AWideBoxLooksLikeANarrowOneWithMoreMiddle) {
    const auto clip = world.showClip(R"(<clip><repeat vars="y width" in="20 100; 120 389">
        <rect x="5" y="{y}" width="{width}" height="50" radius="12" fill="#ff000080 #0000ff80" stroke="#fff" shadow="#0f0" shadow-size="5"/>
    </repeat></clip>)");
    canvas.paintAll();

    for (int x = 0; x < 400; ++x) {
        // The wide box is 389 - 100 = 289 wider. Columns below 50 match directly, those from 339
        // on match the column 289 to their left, so 399 is compared with 110, and all between are
        // compared with column 50, since the middle should not vary across.
        const int narrowX = x < 50 ? x : std::max(50, x - 289);
        for (int y = 10; y < 80; ++y)
            ASSERT_EQ(pixel(x, y + 100), pixel(narrowX, y)) << x << ", " << y;
    }
}

/// Qt's stroked outline is itself off by up to a third of a pixel, so a smoothed edge may differ by that much; a
/// piece in the wrong place, turned the wrong way or without its round ends would differ by whole pixels.
TEST_F(PaintingTest, AnArcCoversWhatQtStrokesToWithinItsSmoothedEdge) {
    struct Case {
        ArcStyle style;
        double rotation;
        double scaleX;
        double scaleY;
    };
    const Color gold = Color::fromRgb(0xFFC83C);
    // The cases cover a sweep in either direction, a closed ring, a short arc that is turned and
    // enlarged, and a scale that differs by axis. The ring is half transparent, so a spot painted
    // twice would come out denser.
    const std::vector<Case> cases{
        {{.radius = 40, .startAngle = -126, .sweep = 252, .color = gold, .width = 8}, 0, 1, 1},
        {{.radius = 30, .startAngle = 10, .sweep = -100, .color = gold, .width = 6}, 0, 1.5, 1.5},
        {{.radius = 50, .startAngle = 0, .sweep = 360, .color = Color{0x80FF4020}, .width = 5}, 0, 1, 1},
        {{.radius = 25, .startAngle = 200, .sweep = 21, .color = gold, .width = 10}, 33, 2, 2},
        {{.radius = 20, .startAngle = 45, .sweep = 120, .color = gold, .width = 6}, 0, 2, 1},
    };
    for (const Case& each : cases) {
        world.stage().removeChildren();
        const auto arc = std::make_shared<Arc>(each.style);
        arc->setPosition({200, 120});
        arc->setRotation(each.rotation);
        arc->setScaleX(each.scaleX);
        arc->setScaleY(each.scaleY);
        world.stage().addChild(arc);
        canvas.paintAll();

        QImage expected(canvas.image().size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor::fromRgba(Stage::BACKGROUND.argb));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        const Matrix toScreen = arc->globalTransform();
        // The pen is not cosmetic, so this transform scales the width of the stroke along with the
        // arc, unevenly in the last case.
        painter.setTransform({toScreen.a, toScreen.b, toScreen.c, toScreen.d, toScreen.tx, toScreen.ty});
        painter.setPen(QPen(QColor::fromRgba(each.style.color.argb), each.style.width, Qt::SolidLine, Qt::RoundCap));
        const double radius = each.style.radius;
        // Qt counts sixteenths of a degree anticlockwise from three o'clock, while the arc's
        // angles run clockwise from the top. A start of -126 becomes 216 degrees, at the lower
        // left, and a sweep of 252 then runs clockwise over the top to -36, at the lower right.
        painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), qRound((90 - each.style.startAngle) * 16),
                        -qRound(each.style.sweep * 16));
        painter.end();

        int drawn = 0;
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb shown = pixel(x, y);
                const QRgb stroked = expected.pixel(x, y);
                drawn += shown != Stage::BACKGROUND.argb;
                worst = std::max({worst, std::abs(qRed(shown) - qRed(stroked)),
                                  std::abs(qGreen(shown) - qGreen(stroked)), std::abs(qBlue(shown) - qBlue(stroked))});
            }
        }
        // Without this, two blank pictures would agree perfectly.
        EXPECT_GT(drawn, 100) << each.style.startAngle;
        // A third of a pixel is 85 of the 255 levels of a channel, so 100 leaves a little room
        // above that.
        EXPECT_LE(worst, 100) << each.style.startAngle;
    }
}

TEST(QtPictureDecoder, TakesOnlyRasterPicturesOfAReasonableSize) {
    const auto encoded = [](int width, const char* format) {
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, format);
        return buffer.data().toStdString();
    };
    QtPictureDecoder decoder;
    EXPECT_EQ(decoder.decode(encoded(30, "png"))->width(), 30);
    EXPECT_EQ(decoder.decode(encoded(31, "jpeg"))->width(), 31);
    // In order: a raster format that is not accepted, a picture one pixel too wide, a PNG cut off
    // after its header but before any pixels, a vector picture, and no bytes at all. The header of
    // a PNG ends at byte 33, so 40 bytes still tell a valid size.
    for (const std::string& refused :
         {encoded(30, "bmp"), encoded(QtPictureDecoder::MAX_SIDE + 1, "png"), encoded(30, "png").substr(0, 40),
          std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"/>)"), std::string()})
        EXPECT_EQ(decoder.decode(refused), nullptr);
}

} // namespace
} // namespace brelvan

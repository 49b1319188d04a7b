// Draws clips to PNG files, as the artists' files define them and with no code behind them.

#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtTextShaper.h"
#include "support/TestRuntime.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cmath>
#include <iostream>

using namespace brelvan;

namespace {

constexpr Rect DESIGN_AREA{0, 0, 1024, 600};
constexpr double MARGIN = 16;
constexpr Color BACKDROP = Color::fromRgb(0x1A2142);

/// A screen is shown as the player sees it, without what it parks outside; anything else is shown whole.
Rect areaToShow(const Rect& bounds) {
    // More than 90% of the design area makes a screen: 1024 by 550 covers 563200 of 614400 and
    // counts, 900 by 600 covers 540000 and does not.
    const bool isScreen = bounds.intersected(DESIGN_AREA).area() > DESIGN_AREA.area() * 0.9;
    return isScreen ? DESIGN_AREA : bounds.grown(MARGIN).roundedOut();
}

/// The clip once for each frame that is asked for: a number, a label, or "all".
std::vector<std::shared_ptr<MovieClip>> posesOf(const std::string& name, const std::string& frame) {
    std::vector<std::shared_ptr<MovieClip>> poses{createClip(name)};
    if (!poses.front())
        throw std::runtime_error("There is no clip \"" + name + "\"");

    if (frame == "all") {
        // The clip made above stays as the first pose, so five frames take four more clips, for 2
        // to 5. Each pose needs a clip of its own, since all are on the stage together.
        for (int number = 2; number <= poses.front()->totalFrames(); ++number)
            poses.emplace_back(createClip(name))->gotoAndStop(number);
    } else if (toInt(frame) > 0) {
        poses.front()->gotoAndStop(toInt(frame));
    } else {
        // Zero and negative numbers also end up here, as labels.
        poses.front()->gotoAndStop(frame);
    }
    return poses;
}

/// Lays the poses out side by side on the stage, which takes their size.
void arrange(Stage& stage, const std::vector<std::shared_ptr<MovieClip>>& poses, double scale) {
    Rect bounds;
    // All poses share one cell size, large enough for their joint bounds, so a clip keeps its
    // place from frame to frame.
    for (const auto& pose : poses)
        bounds = bounds.united(pose->localBounds());
    const Rect cell = areaToShow(bounds);
    const auto count = static_cast<double>(poses.size());
    // Aims at a sheet 1.6 times as wide as high. Ten poses of 100 by 100 give the root of 16, so 4
    // columns, 3 rows and a sheet of 400 by 300. The clamp keeps a single pose to one column and
    // needs a count of at least one, which posesOf ensures.
    const double columns = std::clamp(std::ceil(std::sqrt(count * 1.6 * cell.height / cell.width)), 1.0, count);
    const Rect sheet{0, 0, columns * cell.width, std::ceil(count / columns) * cell.height};

    const auto root = std::make_shared<Sprite>();
    root->setScale(scale);
    root->addChild(std::make_shared<Shape>(sheet, BoxStyle::solid(BACKDROP)));
    double index = 0;
    for (const auto& pose : poses) {
        const Point corner{std::fmod(index, columns) * cell.width, std::floor(index / columns) * cell.height};
        // The cell may begin left of or above the clip's origin; subtracting its corner puts that
        // corner, not the origin, on the grid.
        pose->setPosition(corner - Point{cell.x, cell.y});
        // Cuts off what lies outside the cell, such as a screen's parked parts, which would
        // otherwise show on its neighbours.
        pose->setMask(std::make_shared<Shape>(Rect{corner.x, corner.y, cell.width, cell.height}));
        root->addChild(pose);
        ++index;
    }
    stage.removeChildren();
    stage.addChild(root);
    stage.resize(toInt(sheet.width * scale), toInt(sheet.height * scale));
}

void drawClips(const QCommandLineParser& options) {
    // Comes first because the world and the canvas are given it, and they are destroyed before it.
    QtTextShaper shaper;
    TestRuntime world({.textShaper = &shaper});
    QtCanvas canvas(world.stage(), shaper);

    std::vector<std::string> names;
    for (const QString& name : options.positionalArguments())
        names.push_back(name.toStdString());
    if (names.empty())
        names = world.runtime().library().clipNames();

    const QDir folder(options.value("out"));
    // Makes the folder itself, with its missing parents.
    folder.mkpath(".");
    for (const std::string& name : names) {
        arrange(world.stage(), posesOf(name, options.value("frame").toStdString()), options.value("scale").toDouble());
        canvas.paintAll();
        const QString file = folder.filePath(QString::fromStdString(name) + ".png");
        if (!canvas.image().save(file))
            throw std::runtime_error("Cannot write " + file.toStdString());
        std::cout << file.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("CLIP", "The clips to draw; all of them by default.", "[CLIP...]");
    options.addOptions({{"frame", "A frame's number or label, or \"all\".", "FRAME", "1"},
                        {"scale", "Pixels to a design unit.", "S", "1.4"},
                        {"out", "Where the pictures go.", "FOLDER", "build/gallery"}});
    // Ends the program itself on --help or an unknown option.
    options.process(application);

    try {
        drawClips(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

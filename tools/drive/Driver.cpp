/*
 * Turns one line of text into actions on the off-screen client and one line of JSON. answer splits
 * off the command word, and execute either reads something at once or passes the arguments to the
 * method that acts. A CommandError thrown on the way becomes the error reply. Touches are aimed by
 * touchPoint, which refuses a hidden, covered or off-screen target before any press is sent.
 */
#include "drive/Driver.h"

#include "drive/OffScreenClient.h"
#include "drive/Views.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/InputRouter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brelvan {

namespace {

using Json = nlohmann::ordered_json;

/// A little more than one, so that the client sees every step.
constexpr Milliseconds FRAME = 35;
constexpr int DRAG_STEPS = 6;
constexpr double MAX_NUMBER = 1e9;

void require(bool isMet, const std::string& complaint) {
    if (!isMet)
        throw CommandError(complaint);
}

double numberOf(const std::string& text) {
    const double number = toNumber(text);
    // A NaN fails the comparison too, so it is refused along with infinities and numbers beyond
    // 1e9 either way.
    require(!text.empty() && std::abs(number) <= MAX_NUMBER, "not a usable number: \"" + text + "\"");
    return number;
}

Json textOf(DisplayObject& object) {
    if (const auto field = object.as<TextField>())
        return field->displayedText();
    if (const auto input = object.as<TextInput>())
        return input->textField().displayedText();
    return nullptr;
}

// The frame is null for what is no MovieClip, and the rows for what is no DataGrid. The box is the
// global one, in the coordinates that touchPoint works in.
Json describe(DisplayObject& object) {
    const auto clip = object.as<MovieClip>();
    const auto grid = object.as<DataGrid>();
    const Rect box = object.globalBounds();
    return {{"shown", object.isShown()},
            {"text", textOf(object)},
            {"frame", clip ? Json(clip->currentFrame()) : Json()},
            {"alpha", object.alpha()},
            {"x", box.x},
            {"y", box.y},
            {"width", box.width},
            {"height", box.height},
            {"rows", grid ? Json(grid->rows()) : Json()}};
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

/// Where a finger goes down to touch the object: at its centre, or at a point in its own coordinates.
Point touchPoint(const std::string& path, std::optional<Point> local = std::nullopt) {
    const auto object = objectAtPath(path);
    require(object->isShown(), path + " is not shown");
    const Point pixel = local ? object->localToGlobal(*local) : object->globalBounds().center();

    Stage& stage = *object->stage();
    const Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    require(screen.contains(pixel), path + " is off the screen");
    const auto taker = stage.objectAt(pixel);
    // A hit inside the object is fine, as on a button's label, and so is a hit on something around
    // it, as when a label leaves the touch to its button. A popup lying over it is neither, and is
    // named in the complaint.
    require(isWithin(*taker, *object) || isWithin(*object, *taker), path + " is covered by " + pathOf(*taker));
    return pixel;
}

} // namespace

std::string Driver::answer(const std::string& line) {
    const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    // For "tap a.b 3 4" start is 0 and end is 3, and the rest begins at 4, just past one
    // separator. The minimums turn npos into the line's length, so a blank line gives an empty
    // command, which execute rejects.
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    Json reply;
    try {
        const Json value = execute(line.substr(start, end - start), line.substr(std::min(end + 1, line.size())));
        reply = {{"ok", true}, {"value", value}};
    } catch (const CommandError& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Without indentation the reply stays on one line, and bytes that are not UTF-8 are replaced
    // where dump would otherwise throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::execute(const std::string& command, const std::string& rest) {
    const std::string argument(trimmed(rest));
    if (command == "screen")
        return currentScreenId();
    if (command == "popups")
        return shownPopupIds();
    if (command == "get")
        return describe(*objectAtPath(argument));
    if (command == "effects")
        return _client.effects().take();

    // Typing gets the rest untouched, so spaces at either end are typed too; the other commands
    // get it split into words or trimmed.
    if (command == "tap")
        tap(words(rest));
    else if (command == "drag")
        drag(words(rest));
    else if (command == "type")
        type(rest);
    else if (command == "key")
        key(argument);
    else if (command == "wait")
        wait(argument);
    else if (command == "shot")
        shot(argument);
    else
        throw CommandError("unknown command \"" + command + "\"");
    // What the command set going without delay has happened by the time it is answered.
    _client.runFor(0);
    return nullptr;
}

void Driver::tap(const std::vector<std::string>& arguments) {
    require(arguments.size() == 1 || arguments.size() == 3, "usage: tap PATH [X Y]");
    std::optional<Point> local;
    if (arguments.size() == 3)
        local = Point{numberOf(arguments[1]), numberOf(arguments[2])};
    const Point pixel = touchPoint(arguments[0], local);

    // Press and release are a frame apart, so the client can react to the press first.
    _client.runtime().input().press(pixel);
    _client.runFor(FRAME);
    _client.runtime().input().release(pixel);
}

void Driver::drag(const std::vector<std::string>& arguments) {
    require(arguments.size() == 3, "usage: drag PATH DX DY");
    const Point offset{numberOf(arguments[1]), numberOf(arguments[2])};
    const Point start = touchPoint(arguments[0]);

    InputRouter& input = _client.runtime().input();
    input.press(start);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // A drag by 60, 0 moves to 10, 20 and so on up to 60, with 35 ms after each move, 210 ms
        // in all. The last fraction is exactly 1, so the release comes where the last move ended.
        input.move(start + offset * (static_cast<double>(step) / DRAG_STEPS));
        _client.runFor(FRAME);
    }
    input.release(start + offset);
}

void Driver::type(const std::string& text) {
    _client.runtime().input().type(text);
}

void Driver::key(const std::string& name) {
    static const std::map<std::string, int> KEY_CODES{
        {"back", KeyCode::BACK}, {"enter", KeyCode::ENTER}, {"backspace", KeyCode::BACKSPACE}};
    require(KEY_CODES.contains(name), "usage: key back|enter|backspace");
    KeyEvent event;
    event.keyCode = KEY_CODES.at(name);
    const bool isPrevented = _client.runtime().input().keyDown(event);
    _client.runtime().input().keyUp(event);
    // Back leaves the client unless the key was prevented. exit only sets a flag, so this command
    // is still answered before the loops stop.
    if (event.keyCode == KeyCode::BACK && !isPrevented)
        _client.effects().exit();
}

void Driver::wait(const std::string& duration) {
    const double milliseconds = numberOf(duration);
    require(milliseconds >= 0, "usage: wait MS");
    _client.runFor(static_cast<Milliseconds>(milliseconds));
}

void Driver::shot(const std::string& path) {
    require(!path.empty(), "usage: shot FILE");
    // picture paints pending changes first; the format is PNG whatever the file's ending.
    require(_client.picture().save(QString::fromStdString(path), "PNG"), "cannot write " + path);
}

} // namespace brelvan

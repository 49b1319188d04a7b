/*
 * Compiles a clip definition into a timeline whose layers hold factories, so no display object is
 * made until the timeline is played out in an instance. A named clip is looked up, given its
 * parameters, compiled and kept under its name and arguments. Compiling first collects labels,
 * marks and children, with included clips spliced in, then makes a layer of each child, and last
 * connects the masks. Groups and placed clips lead back into the same steps, and sizes add up on
 * the way out.
 */
#include "platform/clips/ClipCompiler.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/ButtonSymbol.h"
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <array>

namespace brelvan {

namespace {

// Both limits apply to a clip with everything nested in it, counted anew for each place where a
// clip is used.
constexpr std::size_t MAX_OBJECTS = 50'000;
constexpr int MAX_NESTING = 48;

/// Where a child lies, and how it shows, when it is made.
struct Placement {
    // Reads the attributes while compiling, so the factories need only this copy and not the
    // element.
    explicit Placement(Element& element)
        : position{element.number("x"), element.number("y")}, scale(element.number("scale", 1)),
          scaleX(element.number("scale-x", scale)), scaleY(element.number("scale-y", scale)),
          rotation(element.number("rotation")), alpha(element.number("alpha", 1)),
          isVisible(element.flag("visible", true)), takesPointer(element.flag("pointer", true)) {}

    void applyTo(DisplayObject& object) const {
        object.setPosition(position);
        object.setScaleX(scaleX);
        object.setScaleY(scaleY);
        object.setRotation(rotation);
        object.setAlpha(alpha);
        object.setVisible(isVisible);
        if (takesPointer)
            return;
        object.setPointerEnabled(false);
        // A container has a separate switch for its children, and both must be off for the pointer
        // to pass the whole of it by.
        if (const auto container = object.as<DisplayContainer>())
            container->setPointerChildren(false);
    }

    Point position;
    // Must stay declared before `scaleX` and `scaleY`, which start from it: members are set in the
    // order of declaration. With scale 2 and scale-y 3 the object gets 2 across and 3 down.
    double scale;
    double scaleX;
    double scaleY;
    double rotation;
    double alpha;
    bool isVisible;
    bool takesPointer;
};

// Takes a label or a number from 1 to the frame count. A label wins, so one called "3" hides the
// number 3.
int frameNamed(const std::string& word, const Timeline& timeline, const Element& element) {
    const int frame = timeline.frameOf(word).value_or(toInt(word));
    if (frame < 1 || frame > timeline.frameCount)
        element.fail("there is no frame \"" + word + "\"");
    return frame;
}

// A label covers the frames up to the next label, a number just itself, and "2-5" both ends and
// what lies between. With "up" at 1, "over" at 4 and six frames, "up" gives 1 to 3 and "over" 4 to
// 6.
std::vector<Timeline::FrameRange> readFrameRanges(Element& element, const Timeline& timeline) {
    std::vector<Timeline::FrameRange> ranges;
    for (const std::string& word : words(element.text("on"))) {
        if (const auto first = timeline.frameOf(word)) {
            // The search needs labels sorted by frame, which `compileClip` sees to. It passes over
            // labels that share the frame.
            const auto next = std::ranges::upper_bound(timeline.labels, *first, {}, &FrameLabel::frame);
            ranges.push_back({*first, next == timeline.labels.end() ? timeline.frameCount : next->frame - 1});
        } else {
            const std::vector<std::string> ends = split(word, "-");
            // Without a dash, front and back are the same word. A label used as an end stands for
            // its own frame alone: "up-over" is 1 to 4 in the example above.
            ranges.push_back({frameNamed(ends.front(), timeline, element), frameNamed(ends.back(), timeline, element)});
        }
    }
    return ranges;
}

// The frames are those of the timeline that holds the element, even for a group, which has a
// timeline of its own.
std::vector<Timeline::Curve> readCurves(const Element& element, const Timeline& timeline) {
    // In the order of Timeline::Property.
    constexpr std::array<std::string_view, 6> NAMES = {"x", "y", "scale-x", "scale-y", "rotation", "alpha"};
    std::vector<Timeline::Curve> curves(NAMES.size());

    for (Element& key : element.children()) {
        if (key.kind() != "key") {
            // A group holds its content next to its keys, so other elements are passed over here
            // and compiled later.
            if (element.kind() != "group")
                key.fail("only <key> can stand inside <" + std::string(element.kind()) + ">");
            continue;
        }
        const int frame = frameNamed(key.required("frame"), timeline, key);
        const auto easing = key.choice<Easing>("ease",
                                               {{"linear", Easing::Linear},
                                                {"in", Easing::In},
                                                {"out", Easing::Out},
                                                {"in-out", Easing::InOut},
                                                {"back", Easing::Back}},
                                               Easing::Linear);
        const auto scale = key.optionalNumber("scale");
        for (std::size_t index = 0; index < NAMES.size(); ++index) {
            auto value = key.optionalNumber(NAMES[index]);
            // "scale" fills in whichever of the two directions the key leaves out: scale 2 with
            // scale-x 3 gives 3 across and 2 down.
            if (!value && NAMES[index].starts_with("scale"))
                value = scale;
            curves[index].property = static_cast<Timeline::Property>(index);
            if (value)
                curves[index].keyframes.push_back({frame, *value, easing});
        }
        key.finish();
    }

    // Properties that no key mentions get no curve. Among keys on one frame, the stable sort below
    // keeps the written order.
    std::erase_if(curves, [](const Timeline::Curve& curve) { return curve.keyframes.empty(); });
    for (Timeline::Curve& curve : curves)
        std::ranges::stable_sort(curve.keyframes, {}, &Timeline::Keyframe::frame);
    return curves;
}

// Runs again on the same timeline for each included clip, so what is already there serves as the
// default. An include can lengthen the timeline but not shorten it, and a rate or play of its own
// replaces the earlier one.
void readTimelineAttributes(Element& clip, Timeline& timeline) {
    int frame = 0;
    // The states take frames 1, 2, 3 and so on: "up over" labels two frames and makes the timeline
    // at least two long.
    for (const std::string& state : words(clip.text("states")))
        timeline.labels.push_back({state, ++frame});
    timeline.frameCount = std::max({timeline.frameCount, frame, toInt(clip.number("frames"))});
    timeline.frameRate = std::clamp(clip.number("rate", timeline.frameRate), 1.0, Timeline::STAGE_FRAME_RATE);
    timeline.playsAtOnce = clip.flag("play", timeline.playsAtOnce);
}

/// False for an element that is no label, stop or event.
bool readMark(Element& element, Timeline& timeline) {
    const std::string_view kind = element.kind();
    if (kind != "label" && kind != "stop" && kind != "event")
        return false;
    // Marks are read in document order, so a frame can be given by a state or by a label that
    // stands earlier, not by a later one.
    const int frame = frameNamed(element.required("frame"), timeline, element);
    if (kind == "stop")
        timeline.stops.push_back(frame);
    else
        (kind == "label" ? timeline.labels : timeline.events).push_back({element.required("name"), frame});
    element.finish();
    return true;
}

// Gives the index of the layer, the first one if several share the name.
std::size_t layerNamed(const std::string& name, const Timeline& timeline, const Element& element) {
    const auto found = std::ranges::find(timeline.layers, name, &Timeline::Layer::name);
    if (found == timeline.layers.end())
        element.fail("there is no sibling \"" + name + "\"");
    return found - timeline.layers.begin();
}

} // namespace

std::shared_ptr<const Timeline> ClipCompiler::compile(std::string_view name) {
    const auto found = _files->clips().find(name);
    if (found == _files->clips().end())
        return nullptr;
    return compileNamed(Element(*_files, found->second.parent(), {}), found->first, {}).timeline;
}

// Binds the arguments to the clip's parameters. `user` is the element that asks for the clip, and
// errors about a wrong name or argument are reported there.
Element ClipCompiler::definitionFor(const Element& user, const std::string& name,
                                    const Element::Attributes& arguments) {
    const auto found = _files->clips().find(name);
    if (found == _files->clips().end())
        user.fail("there is no clip \"" + name + "\"");

    Scope scope;
    for (const auto& [parameter, value] : arguments) {
        if (!found->second.find_child_by_attribute("param", "name", parameter.c_str()))
            user.fail("the clip \"" + name + "\" has no parameter \"" + parameter + "\"");
        scope = scope.with(parameter, value);
    }
    // The clip's own attributes may use its parameters, so those left out get their defaults now.
    for (const pugi::xml_node parameter : found->second.children("param")) {
        const std::string parameterName = parameter.attribute("name").value();
        // An argument wins over the default. A default with a "{" in it is not bound here: of
        // w="10" and h="{w}", the scope gets w alone.
        if (!scope.find(parameterName) && !contains(parameter.attribute("default").value(), "{"))
            scope = scope.with(parameterName, user.enter(parameter, scope).text("default"));
    }

    Element definition = user.enter(found->second, scope);
    definition.take("name");
    return definition;
}

ClipCompiler::Compiled ClipCompiler::compileNamed(const Element& user, const std::string& name,
                                                  const Element::Attributes& arguments) {
    // The arguments belong to the key because they can change any part of the timeline. Uses with
    // equal arguments share one timeline.
    auto key = std::pair(name, arguments);
    if (const auto known = _compiled.find(key); known != _compiled.end())
        return known->second;
    Element definition = definitionFor(user, name, arguments);
    const Compiled compiled = compileClip(definition, name);
    definition.finish();
    return _compiled.emplace(std::move(key), compiled).first->second;
}

ClipCompiler::Compiled ClipCompiler::compileClip(Element& clip, const std::string& linkageName) {
    const auto timeline = std::make_shared<Timeline>();
    timeline->linkageName = linkageName;
    std::vector<Element> children;
    // Everything is collected before any layer is read, since frame ranges and keys may name
    // labels and frames that come later in the clip or from an include.
    collect(clip, *timeline, children);
    std::ranges::stable_sort(timeline->labels, {}, &FrameLabel::frame);

    Compiled compiled{timeline};
    std::vector<std::string> maskNames;
    for (Element& element : children) {
        Timeline::Layer layer;
        layer.name = element.text("name");
        layer.frames = readFrameRanges(element, *timeline);
        // The children of an <svg> are its drawing, and `readCurves` would refuse them as not
        // being keys.
        if (element.kind() != "svg")
            layer.curves = readCurves(element, *timeline);
        maskNames.push_back(element.text("mask"));

        Placement placement(element);
        // A caption that nobody can look up is only part of its parent's picture.
        const bool isCaption = element.kind() == "text" && layer.name.empty();
        placement.takesPointer = placement.takesPointer && !isCaption;

        // Must follow the reading of name, frames, mask and placement. For a placed clip, the
        // attributes still left over become its arguments, and an "x" among them would be refused
        // as an unknown parameter.
        Child child = compileChild(element);
        element.finish();
        // The placement is applied to whatever the factory returns, so for a button it moves the
        // button and not the clip inside.
        layer.create = [placement, create = std::move(child.create)] {
            auto object = create();
            placement.applyTo(*object);
            return object;
        };
        timeline->layers.push_back(std::move(layer));

        // A clip counts itself as 1. With two rectangles it has 3 objects and nesting 1; a clip
        // that places that one twice has 1 + 3 + 3 = 7 and nesting 2.
        compiled.size.objectCount += child.size.objectCount;
        compiled.size.nesting = std::max(compiled.size.nesting, child.size.nesting + 1);
        if (compiled.size.objectCount > MAX_OBJECTS || compiled.size.nesting > MAX_NESTING)
            clip.fail("the clip is too big");
    }

    // A second pass, because a mask may be a later sibling. `children`, `maskNames` and the layers
    // share their indices.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (maskNames[index].empty())
            continue;
        const std::size_t mask = layerNamed(maskNames[index], *timeline, children[index]);
        // This also refuses an element that names itself as its mask.
        if (!maskNames[mask].empty())
            children[index].fail("a mask cannot be masked");
        timeline->layers[index].maskLayer = mask;
    }
    return compiled;
}

void ClipCompiler::collect(Element& clip, Timeline& timeline, std::vector<Element>& children) {
    readTimelineAttributes(clip, timeline);
    for (Element& element : clip.children()) {
        if (element.kind() == "include") {
            const std::string name = element.required("clip");
            // What is left after "clip" is taken counts as arguments, so an include cannot be
            // given a position.
            Element definition = definitionFor(element, name, element.rest());
            // The included children land in the same list at the place of the include, and thereby
            // keep their order among the siblings.
            collect(definition, timeline, children);
            definition.finish();
        } else if (element.kind() != "key" && !readMark(element, timeline)) {
            children.push_back(std::move(element));
        }
    }
}

ClipCompiler::Child ClipCompiler::compileChild(Element& element) {
    using Reader = DisplayFactory (*)(Element&);
    static const std::map<std::string_view, Reader> leafReaders = {
        {"rect", leaves::rect}, {"circle", leaves::circle}, {"arc", leaves::arc},    {"art", leaves::art},
        {"svg", leaves::svg},   {"text", leaves::text},     {"input", leaves::input}};

    const std::string_view kind = element.kind();
    if (const auto reader = leafReaders.find(kind); reader != leafReaders.end())
        return {reader->second(element)};
    if (kind == "place" || kind == "button")
        return compilePlaced(element);

    if (kind == "group") {
        // Compiled on the spot and not kept for reuse, as a group has no name to find it by.
        const Compiled group = compileClip(element);
        return {[timeline = group.timeline] { return MovieClip::create(timeline); }, group.size};
    }
    if (kind == "grid") {
        const auto skinName = element.take("selected-skin");
        if (!skinName)
            return {leaves::grid(element, nullptr)};
        const Compiled skin = compileNamed(element, *skinName, {});
        return {leaves::grid(element, [timeline = skin.timeline] { return MovieClip::create(timeline); }), skin.size};
    }
    element.fail("there is no element <" + std::string(kind) + ">");
}

ClipCompiler::Child ClipCompiler::compilePlaced(Element& element) {
    const std::string name = element.required("clip");
    const auto frameName = element.take("frame");
    // "clip" and "frame" must be taken before this, or they would be passed on as arguments.
    const Compiled placed = compileNamed(element, name, element.rest());
    // The frame is looked up in the placed clip, not in the one around it. 0 means that none was
    // given, which no real frame can be.
    const int frame = frameName ? frameNamed(*frameName, *placed.timeline, element) : 0;

    const bool isButton = element.kind() == "button";
    // The return type is spelled out because the two branches return different pointer types.
    const auto create = [timeline = placed.timeline, frame, isButton]() -> std::shared_ptr<DisplayObject> {
        auto clip = MovieClip::create(timeline);
        if (frame > 0)
            clip->gotoAndStop(frame);
        if (isButton)
            return std::make_shared<ButtonSymbol>(clip);
        return clip;
    };
    return {create, placed.size};
}

} // namespace brelvan

#pragma once

#include "platform/core/Color.h"
#include "platform/display/DisplayContainer.h"

namespace brelvan {

/// The root of the display: the whole screen, in pixels, with its origin at the top left. It never scales its content.
class Stage : public DisplayContainer {
public:
    /// What shows where nothing is drawn: the room's darkest colour.
    static constexpr Color BACKGROUND = Color::fromRgb(0x080B18);

    /// `changed` runs when the picture first changes after a painting.
    Stage(int width, int height, std::function<void()> changed);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    void resize(int width, int height);
    Signal<>& resizeSignal() { return _resizeSignal; }

    /// Who gets the keys. Null when nothing has the focus, or what has it is no longer shown.
    std::shared_ptr<InteractiveObject> focus() const;
    void setFocus(const std::shared_ptr<InteractiveObject>& object);

    /// What a tap at that pixel would go to: the stage itself when nothing else is there.
    std::shared_ptr<InteractiveObject> objectAt(Point point);

    /// Whether anything shown may have changed since the last painting.
    bool needsPainting() const { return _needsPainting; }

private:
    friend class DisplayObject;
    friend class Renderer;

    /// What the renderer has to list anew: the branches that report a change, or everything.
    enum class Listing : std::uint8_t { Changed, Whole };

    void markChanged(Listing listing = Listing::Changed);
    Stage* asStage() override { return this; }

    int _width;
    int _height;
    bool _needsPainting = true;
    bool _needsWholeListing = true;
    std::function<void()> _changed;
    std::weak_ptr<InteractiveObject> _focus;
    Signal<> _resizeSignal;
};

} // namespace brelvan

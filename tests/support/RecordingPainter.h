#pragma once

#include "platform/device/Painter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <vector>

namespace brelvan {

/// Paints a whole stage once, and keeps the texts and boxes that were drawn on its background, in screen pixels.
class RecordingPainter : public Painter {
public:
    struct Text {
        std::string text;
        Point baseline;
        Font font;
        Color color;
        /// The innermost mask; empty without any.
        Rect mask;
    };

    struct Box {
        Rect rect;
        BoxStyle style;
    };

    explicit RecordingPainter(Stage& stage) {
        Renderer renderer(stage);
        renderer.paint(*this, renderer.collectChanges());
        std::erase_if(boxes, [](const Box& box) { return box.style.top == Stage::BACKGROUND; });
    }

    /// The texts from top to bottom, and on one line from left to right.
    std::vector<std::string> strings() const {
        std::vector<Text> sorted = texts;
        std::sort(sorted.begin(), sorted.end(), [](const Text& a, const Text& b) {
            return std::pair(a.baseline.y, a.baseline.x) < std::pair(b.baseline.y, b.baseline.x);
        });
        std::vector<std::string> result;
        result.reserve(sorted.size());
        for (const Text& text : sorted)
            result.push_back(text.text);
        return result;
    }

    /// The boxes whose fill begins with that colour.
    std::vector<Rect> boxesOf(Color fill) const {
        std::vector<Rect> result;
        for (const Box& box : boxes) {
            if (box.style.top == fill)
                result.push_back(box.rect);
        }
        return result;
    }

    std::vector<Text> texts;
    std::vector<Box> boxes;
    /// With where the centre of each is on the screen.
    std::vector<std::pair<Point, ArcStyle>> arcs;

private:
    void beginRegion(const Rect&) override {}
    void endRegion() override {}
    void setTransform(const Matrix& toScreen) override { _toScreen = toScreen; }
    void setAlpha(double) override {}
    void beginMask(const Rect& rect, double) override { _masks.push_back(_toScreen.map(rect)); }
    void endMask() override { _masks.pop_back(); }
    void drawArt(const Rect&, const Art&) override {}
    void drawArc(const ArcStyle& arc) override { arcs.emplace_back(_toScreen.map(Point{}), arc); }
    void drawPicture(const Rect&, const Picture&) override {}
    void drawBox(const Rect& rect, const BoxStyle& style) override { boxes.push_back({_toScreen.map(rect), style}); }
    void drawText(Point baseline, std::string_view text, const Font& font, Color color) override {
        texts.push_back({std::string(text), _toScreen.map(baseline), font, color, _masks.back()});
    }

    Matrix _toScreen;
    std::vector<Rect> _masks{Rect{}};
};

} // namespace brelvan

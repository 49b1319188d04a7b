#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"

#include <string_view>

namespace brelvan {

/// A box of text, plain or in a small markup, that may be scrolled and edited. Its origin is the box's top left.
class TextField : public InteractiveObject {
public:
    /// Which point of the top edge stays put while the box follows the size of its text.
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;

    /// The text without markup; of a password, the real characters.
    std::string text() const;
    /// The text as a player reads it: a password is masked.
    std::string displayedText() const;
    void setText(std::string_view text);
    void appendText(std::string_view text);

    /// Knows b, i, u, font (color, size), br, p and entities. Other tags are dropped; nothing is loaded or opened.
    void setHtmlText(std::string_view markup);
    /// Costs the same however long the text already is.
    void appendHtmlText(std::string_view markup);

    const TextFormat& format() const;
    void setFormat(const TextFormat& format);

    void setSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setAutoSize(AutoSize autoSize);
    /// Several lines; a field without it shows line breaks as blanks.
    void setMultiline(bool isMultiline);
    void setWordWrap(bool isWordWrap);

    /// The size of the text itself, before any shrinking or ellipsis.
    double textWidth() const;
    double textHeight() const;

    /// The first visible line, from 1.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line);
    double scrollH() const;
    double maxScrollH() const;
    void setScrollH(double offset);
    Signal<>& scrollSignal();

    /// Whether the player may type in it.
    bool isInput() const;
    void setInput(bool isInput);
    /// The characters that may be typed, "a-z" standing for a range; the empty text allows all.
    void setRestrict(std::string_view characters);
    /// 0 for no limit.
    void setMaxChars(int count);
    void setPassword(bool isPassword);
    /// Shown dimly while the text is empty.
    void setPlaceholder(std::string_view text);
    /// The player changed the text.
    Signal<>& changeSignal();

    Rect localBounds() const override;
    std::optional<Rect> caretBounds() const override;

protected:
    void paint(Painter& painter) const override;
};

/// Markup that shows the text exactly as it is.
std::string escapedMarkup(std::string_view text);

} // namespace brelvan

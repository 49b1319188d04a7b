#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextViewport.h"

#include <string_view>

namespace brelvan {

class TextScroller;
class TypingController;

/// A box of text, plain or in a small markup, that may be scrolled and edited. Its origin is the box's top left.
/// Nothing is measured until the field is painted or asked about its text's size.
class TextField : public InteractiveObject {
public:
    /// Which point of the top edge stays put while the box follows the size of its text.
    enum class AutoSize { None, Left, Center, Right };

    /// Stands for each character of a password.
    static constexpr std::string_view PASSWORD_MASK = "•";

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

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);

    void setSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setAutoSize(AutoSize autoSize);
    /// Several lines; a field without it shows line breaks as blanks.
    bool isMultiline() const { return _scroller != nullptr; }
    void setMultiline(bool isMultiline);
    void setWordWrap(bool isWordWrap);

    /// The size of the text itself, before any shrinking or ellipsis.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;

    /// The first visible line, from 1. Only text whose format has `Fit::Scroll`, or that is being edited, scrolls.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line);
    double scrollH() const;
    double maxScrollH() const;
    void setScrollH(double offset);
    /// Fires at once when the scroll position has changed, by whatever cause.
    Signal<>& scrollSignal() { return _scrollSignal; }

    /// Whether the player may type in it.
    bool isInput() const { return _isInput; }
    void setInput(bool isInput);
    /// The characters that may be typed, "a-z" standing for a range; the empty text allows all.
    void setRestrict(std::string_view characters);
    /// 0 for no limit.
    void setMaxChars(int count);
    bool isPassword() const { return _isPassword; }
    void setPassword(bool isPassword);
    /// Shown dimly while the text is empty.
    void setPlaceholder(std::string_view text);
    /// The player changed the text.
    Signal<>& changeSignal() { return _changeSignal; }

    Rect localBounds() const override;
    std::optional<Rect> caretBounds() const override;

protected:
    void paint(Painter& painter) const override;
    Rect paintBounds() const override;

private:
    friend class TypingController;

    TypingController& typing();
    bool isEditing() const;
    /// Takes over the text and the caret of the editor.
    void showEdit();

    void setContent(RichText content);
    void contentAppended();
    /// What to show in place of the content; nothing when that is shown as it is.
    std::optional<RichText> substitute() const;

    TextLayout::Options layoutOptions() const;
    const TextLayout& naturalLayout() const;
    const TextLayout& shownLayout() const;
    TextViewport viewport() const;
    void paintPlaceholder(Painter& painter) const;
    void forgetLayout();

    void scrollTo(TextViewport::Scroll scroll);
    /// After a change of the text or the box: follows the caret, and gives up a position that is out of reach now.
    void settleScroll();

    RichText _content;
    std::string _placeholder;
    TextFormat _format;
    Rect _box{0, 0, 100, 100};
    AutoSize _autoSize = AutoSize::None;
    bool _isWordWrap = false;
    bool _isInput = false;
    bool _isPassword = false;
    TextViewport::Scroll _scroll;

    mutable std::optional<TextLayout> _naturalLayout;
    /// Shrunk or cut to the box, for a format that does not scroll.
    mutable std::optional<TextLayout> _fittedLayout;

    std::unique_ptr<TextScroller> _scroller;
    std::unique_ptr<TypingController> _typing;
    Signal<> _scrollSignal;
    Signal<> _changeSignal;
};

/// Markup that shows the text exactly as it is.
std::string escapedMarkup(std::string_view text);

} // namespace brelvan

/*
 * Holds styled content and shows it through layouts that are made on demand and kept until
 * something they depend on changes. Setters change the state and then call forgetLayout, which
 * drops both layouts, asks for a repaint and settles the scroll position. The natural layout holds
 * the whole text and gives the text's size; the fitted one is cut or shrunk to the box. Painting,
 * scrolling and the caret work on a viewport over whichever of the two is shown. Once a typing
 * controller exists, its editor holds a second copy of the text, so content changes are passed to
 * it, and edits come back through showEdit.
 */
#include "platform/text/TextField.h"

#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/device/Painter.h"
#include "platform/text/MarkupParser.h"
#include "platform/text/TextScroller.h"
#include "platform/text/TypingController.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

/// How far a glyph may reach beyond its measured box, in parts of the font's size.
constexpr double GLYPH_OVERHANG = 0.2;
constexpr std::uint32_t PLACEHOLDER_ALPHA = 0x70000000;

std::string masked(std::string_view text) {
    std::string mask;
    // Counts characters and not bytes, so an "é" of two bytes gets one mask.
    for (std::size_t count = utf8::length(text); count > 0; --count)
        mask += TextField::PASSWORD_MASK;
    return mask;
}

} // namespace

// Defined here, where TextScroller and TypingController are complete types, because the unique_ptr
// members need that to delete them.
TextField::TextField() = default;
TextField::~TextField() = default;

std::string TextField::text() const {
    return _content.plainText();
}

std::string TextField::displayedText() const {
    return _isPassword ? masked(text()) : text();
}

void TextField::setText(std::string_view text) {
    setContent(RichText(text));
}

void TextField::appendText(std::string_view text) {
    _content.append(text, {});
    contentAppended();
}

void TextField::setHtmlText(std::string_view markup) {
    RichText content;
    // Signed sizes count from the font size of this moment. A later setFormat does not read the
    // markup again.
    MarkupParser::append(content, markup, _format.font.size);
    setContent(std::move(content));
}

void TextField::appendHtmlText(std::string_view markup) {
    MarkupParser::append(_content, markup, _format.font.size);
    contentAppended();
}

void TextField::setFormat(const TextFormat& format) {
    // The exchange hands back the old format, so setting an equal one keeps the layouts.
    if (std::exchange(_format, format) != format)
        forgetLayout();
}

void TextField::setSize(double width, double height) {
    // This also catches setWidth and setHeight at a scale of 0, where the division gives infinity
    // or NaN; the box then stays as it was.
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    const Rect box{0, 0, std::max(width, 0.0), std::max(height, 0.0)};
    if (std::exchange(_box, box) != box)
        forgetLayout();
}

void TextField::setWidth(double width) {
    // The width is given as seen after scaling: 200 at a scale of 2 makes a box 100 wide. The
    // absolute value keeps a mirrored field from getting a negative width.
    setSize(width / std::abs(scaleX()), _box.height);
}

void TextField::setHeight(double height) {
    setSize(_box.width, height / std::abs(scaleY()));
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    forgetLayout();
}

void TextField::setMultiline(bool isMultiline) {
    // The scroller's existence is what isMultiline() reports, so it must be set before
    // forgetLayout, which may lay out the text again.
    _scroller = isMultiline ? std::make_unique<TextScroller>(*this) : nullptr;
    if (_typing)
        _typing->editor().setMultiline(isMultiline);
    forgetLayout();
}

void TextField::setWordWrap(bool isWordWrap) {
    _isWordWrap = isWordWrap;
    forgetLayout();
}

double TextField::textWidth() const {
    return naturalLayout().width();
}

double TextField::textHeight() const {
    return naturalLayout().height();
}

int TextField::lineCount() const {
    return static_cast<int>(naturalLayout().lines().size());
}

int TextField::scrollV() const {
    return static_cast<int>(_scroll.line) + 1;
}

int TextField::maxScrollV() const {
    return static_cast<int>(viewport().maxScroll().line) + 1;
}

void TextField::setScrollV(int line) {
    // Lines count from 1 outside and from 0 inside. The maximum comes before the subtraction, so 0
    // and negative lines give the first line and do not wrap around as unsigned numbers.
    scrollTo({static_cast<std::size_t>(std::max(line, 1) - 1), _scroll.x});
}

double TextField::scrollH() const {
    return _scroll.x;
}

double TextField::maxScrollH() const {
    return viewport().maxScroll().x;
}

void TextField::setScrollH(double offset) {
    if (std::isfinite(offset))
        scrollTo({_scroll.line, offset});
}

void TextField::setInput(bool isInput) {
    _isInput = isInput;
    // Creates the controller at once: isEditing and caretBounds use `_typing` without a check
    // whenever `_isInput` is set.
    if (isInput)
        typing();
    forgetLayout();
}

void TextField::setRestrict(std::string_view characters) {
    // An empty restriction is the editor's default, so it is not worth creating a controller for.
    // An existing one must still be told, to lift an earlier restriction.
    if (_typing || !characters.empty())
        typing().editor().setRestrict(characters);
}

void TextField::setMaxChars(int count) {
    if (_typing || count > 0)
        typing().editor().setMaxChars(static_cast<std::size_t>(std::max(count, 0)));
}

void TextField::setPassword(bool isPassword) {
    _isPassword = isPassword;
    forgetLayout();
}

void TextField::setPlaceholder(std::string_view text) {
    _placeholder = text;
    invalidate();
}

Rect TextField::localBounds() const {
    if (_autoSize == AutoSize::None)
        return _box;
    // Measures with the natural layout, never the shown one, because shownLayout itself calls
    // localBounds to fit the text.
    const double width = _isWordWrap ? _box.width : textWidth();
    const double growth = width - _box.width;
    // For a box 100 wide and text 160 wide the growth is 60: x is 0 for Left, -30 for Center and
    // -60 for Right, which keeps the right edge at 100.
    const double x = _autoSize == AutoSize::Left ? 0 : _autoSize == AutoSize::Center ? -growth / 2 : -growth;
    return {x, 0, width, textHeight()};
}

std::optional<Rect> TextField::caretBounds() const {
    return _isInput ? std::optional(viewport().caretAt(_typing->shownCaret())) : std::nullopt;
}

void TextField::paint(Painter& painter) const {
    const TextViewport view = viewport();
    const bool needsMask = view.isTooWide() || view.isTooHigh() || isEditing();
    // Text that is too wide is cut exactly at the box. Otherwise the mask leaves room for glyphs
    // that reach beyond their measure.
    if (needsMask)
        painter.beginMask(view.isTooWide() ? localBounds() : paintBounds(), 0);

    // The selection is painted before the text, to lie under it, and the caret after the text.
    if (isEditing())
        _typing->paintSelection(painter, view);
    if (_content.isEmpty() && !(_typing && _typing->isComposing()))
        paintPlaceholder(painter);
    view.paint(painter);
    if (isEditing())
        _typing->paintCaret(painter, view);

    if (needsMask)
        painter.endMask();
}

Rect TextField::paintBounds() const {
    return localBounds().grown(_format.font.size * GLYPH_OVERHANG);
}

TypingController& TextField::typing() {
    if (!_typing) {
        _typing = std::make_unique<TypingController>(*this);
        _typing->editor().setMultiline(isMultiline());
        // The editor starts with the text the field already has; later changes reach it through
        // setContent and contentAppended.
        _typing->setText(text());
    }
    return *_typing;
}

bool TextField::isEditing() const {
    return _isInput && _typing->isFocused();
}

void TextField::showEdit() {
    // A listener of either signal may drop the last other reference to this field, which must
    // outlive the rest of the call. It follows that the field has to be owned by a shared_ptr.
    const auto keptAlive = shared_from_this();
    const std::string& editedText = _typing->editor().text();
    const bool isChanged = editedText != text();
    // Only a changed text replaces the content, so moving the caret keeps the markup's styles,
    // while an edit leaves plain text.
    if (isChanged)
        _content = RichText(editedText);
    if (!isEditing())
        scrollTo({_scroll.line, 0});
    forgetLayout();
    // Dispatched last, so that listeners find the new text, layout and scroll position in place.
    if (isChanged)
        _changeSignal.dispatch();
}

void TextField::setContent(RichText content) {
    // During a composition even equal content goes on, since the controller has to be given the
    // text again and the layout shows the composed text.
    if (content == _content && !(_typing && _typing->isComposing()))
        return;
    _content = std::move(content);
    if (_typing)
        _typing->setText(text());
    forgetLayout();
}

void TextField::contentAppended() {
    if (_typing)
        _typing->setText(text());
    // Extending works only on a layout made from `_content` itself. The check comes after the
    // append because that can change the answer: a second paragraph in a single-line field now
    // needs the one-line substitute.
    if (!_naturalLayout || _typing || substitute()) {
        forgetLayout();
        return;
    }
    _naturalLayout->extend(_content);
    // A fitted layout may have lost lines or been scaled, so it cannot be extended and is made
    // anew.
    _fittedLayout.reset();
    invalidate();
}

std::optional<RichText> TextField::substitute() const {
    const bool isComposing = _typing && _typing->isComposing();
    // The password case comes first, so that text still being composed is masked too.
    if (_isPassword)
        return RichText(masked(isComposing ? _typing->composedText() : text()));
    if (isComposing)
        return isMultiline() ? RichText(_typing->composedText()) : RichText(_typing->composedText()).onOneLine();
    if (!isMultiline() && _content.paragraphs().size() > 1)
        return _content.onOneLine();
    return std::nullopt;
}

TextLayout::Options TextField::layoutOptions() const {
    TextLayout::Options options;
    options.font = _format.font;
    options.color = _format.color;
    if (_isWordWrap)
        options.wrapWidth = _box.width;
    options.leading = _format.leading;
    options.hasOpenEnd = _isInput;
    return options;
}

const TextLayout& TextField::naturalLayout() const {
    if (!_naturalLayout) {
        const auto other = substitute();
        _naturalLayout.emplace(other ? *other : _content, layoutOptions());
    }
    return *_naturalLayout;
}

const TextLayout& TextField::shownLayout() const {
    // While editing, the whole text is laid out whatever the fit, since a fitted layout may lack
    // the line the caret is on.
    if (_format.fit == TextFormat::Fit::Scroll || isEditing())
        return naturalLayout();
    if (!_fittedLayout) {
        const auto other = substitute();
        _fittedLayout = TextLayout::fitted(other ? *other : _content, layoutOptions(), _format, localBounds());
    }
    return *_fittedLayout;
}

TextViewport TextField::viewport() const {
    return {shownLayout(), _format, localBounds(), _scroll};
}

void TextField::paintPlaceholder(Painter& painter) const {
    if (_placeholder.empty())
        return;
    TextLayout::Options options = layoutOptions();
    // Keeps the red, green and blue bits and replaces the alpha: 0xFF102030 becomes 0x70102030.
    options.color.argb = (options.color.argb & 0xFFFFFF) | PLACEHOLDER_ALPHA;
    // Fitted even when the format scrolls, so a long placeholder ends in an ellipsis.
    const TextLayout layout = TextLayout::fitted(RichText(_placeholder), options, _format, localBounds());
    TextViewport(layout, _format, localBounds(), {}).paint(painter);
}

void TextField::forgetLayout() {
    _naturalLayout.reset();
    _fittedLayout.reset();
    invalidate();
    // Must follow both resets, because settling may lay out the text again and would otherwise use
    // the old lines.
    settleScroll();
}

void TextField::scrollTo(TextViewport::Scroll scroll) {
    // The viewport turns the wanted position into the one it will use, and only a difference from
    // the current one repaints and signals.
    scroll = TextViewport(shownLayout(), _format, localBounds(), scroll).scroll();
    if (std::exchange(_scroll, scroll) == scroll)
        return;
    invalidate();
    _scrollSignal.dispatch();
}

void TextField::settleScroll() {
    if (isEditing())
        scrollTo(viewport().scrollShowing(_typing->shownCaret()));
    else if (_scroll != TextViewport::Scroll{})
        scrollTo(_scroll);
}

std::string escapedMarkup(std::string_view text) {
    // The ampersand goes first; done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    std::string markup = replaceAll(text, "&", "&amp;");
    for (const auto& [character, entity] : {std::pair{"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}})
        markup = replaceAll(markup, character, entity);
    return markup;
}

} // namespace brelvan

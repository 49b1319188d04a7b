/*
 * Reads the attributes of the elements that have no timeline of their own making here, such as
 * shapes, drawings and text, and returns a factory for each. Attributes are read once, when the
 * factory is made, and captured by value, so a factory can run repeatedly after the Element is
 * gone and gives a new display object each time. Drawings differ in that the objects of one
 * factory share their written art, which may be produced as late as the first request for it.
 * Since reading an attribute removes it, helpers used on the same element must ask for different
 * names.
 */
#include "platform/clips/Leaves.h"

#include "platform/clips/ArtWriter.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Numbers.h"
#include "platform/display/Arc.h"
#include "platform/display/Drawing.h"
#include "platform/display/Shape.h"

namespace brelvan::leaves {

namespace {

constexpr Color DEFAULT_HIGHLIGHT = Color::fromRgb(0xFFD35A);

Rect readBox(Element& element, double defaultWidth = 0, double defaultHeight = 0) {
    const double width = element.number("width", defaultWidth);
    const double height = element.number("height", defaultHeight);
    // A centred box has its middle at the origin: width 40 and height 20 give a corner at -20,
    // -10.
    if (element.flag("center"))
        return {-width / 2, -height / 2, width, height};
    return {0, 0, width, height};
}

BoxStyle readBoxStyle(Element& element) {
    const auto [top, bottom] = element.fill("fill");
    return {.top = top,
            .bottom = bottom,
            .stroke = element.color("stroke"),
            .strokeWidth = element.number("stroke-width", 1),
            .radius = element.number("radius"),
            .shadow = element.color("shadow"),
            .shadowSize = element.number("shadow-size", 4),
            .shadowOffset = element.number("shadow-y")};
}

/// The format of the style named by `baseAttribute`, changed by the element's own attributes.
TextFormat readFormat(Element& element, std::string_view baseAttribute = "style") {
    TextFormat format;
    // The named style is read first, by this same function, and its result then serves as the
    // fallback for each attribute below. With a style of size 20, an element with size 14 gets 14
    // and one without a size gets 20.
    if (const auto name = element.take(baseAttribute)) {
        const auto found = element.files().styles().find(*name);
        if (found == element.files().styles().end())
            element.fail("there is no style \"" + *name + "\"");
        // A style is entered with an empty scope, so its expressions can use the library's colours
        // but not the names known where it is applied. Entering also raises the depth, which makes
        // styles based on each other in a circle fail.
        Element style = element.enter(found->second);
        // The name served to find the style. It has to be taken, or finish below would report it
        // as unknown.
        style.take("name");
        format = readFormat(style, "base");
        style.finish();
    }

    using Align = TextFormat::Align;
    using Vertical = TextFormat::VerticalAlign;
    using Fit = TextFormat::Fit;
    Font& font = format.font;
    font.family = element.text("font", font.family);
    font.size = element.number("size", font.size);
    font.weight = element.choice<int>(
        "weight", {{"regular", Font::REGULAR}, {"medium", Font::MEDIUM}, {"bold", Font::BOLD}, {"black", Font::BLACK}},
        font.weight);
    font.isItalic = element.flag("italic", font.isItalic);
    font.letterSpacing = element.number("spacing", font.letterSpacing);
    format.color = element.color("color", format.color);
    format.align = element.choice<Align>(
        "align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}, format.align);
    format.verticalAlign = element.choice<Vertical>(
        "valign", {{"top", Vertical::Top}, {"middle", Vertical::Middle}, {"bottom", Vertical::Bottom}},
        format.verticalAlign);
    format.fit = element.choice<Fit>(
        "fit", {{"scroll", Fit::Scroll}, {"ellipsis", Fit::Ellipsis}, {"shrink", Fit::Shrink}}, format.fit);
    format.minSize = element.number("min-size", format.minSize);
    format.leading = element.number("leading", format.leading);
    return format;
}

/// What <text> and <input> have in common beyond their format.
struct Typing {
    explicit Typing(Element& element)
        : text(element.text("text")), allowed(element.text("restrict")), placeholder(element.text("placeholder")),
          maxChars(toInt(element.number("max-chars"))), isPassword(element.flag("password")) {}

    // Only what was given is passed on, so the field otherwise keeps its own settings; a max-chars
    // of 0 or less sets no limit. The text comes last, when the restriction, the limit and the
    // password setting are in place.
    void applyTo(TextField& field) const {
        if (!allowed.empty())
            field.setRestrict(allowed);
        if (!placeholder.empty())
            field.setPlaceholder(placeholder);
        if (maxChars > 0)
            field.setMaxChars(maxChars);
        if (isPassword)
            field.setPassword(true);
        if (!text.empty())
            field.setText(text);
    }

    std::string text;
    std::string allowed;
    std::string placeholder;
    int maxChars;
    bool isPassword;
};

DisplayFactory shape(const Rect& box, const BoxStyle& style) {
    return [box, style] { return std::make_shared<Shape>(box, style); };
}

/// A drawing that is written out when it is first asked for, and keeps its library's files until then.
class DeferredArt {
public:
    // The Element has only a plain pointer to the files, and its node lives in one of their
    // documents. The shared pointer keeps both valid until the drawing is written, and it requires
    // that the files are themselves owned by a shared_ptr.
    DeferredArt(const Element& svg, std::string viewBox)
        : _files(svg.files().shared_from_this()), _svg(svg), _viewBox(std::move(viewBox)) {}

    const Art& written() {
        if (!_art) {
            // A deferred drawing is written outside the compiling of its clip, so it starts with
            // an allowance of its own. Otherwise it counts towards the work of the clip.
            if (_files->isArtDeferred)
                _files->resetWork();
            _art = writeArt(*_svg, _viewBox);
            // The sources are released only once the art exists, and the Element goes before the
            // files it points to.
            _svg.reset();
            _files.reset();
        }
        return *_art;
    }

private:
    std::shared_ptr<ClipFiles> _files;
    std::optional<Element> _svg;
    std::string _viewBox;
    std::shared_ptr<const Art> _art;
};

DisplayFactory drawing(const Rect& box, Element& svg, double ownWidth, double ownHeight) {
    // Without a viewBox the drawing's own size is used: 30 by 20 gives "0 0 30 20". It is taken
    // before the Element is copied, so the copy no longer has it.
    const std::string viewBox = svg.text("viewBox", "0 0 " + numberText(ownWidth) + " " + numberText(ownHeight));
    // Copies of the factory and the objects it makes share this one, so the drawing is written
    // once however many are placed.
    const auto art = std::make_shared<DeferredArt>(svg, viewBox);
    // Writing it now lets a mistake in the drawing appear while the clip is being read.
    if (!svg.files().isArtDeferred)
        art->written();
    return [box, art] { return std::make_shared<Drawing>(box, [art]() -> const Art& { return art->written(); }); };
}

} // namespace

DisplayFactory rect(Element& element) {
    const Rect box = readBox(element);
    return shape(box, readBoxStyle(element));
}

DisplayFactory circle(Element& element) {
    const BoxStyle style = readBoxStyle(element);
    // A circle is a box whose corner radius is also the amount by which the box is grown, so no
    // width or height is read.
    return shape(Rect().grown(style.radius), style);
}

DisplayFactory arc(Element& element) {
    const ArcStyle style{.radius = element.number("radius"),
                         .startAngle = element.number("from"),
                         .sweep = element.number("sweep"),
                         .color = element.color("stroke"),
                         .width = element.number("stroke-width", 1)};
    return [style] { return std::make_shared<Arc>(style); };
}

DisplayFactory art(Element& element) {
    const std::string name = element.required("src");
    const pugi::xml_node root = element.files().art(name);
    if (!root)
        element.fail("there is no drawing \"" + name + "\"");

    // These come straight from the XML, without expressions, and are 0 if missing. They are the
    // fallback for the size of the box.
    const double ownWidth = root.attribute("width").as_double();
    const double ownHeight = root.attribute("height").as_double();
    // The box must be read before rest is called below, which would otherwise hand its width,
    // height and center to the drawing as values.
    const Rect box = readBox(element, ownWidth, ownHeight);
    Scope values;
    for (auto& [key, value] : element.rest()) {
        // A value that names a colour is replaced by that colour's text; any other value passes
        // unchanged.
        const std::string* named = element.files().color(value);
        values = values.with(key, named ? *named : value);
    }
    // The drawing sees only the values given to it here, not the scope of the element that places
    // it.
    Element svg = element.enter(root, values);
    return drawing(box, svg, ownWidth, ownHeight);
}

DisplayFactory svg(Element& element) {
    // The namespace has no effect here, but it must be taken so as not to remain as an unknown
    // attribute.
    element.take("xmlns");
    const Rect box = readBox(element);
    return drawing(box, element, box.width, box.height);
}

DisplayFactory text(Element& element) {
    const double width = element.number("width");
    const double height = element.number("height");
    const TextFormat format = readFormat(element);
    const Typing typing(element);
    const std::string markup = element.text("html");
    const bool isMultiline = element.flag("multiline");
    const bool isInput = element.flag("input");
    return [=] {
        auto field = std::make_shared<TextField>();
        field->setFormat(format);
        field->setSize(width, height);
        field->setMultiline(isMultiline);
        // Word wrap has no attribute of its own and follows multiline.
        field->setWordWrap(isMultiline);
        field->setInput(isInput);
        typing.applyTo(*field);
        // If both text and html are given, the markup is set after the plain text.
        if (!markup.empty())
            field->setHtmlText(markup);
        return field;
    };
}

DisplayFactory input(Element& element) {
    const TextInput::Look look{.width = element.number("width"),
                               .height = element.number("height"),
                               .box = readBoxStyle(element),
                               .focusStroke = element.color("focus-stroke", DEFAULT_HIGHLIGHT),
                               .format = readFormat(element)};
    // The capture reads the typing attributes now, while the Element still exists, and not when
    // the factory runs.
    return [look, typing = Typing(element)] {
        auto control = std::make_shared<TextInput>(look);
        typing.applyTo(control->textField());
        return control;
    };
}

// The skin is itself a factory. It is kept within the look, which is handed to each new grid.
DisplayFactory grid(Element& element, DisplayFactory selectedSkin) {
    const DataGrid::Look look{.width = element.number("width"),
                              .height = element.number("height"),
                              .format = readFormat(element),
                              .selectedColor = element.color("selected-color", DEFAULT_HIGHLIGHT),
                              .selectedSkin = std::move(selectedSkin)};
    return [look] { return std::make_shared<DataGrid>(look); };
}

} // namespace brelvan::leaves

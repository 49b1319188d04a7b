/*
 * Copies a drawing element by element into one SVG text, checking names and attributes against
 * what is allowed. While it writes, it adds up how much a painter will have to draw and records
 * that size under the element's id, so that a later <use> can be charged for the whole of what it
 * repeats. A new writer serves each drawing, which keeps ids from one out of the next.
 */
#include "platform/clips/ArtWriter.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <array>

namespace brelvan {

namespace {

using namespace std::string_view_literals;

constexpr std::array ELEMENTS = {
    "g"sv,    "defs"sv,     "use"sv,     "path"sv,           "rect"sv,           "circle"sv, "ellipse"sv,
    "line"sv, "polyline"sv, "polygon"sv, "linearGradient"sv, "radialGradient"sv, "stop"sv,   "text"sv};
constexpr std::array REFUSED_ATTRIBUTES = {"filter"sv, "clip-path"sv, "mask"sv, "style"sv, "class"sv};

// The ampersand goes first. Done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
std::string escaped(std::string_view text) {
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

class ArtWriter {
public:
    std::string run(const Element& svg, const std::string& viewBox) {
        _svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=")" +
               escaped(viewBox) + "\">";
        writeChildren(svg);
        return _svg + "</svg>";
    }

private:
    /// These give the size of what a painter will have to draw, with every <use> written out.
    std::size_t writeChildren(const Element& parent) {
        std::size_t size = 0;
        for (Element& child : parent.children())
            size += write(child);
        return size;
    }

    std::size_t write(Element& element) {
        const std::string kind(element.kind());
        if (std::ranges::count(ELEMENTS, kind) == 0)
            element.fail("a drawing cannot use <" + kind + ">");

        const std::size_t start = _svg.size();
        _svg += "<" + kind;
        // Comes before the loop over the remaining attributes, where any name ending in "href" is
        // refused.
        std::size_t size = writeReference(element);
        std::string id;
        bool hasRadius = false;
        for (const auto& [name, value] : element.rest()) {
            checkAttribute(element, name, value);
            id = name == "id" ? value : id;
            hasRadius = hasRadius || name == "r";
            _svg += " " + name + "=\"" + escaped(value) + "\"";
        }
        if (kind == "radialGradient" && !hasRadius)
            element.fail("a radial gradient needs r");
        _svg += ">" + (kind == "text" ? escaped(element.content()) : "");

        // The opening tag and its text count, the closing tag does not. `<g id="a">` around
        // `<rect>` comes to 10 + 6 = 16, and a later `<use xlink:href="#a">` to 16 + 21 = 37.
        size += _svg.size() - start;
        size += writeChildren(element);
        _svg += "</" + kind + ">";
        // Recorded after the children are written, so a <use> inside the element cannot find the
        // id, and no drawing can contain itself.
        if (!id.empty() && !_sizeById.emplace(id, size).second)
            element.fail("the id \"" + id + "\" is taken");
        return size;
    }

    std::size_t writeReference(Element& element) {
        if (element.kind() != "use")
            return 0;
        const std::string reference = element.take("href").value_or(element.text("xlink:href"));
        const auto target = reference.starts_with('#') ? _sizeById.find(reference.substr(1)) : _sizeById.end();
        // A reference without "#" ends here as well, which keeps other files and addresses out.
        if (target == _sizeById.end())
            element.fail("<use> must refer to something earlier in the same drawing");
        // Charged before the size is passed up. Groups that each use the one before twice double
        // the size at every step, though the text hardly grows.
        element.files().spend({}, target->second);
        _svg += " xlink:href=\"" + escaped(reference) + "\"";
        return target->second;
    }

    static void checkAttribute(const Element& element, const std::string& name, const std::string& value) {
        if (std::ranges::count(REFUSED_ATTRIBUTES, name) > 0 || name.ends_with("href") || name.starts_with("xml"))
            element.fail("a drawing cannot use " + name + " on <" + std::string(element.kind()) + ">");
        if (name == "opacity" && (element.kind() == "g" || element.kind() == "use"))
            element.fail("a group cannot have an opacity; give it fill-opacity or stroke-opacity");
        const bool isColor = name == "fill" || name == "stroke" || name == "stop-color";
        // With a "#", four characters (#rgb) or seven (#rrggbb) pass; #rrggbbaa has nine and is
        // refused.
        if (isColor && (contains(value, "rgba(") || (value.starts_with('#') && value.size() != 4 && value.size() != 7)))
            element.fail("a drawing's colour cannot be \"" + value + "\"; use #rrggbb and an opacity attribute");
    }

    std::string _svg;
    std::map<std::string, std::size_t> _sizeById;
};

} // namespace

std::shared_ptr<const Art> writeArt(const Element& svg, const std::string& viewBox) {
    // The id is a hash of the finished text, so equal drawings get the same id. It must be taken
    // before the text is moved away.
    std::string text = ArtWriter().run(svg, viewBox);
    const std::uint64_t id = std::hash<std::string>()(text);
    return std::make_shared<const Art>(Art{id, std::move(text)});
}

} // namespace brelvan

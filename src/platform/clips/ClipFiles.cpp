/*
 * Keeps the parsed asset files and finds clips, styles, colours and drawings in them by name. Clip
 * files are parsed when added, drawings when first asked for. The nodes handed out point into the
 * stored documents, which also serve to turn an error at a node into a path and a line. A running
 * total of work puts a bound on what definitions can expand to.
 */
#include "platform/clips/ClipFiles.h"

#include <algorithm>

namespace brelvan {

namespace {
/// In bytes of text produced; an element counts as a few dozen.
constexpr std::size_t MAX_WORK = 16 << 20;
} // namespace

void ClipFiles::addClips(const AssetFile& file) {
    for (const pugi::xml_node node : parse(file, "clips").children()) {
        const std::string kind = node.name();
        const std::string name = node.attribute("name").value();
        if (kind != "clip" && kind != "style" && kind != "color")
            fail(node, "expected <clip>, <style> or <color>");
        if (name.empty())
            fail(node, "<" + kind + "> needs a name");

        // The three kinds have separate maps, so a colour and a clip may share a name, but two
        // clips may not, even from different files.
        const bool isNew = kind == "color" ? _colors.emplace(name, node.attribute("value").value()).second
                                           : (kind == "clip" ? _clips : _styles).emplace(name, node).second;
        if (!isNew)
            fail(node, "there is already a " + kind + " \"" + name + "\"");
    }
}

void ClipFiles::addArt(std::string_view name, const AssetFile& file) {
    // A second file under a name already present is ignored.
    _artFiles.emplace(name, file);
}

const std::string* ClipFiles::color(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? nullptr : &found->second;
}

pugi::xml_node ClipFiles::art(std::string_view name) {
    if (const auto parsed = _parsedArt.find(name); parsed != _parsedArt.end())
        return parsed->second;
    const auto file = _artFiles.find(name);
    // An unknown name gives the empty node.
    if (file == _artFiles.end())
        return {};
    return _parsedArt.emplace(name, parse(file->second, "svg")).first->second;
}

// The work adds to one total for this object, so many small expansions can reach the limit
// together.
void ClipFiles::spend(pugi::xml_node element, std::size_t work) {
    _work += work;
    if (_work > MAX_WORK)
        fail(element, "the clip is too big");
}

void ClipFiles::fail(pugi::xml_node node, const std::string& problem) const {
    for (const Document& document : _documents) {
        if (node.root() == document.xml)
            document.fail(node.offset_debug(), problem);
    }
    // Reached for a node of no stored document, such as the empty node that a <use> in a drawing
    // passes to `spend`. The message then names no place.
    throw ClipError(problem);
}

void ClipFiles::Document::fail(std::ptrdiff_t offset, const std::string& problem) const {
    const auto line = std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin() + 1;
    throw ClipError(path + ":" + std::to_string(line) + ": " + problem);
}

pugi::xml_node ClipFiles::parse(const AssetFile& file, std::string_view rootName) {
    // Stored before parsing, so that `fail` can find the document if its root is the wrong one.
    Document& document = _documents.emplace_back();
    document.path = file.path;
    // Filled before loading, since a syntax error already needs a line number.
    for (std::size_t at = file.bytes.find('\n'); at != std::string_view::npos; at = file.bytes.find('\n', at + 1))
        document.lineStarts.push_back(static_cast<std::ptrdiff_t>(at) + 1);

    const auto result =
        document.xml.load_buffer(file.bytes.data(), file.bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    // No usable node exists after a failed load, so the parser's own offset gives the place.
    if (!result)
        document.fail(result.offset, result.description());
    const pugi::xml_node root = document.xml.document_element();
    if (root.name() != rootName)
        fail(root, "expected <" + std::string(rootName) + ">");
    return root;
}

} // namespace brelvan

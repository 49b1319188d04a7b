/*
 * Parses text into a document and hands out elements that share it. parse lets a document through
 * only after checkDocument and checkElement have found one root, unique attribute names and sizes
 * within the limits. elements stays within the same document, while clone starts a new one.
 */
#include "framework/lite/utils/Xml.h"

#include <set>
#include <sstream>

namespace brelvan {

namespace {

/// These give what is wrong, or null.
const char* checkElement(pugi::xml_node element, int depth) {
    // The root is level 1, so level 64 passes and 65 fails. Testing on entry also bounds the
    // recursion. Text nodes count as a level.
    if (depth > Xml::MAX_DEPTH)
        return "Elements are nested too deeply";
    std::set<std::string_view> names;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // The 256th name still passes; the 257th is refused.
        if (!names.insert(attribute.name()).second)
            return "An attribute is given twice";
        if (names.size() > Xml::MAX_ATTRIBUTES)
            return "An element has too many attributes";
    }
    for (const pugi::xml_node child : element.children()) {
        if (const char* problem = checkElement(child, depth + 1))
            return problem;
    }
    return nullptr;
}

const char* checkDocument(const pugi::xml_document& document) {
    const pugi::xml_node root = document.first_child();
    // Empty input has no first child and fails on the type. Comments and declarations do not count
    // as siblings, since the default parse options drop them.
    if (root.type() != pugi::node_element || root.next_sibling())
        return "There must be exactly one root element";
    return checkElement(root, 1);
}

} // namespace

Xml Xml::parse(std::string_view text, std::string* error) {
    const auto document = std::make_shared<pugi::xml_document>();
    // As a fragment, since stray text around the root would otherwise be dropped unseen.
    const auto result = document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment,
                                              pugi::encoding_utf8);
    const char* problem = result ? checkDocument(*document) : result.description();
    // The caller's string is written only on failure.
    if (problem && error)
        *error = problem;
    return problem ? Xml() : Xml(document, document->first_child());
}

std::vector<Xml> Xml::elements(std::string_view name) const {
    std::vector<Xml> found;
    for (const pugi::xml_node child : _node.children()) {
        if (child.type() == pugi::node_element && (name.empty() || name == child.name()))
            found.push_back({_document, child});
    }
    return found;
}

Xml Xml::clone() const {
    if (!_node)
        return {};
    const auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_copy(_node)};
}

void Xml::replaceChild(const Xml& child, const Xml& replacement) const {
    // The copy goes in first, while the child still marks the place. The child is then moved to
    // the end of the document instead of being removed, which would invalidate handles to it. If
    // the insertion fails, nothing moves.
    if (node().insert_copy_before(replacement._node, child._node))
        _document->append_move(child._node);
}

std::string Xml::toString() const {
    if (!_node)
        return "null";
    std::ostringstream text;
    _node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace brelvan

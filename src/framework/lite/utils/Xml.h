#pragma once

#include "framework/lite/utils/Object.h"

#include <memory>
#include <pugixml.hpp>

namespace brelvan {

/// An XML element that keeps its document alive, or no element. Like a pointer, it shares the element with its copies;
/// `clone` makes a new one.
class Xml : public Object {
public:
    static constexpr int MAX_DEPTH = 64;
    static constexpr std::size_t MAX_ATTRIBUTES = 256;

    Xml() = default;

    /// The root element. Text that is not well-formed, or goes beyond the two limits, gives none and the reason.
    static Xml parse(std::string_view text, std::string* error = nullptr);

    explicit operator bool() const { return !_node.empty(); }
    pugi::xml_node node() const { return _node; }
    std::string_view name() const { return _node.name(); }
    /// The empty text for a missing attribute.
    std::string attribute(const char* name) const { return _node.attribute(name).value(); }
    /// The child elements of that name, or all of them.
    std::vector<Xml> elements(std::string_view name = {}) const;

    Xml clone() const;
    /// Puts a copy of the replacement in the child's place. The child itself stays valid for whoever holds it.
    void replaceChild(const Xml& child, const Xml& replacement) const;

    std::string toString() const override;

private:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
        : _document(std::move(document)), _node(node) {}

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node _node;
};

} // namespace brelvan

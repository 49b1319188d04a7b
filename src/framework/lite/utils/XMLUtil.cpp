/*
 * Combines elements, fills in references between attributes, and sets attributes as members of an
 * object. The merging functions differ only in their attribute mode: they clone the target and let
 * Merger change the clone, so both inputs stay as they were. resolveAttributesBinding, in
 * contrast, changes the given element itself. One Allowance is passed by reference through all the
 * recursion, which bounds the total work and not just that of one level.
 */
#include "framework/lite/utils/XMLUtil.h"

#include "framework/lite/utils/reflection/Evaluate.h"

#include <cstring>
#include <map>

namespace brelvan::XMLUtil {

namespace {

using pugi::xml_attribute;
using pugi::xml_node;

// What a merge does with the source's attributes: take none, take those that the target lacks, or
// take all.
enum class Attributes { Ignore, Add, Overwrite };

bool isSameText(const char* first, const char* second) {
    return std::strcmp(first, second) == 0;
}

std::size_t attributeCount(xml_node node) {
    return std::distance(node.attributes_begin(), node.attributes_end());
}

// For `<a b="c"/>` this is 32 for the node, 1 for the square of one attribute, 1 for the node's
// name and 2 for the attribute's name and value: 36.
std::size_t weight(xml_node node) {
    constexpr std::size_t NODE_WEIGHT = 32;
    // Attributes are found by walking their list, hence the square.
    const std::size_t count = attributeCount(node);
    std::size_t total = NODE_WEIGHT + count * count + std::strlen(node.name()) + std::strlen(node.value());
    for (const xml_attribute attribute : node.attributes())
        total += std::strlen(attribute.name()) + std::strlen(attribute.value());
    for (const xml_node child : node.children())
        total += weight(child);
    return total;
}

// Equal counts and a match for each attribute of the first are enough for equal sets, as long as
// no name occurs twice in an element.
bool isSameNode(xml_node first, xml_node second) {
    if (!isSameText(first.name(), second.name()) || !isSameText(first.value(), second.value()) ||
        attributeCount(first) != attributeCount(second))
        return false;
    for (const xml_attribute attribute : first.attributes()) {
        const xml_attribute other = second.attribute(attribute.name());
        if (!other || !isSameText(attribute.value(), other.value()))
            return false;
    }
    // Children are compared pairwise in order. A counterpart left over at the end means that the
    // second element has more of them.
    xml_node counterpart = second.first_child();
    for (const xml_node child : first.children()) {
        if (!counterpart || !isSameNode(child, counterpart))
            return false;
        counterpart = counterpart.next_sibling();
    }
    return !counterpart;
}

void mergeAttributes(xml_node target, xml_node source, Attributes mode) {
    if (mode == Attributes::Ignore)
        return;
    for (const xml_attribute attribute : source.attributes()) {
        xml_attribute own = target.attribute(attribute.name());
        if (!own)
            target.append_copy(attribute);
        else if (mode == Attributes::Overwrite)
            own.set_value(attribute.value());
    }
}

// Merges a source into a target in place, calling itself for each pair of children that belong
// together. When the allowance runs out it just stops, which leaves the target half merged; the
// caller must then discard it.
class Merger {
public:
    Merger(Attributes mode, Allowance& allowance) : _mode(mode), _allowance(allowance) {}

    void merge(xml_node target, xml_node source) {
        // Paid before the work is done. The product covers mergeAttributes, which walks the
        // target's list for each source attribute.
        const std::size_t work = weight(source) + attributeCount(target) * attributeCount(source);
        // Equal elements must stop here: a child with attributes but no id would otherwise be
        // appended again, doubling it.
        if (!_allowance.spend(work) || isSameNode(target, source))
            return;
        mergeAttributes(target, source, _mode);
        for (const xml_node child : source.children())
            mergeChild(target, child);
    }

private:
    void mergeChild(xml_node target, xml_node child) {
        const char* id = child.attribute("id").value();
        const bool hasId = *id != '\0';
        // Attributes without an id give nothing to match by, so such a child is added even if the
        // target has one of the same name.
        if (!hasId && child.first_attribute()) {
            target.append_copy(child);
            return;
        }

        // A missing id also reads as the empty text, hence the separate test for its presence.
        const auto hasSameId = [id](xml_node other) {
            return other.attribute("id") && isSameText(other.attribute("id").value(), id);
        };
        // Text nodes have an empty name and no attributes, so they pair up here. Merging them
        // copies nothing, which is why the target's text stays.
        const auto hasSameName = [child](xml_node other) {
            return !other.attribute("id") && isSameText(other.name(), child.name());
        };
        // An id decides alone: the partner may have another element name, and keeps it.
        if (const xml_node partner = hasId ? find(target, hasSameId) : find(target, hasSameName))
            merge(partner, child);
        else if (hasId || !find(target, hasSameId))
            target.append_copy(child);
    }

    // Each candidate costs 1. Running out looks like finding nothing, and merged drops the result
    // afterwards.
    xml_node find(xml_node parent, const auto& isWanted) {
        for (const xml_node candidate : parent.children()) {
            if (!_allowance.spend(1))
                break;
            if (isWanted(candidate))
                return candidate;
        }
        return {};
    }

    Attributes _mode;
    Allowance& _allowance;
};

// With one element missing the other is copied; with both missing the result is no element.
Xml merged(const Xml& target, const Xml& source, Attributes mode, Allowance& allowance) {
    if (!target || !source)
        return target ? target.clone() : source.clone();
    // Pays for the clone. The outcome is not needed here, because isSpent is asked at the end.
    allowance.spend(weightOf(target));
    const Xml result = target.clone();
    // The names of the two roots are not compared; the target's stays.
    Merger(mode, allowance).merge(result.node(), source.node());
    return allowance.isSpent() ? Xml() : result;
}

Xml merged(const Xml& target, const Xml& source, Attributes mode) {
    Allowance allowance;
    return merged(target, source, mode, allowance);
}

// Resolves the attributes of one element, each at most once, whether the caller or another
// attribute's reference asks for it first.
class ReferenceResolver {
public:
    ReferenceResolver(xml_node element, Allowance& allowance) : _element(element), _allowance(allowance) {}

    /// False when the attribute leads into a cycle, or the allowance has run out.
    bool resolve(xml_attribute attribute) {
        // It counts as unresolvable while it is under way, which is what a cycle finds.
        const auto [entry, isNew] = _isResolvable.emplace(attribute, false);
        if (isNew)
            entry->second = substitute(attribute);
        return entry->second;
    }

private:
    // With b="1" and c="2", the text "{b}-{c}" becomes "1-{c}" and then "1-2". Each step is
    // written back before the next, so a later failure keeps the earlier replacements.
    bool substitute(xml_attribute attribute) {
        for (std::string text = attribute.value();; attribute.set_value(text.c_str())) {
            const auto opening = text.find('{');
            // Without an opening brace the search starts at npos and finds nothing, so one test
            // covers both braces.
            const auto closing = text.find('}', opening);
            if (closing == std::string::npos)
                return true;
            const xml_attribute referenced =
                _element.attribute(text.substr(opening + 1, closing - opening - 1).c_str());
            if (!referenced)
                return true;
            // The referenced attribute is resolved first, so its final text is inserted. Chains
            // such as a="{b}{b}", b="{c}{c}" double the text at each link, so the lengths are
            // charged too.
            if (!resolve(referenced) || !_allowance.spend(text.size() + std::strlen(referenced.value())))
                return false;
            text.replace(opening, closing - opening + 1, referenced.value());
        }
    }

    xml_node _element;
    Allowance& _allowance;
    // Must be a container whose entries stay in place, since resolve holds one while nested calls
    // insert others.
    std::map<xml_attribute, bool> _isResolvable;
};

} // namespace

bool isEqual(const Xml& first, const Xml& second) {
    return isSameNode(first.node(), second.node());
}

std::size_t weightOf(const Xml& xml) {
    return weight(xml.node());
}

Xml mergedXML(const Xml& targetXml, const Xml& sourceXml) {
    return merged(targetXml, sourceXml, Attributes::Overwrite);
}

Xml mergedXML(const Xml& targetXml, const Xml& sourceXml, Allowance& allowance) {
    return merged(targetXml, sourceXml, Attributes::Overwrite, allowance);
}

Xml includedXML(const Xml& targetXml, const Xml& sourceXml) {
    return merged(targetXml, sourceXml, Attributes::Add);
}

Xml appendedXML(const Xml& targetXml, const Xml& sourceXml) {
    return merged(targetXml, sourceXml, Attributes::Ignore);
}

// A missing source adds nothing; a missing target gives a full copy of the source, children
// included.
Xml mergedAttributes(const Xml& targetXml, const Xml& sourceXml, bool isOverwrite) {
    if (!targetXml)
        return sourceXml.clone();
    Xml result = targetXml.clone();
    mergeAttributes(result.node(), sourceXml.node(), isOverwrite ? Attributes::Overwrite : Attributes::Add);
    return result;
}

void resolveAttributesBinding(const Xml& sourceXml) {
    Allowance allowance;
    resolveAttributesBinding(sourceXml, allowance);
}

// One resolver serves the whole element, so results are reused between attributes. Child elements
// are not touched, and all copies of this Xml see the change.
void resolveAttributesBinding(const Xml& sourceXml, Allowance& allowance) {
    ReferenceResolver resolver(sourceXml.node(), allowance);
    for (const xml_attribute attribute : sourceXml.node().attributes())
        resolver.resolve(attribute);
}

// Goes in document order and sets each member before evaluating the next text, so the order of the
// attributes can matter.
void applyProperties(Object& target, const Xml& xml, bool isSoftMode) {
    for (const xml_attribute attribute : xml.node().attributes()) {
        const std::string_view text = attribute.value();
        if (!text.empty() && (!isSoftMode || target.hasMember(attribute.name())))
            target.setMember(attribute.name(), evaluate(text, Value::borrowed(target)));
    }
}

} // namespace brelvan::XMLUtil

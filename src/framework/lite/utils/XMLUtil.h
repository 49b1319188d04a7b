#pragma once

#include "framework/lite/utils/Allowance.h"
#include "framework/lite/utils/Xml.h"

/// Merges XML elements and turns their attributes into properties. A merge gives a new element: a copy of the one that
/// is present when the other is missing or equal, and none when the work goes beyond its allowance.
namespace brelvan::XMLUtil {

/// The same name, attributes in any order, and content.
bool isEqual(const Xml& first, const Xml& second);
/// What one pass over the element costs an Allowance.
std::size_t weightOf(const Xml& xml);

/// The source's attributes replace the target's. A child of the source merges into the target's child of the same id
/// or, when it has no attributes, of the same name; any other is appended. Where both hold text, the target's stays.
Xml mergedXML(const Xml& targetXml, const Xml& sourceXml);
Xml mergedXML(const Xml& targetXml, const Xml& sourceXml, Allowance& allowance);
/// The same, but the target's attributes win.
Xml includedXML(const Xml& targetXml, const Xml& sourceXml);
/// The same, but no attribute is taken from the source.
Xml appendedXML(const Xml& targetXml, const Xml& sourceXml);
/// The target with the source's attributes and none of its children.
Xml mergedAttributes(const Xml& targetXml, const Xml& sourceXml, bool isOverwrite = false);

/// Replaces each "{name}" by the text of that attribute, in place and from left to right. A reference that names no
/// attribute, or leads into a cycle, stays, and so does all that follows it.
void resolveAttributesBinding(const Xml& sourceXml);
void resolveAttributesBinding(const Xml& sourceXml, Allowance& allowance);

/// Sets a member for each attribute that is not empty, to what `evaluate` makes of its text. Soft mode skips the names
/// that the target lacks; without it a plain object gains them. A reference to the target itself does not own it.
void applyProperties(Object& target, const Xml& xml, bool isSoftMode = true);

} // namespace brelvan::XMLUtil

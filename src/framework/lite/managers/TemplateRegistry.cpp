/*
 * Keeps template elements under their ids and turns a component description that names one into
 * the merge of the two. Registration has to come before use, since a description whose id is
 * unknown is handed back as it is. Before a merge the template is searched for a way back to
 * itself, and that search draws on the same allowance as the merge.
 */
#include "framework/lite/managers/TemplateRegistry.h"

#include "framework/lite/utils/XMLUtil.h"
#include "framework/lite/utils/log/Logger.h"

#include <set>
#include <utility>

namespace brelvan {

namespace {

constexpr const char* TEMPLATE_ID = "templateId";
constexpr std::string_view TEMPLATES = "templates";

std::string quoted(const Xml& xml) {
    return "<xml>" + xml.toString() + "</xml>";
}

// The element's own id is not collected, only those of its descendants. Groups named `templates`
// are skipped, because they define templates and do not use them.
void collectUsedTemplates(const Xml& element, std::vector<std::string>& ids) {
    for (const Xml& child : element.elements()) {
        if (child.name() == TEMPLATES)
            continue;
        if (child.node().attribute(TEMPLATE_ID))
            ids.push_back(child.attribute(TEMPLATE_ID));
        collectUsedTemplates(child, ids);
    }
}

} // namespace

void TemplateRegistry::registerFrom(const Xml& description) {
    for (const Xml& group : description.elements(TEMPLATES)) {
        for (const Xml& element : group.elements()) {
            if (!element.node().attribute(TEMPLATE_ID))
                continue;
            const std::string id = element.attribute(TEMPLATE_ID);
            // For a new id the lookup inserts an empty element, which tests false, so the warning
            // needs an earlier registration.
            if (const Xml earlier = std::exchange(_templateByIdLookup[id], element)) {
                Logger::log_warning("WARNING! Template with templateId:", id,
                                    " is already registered and will overridden! prev:", quoted(earlier),
                                    " new:", quoted(element));
            }
        }
    }
}

Xml TemplateRegistry::find(std::string_view templateId) const {
    const auto found = _templateByIdLookup.find(templateId);
    return found == _templateByIdLookup.end() ? Xml() : found->second;
}

Xml TemplateRegistry::apply(const Xml& description, Allowance& allowance) const {
    const std::string id = description.attribute(TEMPLATE_ID);
    const Xml base = description.node().attribute(TEMPLATE_ID) ? find(id) : Xml();
    if (!base)
        return description;
    if (includesItself(id, allowance)) {
        Logger::log_error("ERROR! Template with templateId:", id, "includes itself!");
        return {};
    }
    return XMLUtil::mergedXML(base, description, allowance);
}

// Walks the used ids with a stack. With a using b and b using a, b is popped and expanded, then a
// is popped and matches.
bool TemplateRegistry::includesItself(const std::string& templateId, Allowance& allowance) const {
    std::vector<std::string> pending;
    std::set<std::string> seen;
    collectUsedTemplates(find(templateId), pending);
    while (!pending.empty()) {
        const std::string id = std::move(pending.back());
        pending.pop_back();
        if (id == templateId)
            return true;
        // An id is expanded once at most, so a loop between other templates also ends.
        if (seen.insert(id).second && allowance.spend(XMLUtil::weightOf(find(id))))
            collectUsedTemplates(find(id), pending);
    }
    return false;
}

} // namespace brelvan

#pragma once

#include "framework/lite/utils/Allowance.h"
#include "framework/lite/utils/Xml.h"

#include <map>

namespace brelvan {

/// The templates of component descriptions, by template id.
class TemplateRegistry {
public:
    /// Takes each element with a `templateId` from the description's `templates` children. A known id is replaced, with
    /// a warning.
    void registerFrom(const Xml& description);
    /// None for an unknown id.
    Xml find(std::string_view templateId) const;
    /// The description merged into its template, or as it is when it has none. A template that includes itself is
    /// logged and gives none.
    Xml apply(const Xml& description, Allowance& allowance) const;
    void clear() { _templateByIdLookup.clear(); }

private:
    bool includesItself(const std::string& templateId, Allowance& allowance) const;

    std::map<std::string, Xml, std::less<>> _templateByIdLookup;
};

} // namespace brelvan

#pragma once

#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace brelvan {

using XmlDocumentPtr = std::shared_ptr<const pugi::xml_document>;

/// Reads the web server's price list.
class DataUtil {
public:
    DataUtil() = delete;

    /// Turns "value_1=100&price_1=0.99&…" into the price document, which a reply may also be already:
    ///
    ///     <prices>
    ///       <price><price_id>1</price_id><price_value>100</price_value><price_price>0.99</price_price></price>
    ///     </prices>
    ///
    /// Null for a reply that is neither.
    static XmlDocumentPtr checkAndConvertChipPricesToXML(std::string_view data);
};

} // namespace brelvan

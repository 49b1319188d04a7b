/*
 * Brings a price reply into one XML shape, whether it arrives as a query-like text or as XML. The
 * text form is split into pairs and built up node by node; the XML form is parsed and accepted
 * only if it looks like a price list.
 */
#include "framework/utils/DataUtil.h"

#include "platform/core/Strings.h"

#include <pugixml.hpp>

namespace brelvan {

namespace {

// Gives an empty text when the separator is absent, so a malformed pair leaves an empty element.
std::string secondPiece(std::string_view text, std::string_view separator) {
    const auto pieces = split(text, separator);
    return pieces.size() > 1 ? pieces[1] : "";
}

void appendOffer(pugi::xml_node prices, std::string_view valuePair, std::string_view pricePair) {
    // For "value_1=100" the key is "value_1", whose piece after the underscore, "1", becomes the
    // id.
    const std::string_view key = valuePair.substr(0, valuePair.find('='));
    pugi::xml_node price = prices.append_child("price");
    price.append_child("price_id").text() = secondPiece(key, "_").c_str();
    price.append_child("price_value").text() = secondPiece(valuePair, "=").c_str();
    price.append_child("price_price").text() = secondPiece(pricePair, "=").c_str();
}

/// An error page may be well-formed too, and must not take the place of the prices.
bool isPriceList(pugi::xml_node root) {
    return std::string_view(root.name()) == "prices" || root.child("price");
}

} // namespace

XmlDocumentPtr DataUtil::checkAndConvertChipPricesToXML(std::string_view data) {
    auto document = std::make_shared<pugi::xml_document>();
    if (!contains(data, "value_1=")) {
        const bool isParsed = document->load_buffer(data.data(), data.size());
        return isParsed && isPriceList(document->document_element()) ? document : nullptr;
    }

    const pugi::xml_node prices = document->append_child("prices");
    const auto pairs = split(data, "&");
    // Relies on each value being followed directly by its price. A last value without a partner is
    // kept, with an empty price.
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        appendOffer(prices, pairs[i], i + 1 < pairs.size() ? pairs[i + 1] : "");
    return document;
}

} // namespace brelvan

/*
 * Checks how a reply with chip prices, written as pairs or as XML, becomes one XML document.
 */
#include "framework/utils/DataUtil.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace brelvan {
namespace {

std::string offersIn(std::string_view reply) {
    const auto document = DataUtil::checkAndConvertChipPricesToXML(reply);
    // Kept apart from an empty text, which a document without offers would give.
    if (!document)
        return "unusable";
    std::string offers;
    for (const pugi::xml_node price : document->child("prices").children("price")) {
        offers += std::string(price.child_value("price_id")) + ":" + price.child_value("price_value") + ":" +
                  price.child_value("price_price") + ";";
    }
    return offers;
}

TEST(DataUtil, ReadsPricesAsPairsOrAsXml) {
    // Pairs are taken two by two: the first gives the value and, from its name, the id; the second
    // gives the price whatever its name, as "any=4.99=x" gives 4.99. Well-formed XML without
    // `prices` is refused too.
    const std::pair<std::string, std::string> cases[] = {
        {"value_1=100&price_1=0.99&value_2=500&any=4.99=x", "1:100:0.99;2:500:4.99;"},
        {"value_1=100", "1:100:;"},
        {"value_1=<b>&price_1=</prices>&=&", "1:<b>:</prices>;::;"},
        {"<prices><price><price_id>3</price_id><price_value>7</price_value></price></prices>", "3:7:;"},
        {"<prices><price>", "unusable"},
        {"<html>Sorry</html>", "unusable"},
        {"Service unavailable", "unusable"},
        {"", "unusable"}};
    for (const auto& [reply, offers] : cases)
        EXPECT_EQ(offersIn(reply), offers) << reply;
}

} // namespace
} // namespace brelvan

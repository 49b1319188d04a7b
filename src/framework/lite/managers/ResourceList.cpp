/*
 * Turns the model and view elements of a resource list into entries whose addresses are already
 * joined to the root, charging an allowance for each element before its addresses are expanded.
 */
#include "framework/lite/managers/ResourceList.h"

#include "framework/lite/utils/Allowance.h"
#include "framework/lite/utils/log/Logger.h"

namespace brelvan {

namespace {

/// Leaves room for about a thousand addresses.
constexpr std::size_t ADDRESS_WEIGHT = 16 << 10;

// With the root "assets", "menu.xml,/spare.xml" becomes "assets/menu.xml" and "spare.xml".
std::vector<std::string> expanded(std::string_view urlText, std::string root) {
    if (urlText.empty())
        return {};
    if (!root.empty() && !root.ends_with('/'))
        root += '/';
    std::vector<std::string> urls = split(urlText, ",");
    for (std::string& url : urls)
        url = url.starts_with('/') ? url.substr(1) : root + url;
    return urls;
}

} // namespace

ResourceList::ResourceList(const Xml& xml) : rootUrl(xml.attribute("rootUrl")) {
    Allowance allowance;
    for (const Xml& element : xml.elements()) {
        if (element.name() != "model" && element.name() != "view")
            continue;
        const std::string urlText = element.attribute("url");
        const std::size_t addressCount = std::ranges::count(urlText, ',') + 1;
        // An address may carry a copy of the root, so the root's length is part of the price.
        // Entries accepted before the limit stay.
        if (!allowance.spend(addressCount * (ADDRESS_WEIGHT + rootUrl.size()))) {
            Logger::log_error("ERROR! The resource list has too many addresses.");
            return;
        }
        (element.name() == "model" ? models : views)
            .push_back({element.attribute("name"), urlText, expanded(urlText, rootUrl)});
    }
}

} // namespace brelvan

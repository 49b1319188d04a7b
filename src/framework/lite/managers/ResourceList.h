#pragma once

#include "framework/lite/utils/Xml.h"

namespace brelvan {

/// The external models and packages that a resource list declares:
///
///     <resources rootUrl="assets"> <model name="menu" url="menu.xml,/spare.xml"/> <view url="art.xml"/> </resources>
///
/// An address lies below the root unless it begins with a slash. A list of absurd size is logged and cut short.
struct ResourceList {
    struct Entry {
        std::string name;
        std::string urlText;
        /// Alternatives, to be tried in order.
        std::vector<std::string> urls;
    };

    explicit ResourceList(const Xml& xml);

    std::string rootUrl;
    std::vector<Entry> models;
    std::vector<Entry> views;
};

} // namespace brelvan

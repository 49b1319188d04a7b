#pragma once

#include "framework/utils/DataUtil.h"
#include "platform/core/Signal.h"

namespace brelvan {

/// Where the chip store gets its prices from.
class IBuyChipsModel {
public:
    virtual ~IBuyChipsModel() = default;

    /// The last usable reply as it came, read as XML; null before the first.
    virtual const XmlDocumentPtr& pricesXML() const = 0;
    /// After every usable reply, with the price document that DataUtil describes. It is never null.
    virtual Signal<XmlDocumentPtr>& pricesXMLChangeSignal() = 0;
    virtual void requestPrices() = 0;
};

} // namespace brelvan

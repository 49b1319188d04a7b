#pragma once

namespace brelvan {

class ProtocolModel;

/// Lets a web page that hosts the client open the chip store and the payment and lottery notices. A device has no such
/// page, and there nothing comes of it.
class JSCallbackHelper {
public:
    /// The callbacks outlive this object, but not the model.
    void initialize() const;

    ProtocolModel* protocolModel = nullptr;
};

} // namespace brelvan

#pragma once

#include <string>

namespace brelvan::sandbox {

/// A self-signed certificate and its private key, as PEM texts.
struct Certificate {
    std::string certificate;
    std::string privateKey;

    /// A new one, good for this IP address only. Throws `std::runtime_error` when it cannot be made.
    static Certificate makeFor(const std::string& address);
};

} // namespace brelvan::sandbox

#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"
#include "platform/device/Network.h"

namespace brelvan {

class DefinitionDomain;

/// Holds one asset package at a time: a clip file that carries its art inside it, and is data only. Each load first
/// unloads, and ends in `completeSignal` or `errorSignal`, never from inside the call.
class PackageLoader {
public:
    PackageLoader();

    void load(const std::string& url);
    void loadBytes(std::string_view bytes);
    /// Drops the package and silently abandons a load under way. Views already made from it live on.
    void unload();

    /// Empty until a package has loaded.
    const std::shared_ptr<DefinitionDomain>& domain() const { return _domain; }
    /// A download is counted when it has arrived whole; until then both are 0.
    int bytesLoaded() const { return _byteCount; }
    int bytesTotal() const { return _byteCount; }

    Signal<> completeSignal;
    /// A description of the failure.
    Signal<std::string> errorSignal;

private:
    void read(const std::string& bytes);

    std::shared_ptr<DefinitionDomain> _domain;
    int _byteCount = 0;
    std::unique_ptr<HttpCall> _call;
    std::string _givenBytes;
    Timer _readTimer{0, Timer::ONCE};
    Subscriptions _subscriptions;
};

} // namespace brelvan

#pragma once

#include "framework/lite/net/AddressListLoader.h"
#include "framework/lite/net/PackageLoader.h"

namespace brelvan {

/// Loads one asset package from an address, a list of addresses or bytes. A new load silently replaces a running one
/// and unloads the earlier package. Its own listeners may free it.
class ViewLoader : public AddressListLoader {
public:
    /// Both are null before `initialize` and after `destroy`.
    PackageLoader* loader() const { return _loader.get(); }
    std::shared_ptr<DefinitionDomain> applicationDomain() const { return _loader ? _loader->domain() : nullptr; }

    int bytesLoaded() const { return _loader ? _loader->bytesLoaded() : 0; }
    int bytesTotal() const { return _loader ? _loader->bytesTotal() : 0; }
    double bytesRatio() const { return bytesTotal() == 0 ? 0 : static_cast<double>(bytesLoaded()) / bytesTotal(); }

    /// Every load that is not replaced ends in one of the first two, and then in `readySignal`.
    Signal<ViewLoader&>& completeSignal() { return _completeSignal; }
    Signal<ViewLoader&>& failSignal() { return _failSignal; }
    Signal<ViewLoader&>& readySignal() { return _readySignal; }

    /// Every way of loading calls it first.
    void initialize();
    void destroy();
    void unload();

    /// Loads `url`, which a given address replaces; without either it tries `urlList`.
    void load(std::string_view address = {});
    /// Tries `urlList`, which a given list replaces; without either nothing happens.
    void loadByList(std::optional<std::vector<std::string>> addresses = std::nullopt);
    /// Nothing happens without a block; an empty one is a broken package.
    void loadBytes(std::optional<std::string_view> bytes);

protected:
    std::string urlText() const override { return url.empty() ? "-" : url; }
    std::string withCacheParameter(const std::string& address) const override;
    void open(const std::string& address) override;
    void reportFailure(const std::string& description, bool hasAnotherTry) override;
    void announceEnd(bool isSuccess) override;

private:
    void start(Source source);
    void loader_completeSignalHandler();
    std::string label() const;

    std::unique_ptr<PackageLoader> _loader;
    Signal<ViewLoader&> _completeSignal;
    Signal<ViewLoader&> _failSignal;
    Signal<ViewLoader&> _readySignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan

#include "framework/lite/net/ViewLoader.h"

#include "framework/lite/utils/URLUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/device/Device.h"

namespace brelvan {

void ViewLoader::initialize() {
    if (_loader)
        return;
    _loader = std::make_unique<PackageLoader>();
    _subscriptions.add(_loader->completeSignal, this, &ViewLoader::loader_completeSignalHandler);
    _subscriptions.add(_loader->errorSignal, [this](const std::string& description) { failTry(description); });
}

void ViewLoader::destroy() {
    unload();
    _subscriptions.clear();
    _loader.reset();
}

void ViewLoader::unload() {
    if (_loader)
        _loader->unload();
    forgetLoad();
}

void ViewLoader::load(std::string_view address) {
    if (!address.empty())
        url = address;
    if (url.empty())
        loadByList();
    else
        start(Source::Url);
}

void ViewLoader::loadByList(std::optional<std::vector<std::string>> addresses) {
    if (addresses)
        urlList = std::move(addresses);
    if (urlList)
        start(Source::UrlList);
}

void ViewLoader::loadBytes(std::optional<std::string_view> bytes) {
    if (!bytes)
        return;
    start(Source::Elsewhere);
    _loader->loadBytes(*bytes);
}

std::string ViewLoader::withCacheParameter(const std::string& address) const {
    return URLUtil::appendParam(address, "preventCacheParammm", device().clock.sinceEpoch());
}

void ViewLoader::open(const std::string& address) {
    if (address.empty()) {
        failTry("(on load() called) There is no address.");
        return;
    }
    Logger::log(Logger::FLOW, (isListMode() ? "{ViewLoader} Load (try) " : "{ViewLoader} Load ") + label() + ".");
    _loader->load(address);
}

void ViewLoader::reportFailure(const std::string& description, bool hasAnotherTry) {
    const char* opening = hasAnotherTry ? "\tERROR! {ViewLoader} Loading (try) " : "ERROR! {ViewLoader} Loading ";
    Logger::log_error(opening + label() + " failed! error/event:" + description);
}

void ViewLoader::announceEnd(bool isSuccess) {
    const auto life = lifetime();
    (isSuccess ? _completeSignal : _failSignal).dispatch(*this);
    if (!life.expired())
        _readySignal.dispatch(*this);
}

void ViewLoader::start(Source source) {
    initialize();
    unload();
    beginLoad(source);
}

void ViewLoader::loader_completeSignalHandler() {
    Logger::log(Logger::FLOW, "  {ViewLoader} Complete loading " + label() + ".");
    completeTry();
}

std::string ViewLoader::label() const {
    const std::string address = requestURL();
    return address.empty() ? "bytes" : "requestURL:" + address;
}

} // namespace brelvan

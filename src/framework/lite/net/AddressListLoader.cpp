/*
 * Runs the tries of one load. `beginLoad` opens the first address, and the subclass answers
 * through `completeTry` or `failTry`, which moves on along the list or ends the load.
 */
#include "framework/lite/net/AddressListLoader.h"

#include "framework/lite/utils/TextForm.h"
#include "framework/lite/utils/reflection/ClassName.h"

namespace brelvan {

std::string AddressListLoader::toString() const {
    return "[" + getClassName(*this) + " requestURL:" + requestURL() + " " +
           (urlList ? "urlList:" + textForm(urlList) : "url:" + urlText()) + " ready:" + textForm(isReady()) + "]";
}

void AddressListLoader::beginLoad(Source source) {
    _urlIndex = source == Source::UrlList ? std::optional<std::size_t>(0) : std::nullopt;
    // Set before `open`, which may fail at once and end the load from inside this call.
    _state = State::Loading;
    if (source != Source::Elsewhere)
        open(requestURL());
}

void AddressListLoader::forgetLoad() {
    _urlIndex.reset();
    _state = State::Idle;
}

void AddressListLoader::completeTry() {
    _state = State::Ended;
    announceEnd(true);
}

void AddressListLoader::failTry(const std::string& description) {
    // With three addresses, index 1 gives 2 < 3 and another try; index 2 gives 3 < 3, and the load
    // ends.
    const bool hasAnotherTry = _urlIndex && urlList && *_urlIndex + 1 < urlList->size();
    // Reported before the index moves, so `requestURL` still names the failed address.
    reportFailure(description, hasAnotherTry);
    if (hasAnotherTry) {
        ++*_urlIndex;
        open(requestURL());
    } else {
        _state = State::Ended;
        announceEnd(false);
    }
}

std::string AddressListLoader::requestURL() const {
    std::string address = url;
    if (_urlIndex)
        address = urlList && *_urlIndex < urlList->size() ? (*urlList)[*_urlIndex] : "";
    return isPreventCaching ? withCacheParameter(address) : address;
}

} // namespace brelvan

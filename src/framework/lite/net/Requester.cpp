/*
 * Sends one HTTP request at a time and reports its outcome. The public calls choose a source and
 * meet in `start`, which drops the old request and lets the base call `open` for one address after
 * another. The reply comes back through `receive`, which ends the try, and `announceEnd` signals
 * once the load is over.
 */
#include "framework/lite/net/Requester.h"

#include "framework/lite/utils/StringUtil.h"
#include "framework/lite/utils/URLUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/device/Device.h"

#include <pugixml.hpp>

namespace brelvan {

namespace {

// Cuts the reply to 150 * 4 = 600 bytes before counting characters. A UTF-8 character takes at
// most four bytes, so 150 characters always fit, and a huge reply is not broken up whole.
std::string excerptOf(std::string_view reply) {
    constexpr int CHARACTERS = 150;
    constexpr std::size_t MAX_BYTES_PER_CHARACTER = 4;
    const auto pieces = StringUtil::breakString(reply.substr(0, CHARACTERS * MAX_BYTES_PER_CHARACTER), CHARACTERS);
    return pieces.empty() ? "" : pieces.front();
}

} // namespace

pugi::xml_document Requester::dataReceivedXML() const {
    pugi::xml_document document;
    // Fragment parsing accepts text without a root element. A failed parse can leave a partial
    // tree behind, which the reset removes.
    if (_dataReceived && !document.load_buffer(_dataReceived->data(), _dataReceived->size(),
                                               pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
        document.reset();
    return document;
}

void Requester::request(std::string_view address) {
    if (!address.empty())
        url = address;
    if (url.empty())
        requestByList();
    else
        start(Source::Url);
}

void Requester::requestByList(std::optional<std::vector<std::string>> addresses) {
    // An empty list still counts as a list: its load starts and, without cache prevention, fails
    // at once for lack of an address.
    if (addresses)
        urlList = std::move(addresses);
    if (urlList)
        start(Source::UrlList);
}

void Requester::send(Variables data, bool isPost, bool useUrlList) {
    // Returns before `start`, so a running request goes on and no signal follows.
    if (useUrlList ? !urlList : url.empty())
        return;
    start(useUrlList ? Source::UrlList : Source::Url,
          {.method = isPost ? HttpRequest::Method::Post : HttpRequest::Method::Get, .variables = std::move(data)});
}

void Requester::unload() {
    _call.reset();
    _request = {};
    forgetLoad();
}

std::string Requester::withCacheParameter(const std::string& address) const {
    return URLUtil::preventCache(address);
}

void Requester::open(const std::string& address) {
    if (isLog)
        Logger::log(Logger::FLOW,
                    (isListMode() ? "{Requester} Load (try) requestURL:" : "{Requester} Load requestURL:") + address);
    if (address.empty()) {
        failTry("(on load() called) There is no address.");
        // A listener of the failure may have freed the requester, so nothing may touch it from
        // here on.
        return;
    }
    // `_request` is kept between tries, so the method and variables given to `send` go to every
    // address tried.
    _request.url = address;
    _call = device().network.load(_request, [this](const HttpReply& reply) { receive(reply); });
}

void Requester::reportFailure(const std::string& description, bool hasAnotherTry) {
    if (isLog) {
        const std::string opening = hasAnotherTry ? "\tERROR! {Requester} Failed (try) " : "ERROR! {Requester} Failed ";
        Logger::log_error(opening + label() + " request! error/event" + description);
    }
    _dataReceived.reset();
}

void Requester::announceEnd(bool isSuccess) {
    // Taken before the first signal, because a listener may free the requester. From then on
    // members may be read only while this has not expired.
    const auto life = lifetime();
    (isSuccess ? _completeSignal : _failSignal).dispatch(*this);
    if (!life.expired())
        _readySignal.dispatch(*this);
    // A request that a listener has just started must not be destroyed in place of the one that ended.
    if (!life.expired() && isDestroyAfterRequest && !isLoading())
        destroy();
}

void Requester::start(Source source, HttpRequest request) {
    // Has to come first, since it also clears `_request` and the list position.
    unload();
    _request = std::move(request);
    beginLoad(source);
}

void Requester::receive(const HttpReply& reply) {
    if (!reply.isOk) {
        failTry(reply.error);
        return;
    }
    if (isLog) {
        Logger::log(Logger::FLOW, "{Requester} Complete request " + label());
        Logger::log_data(" ", excerptOf(reply.body));
    }
    // Stored before the try completes, so listeners find the reply in place.
    _dataReceived = reply.body;
    completeTry();
}

std::string Requester::label() const {
    if (!id.empty())
        return "(id:" + id + ")";
    const std::string address = requestURL();
    return address.empty() ? "" : "requestURL:" + address;
}

} // namespace brelvan

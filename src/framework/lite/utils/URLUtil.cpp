/*
 * Handles addresses as plain text, by searching for '?' and '/' alone. preventCache is appendParam
 * with the clock's present reading as the value.
 */
#include "framework/lite/utils/URLUtil.h"

#include "platform/device/Clock.h"
#include "platform/device/Device.h"

namespace brelvan::URLUtil {

std::string appendParam(std::string_view url, std::string_view paramName, const Value& paramValue) {
    std::string result(url);
    if (url.empty() || paramName.empty())
        return result;

    // "a" gets a '?', "a?x=1" an '&', and "a?" neither, because its '?' comes last.
    const auto query = url.find('?');
    if (query == std::string_view::npos)
        result += '?';
    else if (query + 1 < url.size())
        result += '&';
    result += paramName;

    // Absent values are caught first, as their toString would add "null" or "undefined".
    const std::string valueText = paramValue.isAbsent() ? "" : paramValue.toString();
    return valueText.empty() ? result : result + '=' + valueText;
}

std::string preventCache(std::string_view url) {
    return appendParam(url, "preventCacheUniqueParammm", device().clock.now());
}

std::string getFileName(std::string_view url) {
    const auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

} // namespace brelvan::URLUtil

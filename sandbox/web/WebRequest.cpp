/*
 * Breaks a web request into a decoded path and a map of variables. The constructor cuts scheme and
 * host from an absolute target, then hands the query and the form in turn to readVariables. The
 * form comes last, so its value replaces that of a query variable with the same name.
 */
#include "sandbox/web/WebRequest.h"

#include "sandbox/Text.h"

#include <algorithm>
#include <charconv>

namespace brelvan::sandbox {

namespace {

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie inside the view and be hexadecimal, or the percent sign stays:
        // "%2G" passes unchanged, while "%2B" becomes a plus that is not turned into a blank.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace

WebRequest::WebRequest(std::string_view target, std::string_view formBody) {
    if (target.starts_with("http")) {
        const std::size_t host = target.find("//") + 2;
        target.remove_prefix(std::min(target.find('/', host), target.size()));
    }
    const std::size_t query = target.find('?');
    _path = percentDecoded(target.substr(0, query));
    if (query != std::string_view::npos)
        readVariables(target.substr(query + 1));
    readVariables(formBody);
}

std::string WebRequest::variable(const std::string& name) const {
    const auto found = _variables.find(name);
    return found == _variables.end() ? "" : found->second;
}

void WebRequest::readVariables(std::string_view text) {
    for (const std::string& pair : split(text, "&")) {
        // Splitting comes before decoding, so an encoded "&" or "=" stays part of its name or
        // value. A pair without "=" is skipped.
        if (const std::size_t equals = pair.find('='); equals != std::string::npos)
            _variables[percentDecoded(pair.substr(0, equals))] = percentDecoded(pair.substr(equals + 1));
    }
}

} // namespace brelvan::sandbox

#pragma once

#include <string>
#include <string_view>

namespace brelvan {

/// A command for the server, built field by field, together with the form of it that is safe to log.
class RequestMessage {
public:
    explicit RequestMessage(std::string_view code);

    RequestMessage& add(std::string_view field);
    RequestMessage& add(int number);
    RequestMessage& addFlag(bool flag);
    /// For what a user typed: the delimiters in it are escaped.
    RequestMessage& addFreeText(std::string_view text);
    /// The log shows a mask in its place.
    RequestMessage& addPassword(std::string_view password);
    RequestMessage& addFreeTextPassword(std::string_view password);

    /// The code and its delimiter.
    std::string_view head() const;
    const std::string& text() const { return _text; }
    const std::string& logText() const { return _logText; }

private:
    RequestMessage& append(std::string_view field, std::string_view loggedField);

    std::string _text;
    std::string _logText;
};

} // namespace brelvan

/*
 * Builds a command as a row of fields that each end in the delimiter, and keeps two texts of it:
 * one to send and one for the log. All the adders end in append(), which writes to both, so the
 * two hold the same fields in the same order and differ only where a password is masked.
 */
#include "framework/net/protocol/RequestMessage.h"

#include "framework/net/protocol/CommandParserUtil.h"

namespace brelvan {

namespace {
constexpr std::string_view DELIMITER = CommandParserUtil::COMMAND_DELIM;
constexpr std::string_view PASSWORD_MASK = "***";
} // namespace

RequestMessage::RequestMessage(std::string_view code) {
    add(code);
}

RequestMessage& RequestMessage::add(std::string_view field) {
    return append(field, field);
}

RequestMessage& RequestMessage::add(int number) {
    return add(std::to_string(number));
}

RequestMessage& RequestMessage::addFlag(bool flag) {
    return add(flag ? "1" : "0");
}

RequestMessage& RequestMessage::addFreeText(std::string_view text) {
    return add(CommandParserUtil::escapeText(text));
}

RequestMessage& RequestMessage::addPassword(std::string_view password) {
    return append(password, PASSWORD_MASK);
}

RequestMessage& RequestMessage::addFreeTextPassword(std::string_view password) {
    return addPassword(CommandParserUtil::escapeText(password));
}

// The constructor has already added the code, so there is a delimiter to find. The view points
// into _text and must not be used after another field is added.
std::string_view RequestMessage::head() const {
    return std::string_view(_text).substr(0, _text.find(DELIMITER) + DELIMITER.size());
}

RequestMessage& RequestMessage::append(std::string_view field, std::string_view loggedField) {
    _text.append(field).append(DELIMITER);
    _logText.append(loggedField).append(DELIMITER);
    return *this;
}

} // namespace brelvan

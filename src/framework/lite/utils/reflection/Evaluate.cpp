/*
 * Turns the text of an attribute into a typed value. Braces are looked for first and choose
 * between a list, a class and a path; text without them is compared with the fixed words, then
 * tried as a number, and kept as text if that fails.
 */
#include "framework/lite/utils/reflection/Evaluate.h"

#include "framework/lite/utils/StringUtil.h"
#include "framework/lite/utils/reflection/EvalPath.h"
#include "framework/lite/utils/reflection/GetClass.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <cctype>
#include <cmath>

namespace brelvan {

namespace {

constexpr std::string_view SCOPE = "::";

bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) != 0 || character == '_';
}

// The parts are evaluated without a target, so a bare name among them stays text and is not
// followed as a path.
Value evaluateList(std::string_view expression) {
    Value::List parts;
    for (const std::string& part : split(expression, ","))
        parts.push_back(evaluate(part));
    return parts;
}

Value evaluateClass(std::string_view expression) {
    // The caller has already found a separator. In "p::A.B" it is at 1, the name ends at 4, and
    // ".B" is left as the path. For "::A" it is at 0 and is dropped, leaving the bare name.
    const std::size_t packageEnd = expression.rfind(SCOPE);
    std::size_t nameEnd = packageEnd + SCOPE.size();
    while (nameEnd < expression.size() && isNameCharacter(expression[nameEnd]))
        ++nameEnd;

    const auto found = getClass(expression.substr(0, nameEnd).substr(packageEnd == 0 ? SCOPE.size() : 0));
    const std::string_view rest = expression.substr(nameEnd);
    return found ? evalPath(Value(found), rest.starts_with('.') ? rest.substr(1) : rest) : Value();
}

} // namespace

Value evaluate(std::string_view value, const Value& target) {
    if (const auto expression = StringUtil::getStringBetween(value, "{", "}")) {
        if (contains(*expression, ","))
            return evaluateList(*expression);
        return contains(*expression, SCOPE) ? evaluateClass(*expression) : evalPath(target, *expression);
    }
    if (value.empty() || value == "null")
        return nullptr;
    if (value == "undefined")
        return {};
    if (value == "true" || value == "false")
        return value == "true";
    const double number = toNumber(value);
    return std::isnan(number) ? Value(value) : Value(number);
}

} // namespace brelvan

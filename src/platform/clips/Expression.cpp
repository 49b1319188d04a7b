/*
 * Replaces each expression in braces within a text by its value. An Evaluator walks the expression
 * once by recursive descent, from choice through comparison, sum and product down to operand, and
 * computes as it reads, without building a tree. The methods share the unread remainder in _rest,
 * which each successful take shortens. Names are resolved through the caller's lookup, and any
 * mistake ends the whole substitution with an ExpressionError.
 */
#include "platform/clips/Expression.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace brelvan {

namespace {

constexpr int MAX_DEPTH = 100;
constexpr std::size_t MAX_TEXT_SIZE = 1 << 16;

/// Evaluates while it parses. Every value is a text, and arithmetic reads its operands as numbers.
class Evaluator {
public:
    Evaluator(std::string_view source, const NameLookup& lookup) : _source(source), _rest(source), _lookup(lookup) {}

    std::string run() {
        std::string value = choice();
        skipBlanks();
        // What the grammar could not use is an error; otherwise "1 2" would quietly become 1.
        if (!_rest.empty())
            fail("unexpected \"" + std::string(_rest) + "\"");
        return value;
    }

private:
    std::string choice() {
        // Brackets, branches and function arguments all come back through here, so this one count
        // limits the recursion. A throw leaves it raised, which does no harm because the Evaluator
        // is then discarded.
        if (++_depth > MAX_DEPTH)
            fail("too deep");
        std::string value = comparison();
        if (take("?")) {
            // Both branches are evaluated, as that is the only way to read past them. An undefined
            // name therefore fails even in the branch that is not chosen.
            const std::string whenTrue = choice();
            expect(":");
            const std::string whenFalse = choice();
            value = isTrue(value) ? whenTrue : whenFalse;
        }
        --_depth;
        return value;
    }

    std::string comparison() {
        std::string left = sum();
        const auto truth = [](bool isSo) { return isSo ? "1" : "0"; };
        // Equality compares the texts, so it works for words too, while the ordering operators
        // need numbers on both sides.
        if (take("=="))
            return truth(left == sum());
        if (take("!="))
            return truth(left != sum());
        // The longer operators must be tried before "<" and ">", which would otherwise match and
        // leave a "=" that no operand can begin with.
        if (take("<="))
            return truth(number(left) <= number(sum()));
        if (take(">="))
            return truth(number(left) >= number(sum()));
        if (take("<"))
            return truth(number(left) < number(sum()));
        if (take(">"))
            return truth(number(left) > number(sum()));
        return left;
    }

    // The loop makes operators of equal rank work from left to right: 10 - 4 - 3 is (10 - 4) - 3 =
    // 3.
    std::string sum() {
        std::string value = product();
        while (true) {
            if (take("+"))
                value = text(number(value) + number(product()));
            else if (take("-"))
                value = text(number(value) - number(product()));
            else
                return value;
        }
    }

    std::string product() {
        std::string value = signedOperand();
        while (true) {
            if (take("*"))
                value = text(number(value) * number(signedOperand()));
            else if (take("/"))
                value = text(number(value) / number(signedOperand()));
            else if (take("%"))
                value = text(std::fmod(number(value), number(signedOperand())));
            else
                return value;
        }
    }

    // Only one minus is accepted before an operand: "2 * -3" is read, "--3" is not.
    std::string signedOperand() { return take("-") ? text(-number(operand())) : operand(); }

    std::string operand() {
        if (take("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            // Blanks inside the quotes are kept. There is no escape, so a quoted text cannot
            // contain a single quote.
            std::string value = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return value;
        }

        // The failed takes above have already skipped the blanks, so the word starts here. A dot
        // is part of a word, which lets "0.5" and a name such as "a.b" be read alike.
        const std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty())
            fail("a value is missing");
        // Whatever does not begin with a letter must be a number, so a name beginning with "_" or
        // a digit can never be looked up.
        if (!std::isalpha(static_cast<unsigned char>(word.front())))
            return text(number(word));
        if (take("("))
            return text(call(word));
        if (const std::string* value = _lookup(word))
            return *value;
        fail("\"" + word + "\" is not defined");
    }

    double call(const std::string& function) {
        const double first = number(choice());
        if (function == "min" || function == "max") {
            expect(",");
            const double second = number(choice());
            expect(")");
            return function == "min" ? std::min(first, second) : std::max(first, second);
        }
        expect(")");
        constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
        if (function == "sin")
            return std::sin(first * RADIANS_PER_DEGREE);
        if (function == "cos")
            return std::cos(first * RADIANS_PER_DEGREE);
        if (function == "floor")
            return std::floor(first);
        if (function == "round")
            return std::round(first);
        if (function == "abs")
            return std::abs(first);
        fail("there is no function \"" + function + "\"");
    }

    double number(const std::string& value) const {
        const double read = toNumber(value);
        if (!std::isfinite(read))
            fail("\"" + value + "\" is not a number");
        return read;
    }

    /// Rounded finer than any pixel, so that the sine of 180 degrees is 0 and no exponent is written.
    static std::string text(double value) {
        // A third is rounded to 0.333333, and the next operation works on that rounded value.
        constexpr double PRECISION = 1e6;
        return numberText(std::round(value * PRECISION) / PRECISION);
    }

    template <typename Predicate>
    std::string takeWhile(Predicate belongs) {
        std::string taken(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), belongs));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks() {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (!_rest.starts_with(token))
            return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void expect(const std::string& token) {
        if (!take(token))
            fail("\"" + token + "\" is missing");
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw ExpressionError("in {" + std::string(_source) + "}: " + problem);
    }

    std::string_view _source;
    std::string_view _rest;
    const NameLookup& _lookup;
    int _depth = 0;
};

} // namespace

std::string substituted(std::string_view text, const NameLookup& lookup) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first "}" closes the expression, even within quotes.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw ExpressionError("\"}\" is missing");
        result += text.substr(0, open);
        // The value goes straight into the result and is not searched again, so braces in it stay
        // as they are.
        result += Evaluator(text.substr(open + 1, close - open - 1), lookup).run();
        if (result.size() > MAX_TEXT_SIZE)
            throw ExpressionError("the value is too long");
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool isTrue(std::string_view value) {
    // The test is on the text, not on its number: "0.0" counts as true.
    return !value.empty() && value != "0" && value != "false";
}

} // namespace brelvan

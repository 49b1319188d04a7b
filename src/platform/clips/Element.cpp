/*
 * Turns an XML node into an Element whose attribute values have their expressions worked out, and
 * then hands those values out one at a time. The constructor expands the attributes against the
 * scope. The typed readers all rest on take, which removes what it returns, so finish can report
 * what nobody asked for. Going down to children carries the scope along, while let, param and
 * repeat are used up on the way and do not appear in the result. Each step reports its work to the
 * shared ClipFiles.
 */
#include "platform/clips/Element.h"

#include "platform/clips/Expression.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

constexpr int MAX_DEPTH = 48;
constexpr std::size_t MAX_NAMES = 500;
constexpr std::size_t WORK_PER_STEP = 64;
/// No honest length, angle or count is larger, and all that is smaller fits an int.
constexpr double MAX_NUMBER = 1e6;

} // namespace

Element::Element(ClipFiles& files, pugi::xml_node node, Scope scope, int depth)
    : _files(&files), _node(node), _scope(std::move(scope)), _depth(depth) {
    // The depth grows by one with each enter, so a definition that leads back to itself fails at
    // depth 49 instead of recursing without end.
    if (depth > MAX_DEPTH)
        fail("nested too deeply, or inside itself");
    if (_scope.size() > MAX_NAMES)
        fail("too many names");
    files.spend(node, WORK_PER_STEP);
    for (const pugi::xml_attribute attribute : node.attributes())
        _attributes.emplace_back(attribute.name(), expanded(attribute.value(), _scope, node));
}

std::string Element::expanded(std::string_view text, const Scope& scope, pugi::xml_node node) const {
    // The extra 1 makes even an empty text cost something.
    _files->spend(node, text.size() + 1);
    if (!contains(text, "{"))
        return std::string(text);
    try {
        return substituted(text, [&](std::string_view name) {
            const std::string* value = scope.find(name);
            // A name in the scope hides a colour of the same name.
            value = value ? value : _files->color(name);
            _files->spend(node, value ? value->size() : 0);
            return value;
        });
    } catch (const ExpressionError& error) {
        _files->fail(node, error.what());
    }
}

std::optional<std::string> Element::take(std::string_view name) {
    const auto found = std::ranges::find(_attributes, name, &Attributes::value_type::first);
    if (found == _attributes.end())
        return std::nullopt;
    std::string value = std::move(found->second);
    _attributes.erase(found);
    return value;
}

std::string Element::text(std::string_view name, std::string_view fallback) {
    return take(name).value_or(std::string(fallback));
}

std::string Element::required(std::string_view name) {
    auto value = take(name);
    if (!value)
        fail("<" + std::string(kind()) + "> needs " + std::string(name));
    return std::move(*value);
}

std::optional<double> Element::optionalNumber(std::string_view name) {
    const auto value = take(name);
    if (!value)
        return std::nullopt;
    const double read = toNumber(*value);
    // The comparison is negated so that NaN, for which it is false, is refused along with numbers
    // that are too large.
    if (!(std::abs(read) <= MAX_NUMBER))
        fail(std::string(name) + " cannot be \"" + *value + "\"");
    return read;
}

double Element::number(std::string_view name, double fallback) {
    return optionalNumber(name).value_or(fallback);
}

bool Element::flag(std::string_view name, bool fallback) {
    const auto value = take(name);
    return value ? isTrue(*value) : fallback;
}

// Gives no colours for an empty value and two at most. A named colour may itself stand for two, so
// its text is split again; a name for two colours followed by a third is refused.
std::vector<Color> Element::colors(const std::string& value) const {
    std::vector<Color> found;
    for (const std::string& word : words(value)) {
        const std::string* named = _files->color(word);
        for (const std::string& literal : words(named ? *named : word)) {
            const auto color = literal == "none" ? Color() : Color::parse(literal);
            if (!color || found.size() == 2)
                fail("\"" + value + "\" is not a colour");
            found.push_back(*color);
        }
    }
    return found;
}

Color Element::color(std::string_view name, Color fallback) {
    const auto found = colors(text(name));
    if (found.size() > 1)
        fail(std::string(name) + " takes a single colour");
    return found.empty() ? fallback : found.front();
}

std::pair<Color, Color> Element::fill(std::string_view name) {
    const auto found = colors(text(name));
    // With one colour, front and back are the same entry, which gives a plain fill.
    return found.empty() ? std::pair<Color, Color>() : std::pair(found.front(), found.back());
}

void Element::finish() const {
    if (!_attributes.empty())
        fail("<" + std::string(kind()) + "> has no attribute \"" + _attributes.front().first + "\"");
}

std::vector<Element> Element::children() const {
    std::vector<Element> found;
    collectChildren(_scope, found);
    return found;
}

std::string Element::content() const {
    return expanded(_node.text().get(), _scope, _node);
}

Element Element::enter(pugi::xml_node definition, Scope scope) const {
    return {*_files, definition, std::move(scope), _depth + 1};
}

// The scope is a copy that grows from sibling to sibling: a let is seen by the elements after it,
// not by those before it or by the parent.
void Element::collectChildren(Scope scope, std::vector<Element>& found) const {
    for (const pugi::xml_node node : _node.children()) {
        _files->spend(node, WORK_PER_STEP);
        if (node.type() != pugi::node_element)
            continue;
        // The condition is tested before the Element is built, so the other attributes of an
        // element that is left out are never expanded and cannot fail.
        if (const auto condition = node.attribute("if"); condition && !isTrue(expanded(condition.value(), scope, node)))
            continue;

        Element child = enter(node, scope);
        child.take("if");
        if (child.kind() == "let") {
            scope = scope.with(child.required("name"), child.required("value"));
            child.finish();
        } else if (child.kind() == "param") {
            // Whoever placed the clip has already put the values it gives into the scope.
            const std::string name = child.required("name");
            if (!scope.find(name))
                scope = scope.with(name, child.text("default"));
        } else if (child.kind() == "repeat") {
            // The children of a repeat join the same list as its siblings, once for each round.
            // Names they define end with their round.
            for (const Scope& round : child.repetitions())
                child.collectChildren(round, found);
        } else {
            found.push_back(std::move(child));
        }
    }
}

// Makes one scope per round, either by counting or from rows of values. With from 2 and to 4 there
// are 4 - 2 + 1 = 3 rounds, in which the index is 2, 3 and 4.
std::vector<Scope> Element::repetitions() {
    const std::string index = text("index");
    const int from = toInt(number("from"));
    const std::vector<std::string> variables = words(text("vars"));
    std::vector<std::string> rows = split(text("in"), ";");
    std::erase_if(rows, [](const std::string& row) { return trimmed(row).empty(); });
    // Without "to" the count is (from - 1) - from + 1 = 0. When "vars" is given, "to" is not
    // taken, and finish then reports it as unknown.
    const int count = variables.empty() ? toInt(number("to", from - 1)) - from + 1 : static_cast<int>(rows.size());
    finish();

    std::vector<Scope> rounds;
    for (int round = 0; round < count; ++round) {
        _files->spend(_node, WORK_PER_STEP * (variables.size() + 1));
        Scope scope = _scope.with(index, std::to_string(from + round));
        if (!variables.empty()) {
            const std::vector<std::string> fields = words(rows[round]);
            if (fields.size() < variables.size() || variables.size() > MAX_NAMES)
                fail("the row \"" + std::string(trimmed(rows[round])) + "\" is too short");
            const auto last = static_cast<std::ptrdiff_t>(variables.size()) - 1;
            for (std::ptrdiff_t field = 0; field < last; ++field)
                scope = scope.with(variables[field], fields[field]);
            // The last variable takes all the remaining words: for the variables x and label, a
            // row of the words 10, Red and fish gives x = 10 and label = "Red fish".
            scope = scope.with(variables.back(), join({fields.begin() + last, fields.end()}, " "));
        }
        rounds.push_back(std::move(scope));
    }
    return rounds;
}

} // namespace brelvan

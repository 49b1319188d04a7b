#pragma once

#include "platform/clips/ClipFiles.h"
#include "platform/clips/Scope.h"
#include "platform/core/Color.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace brelvan {

/// An element of a clip file or drawing, with its expressions worked out. Reading an attribute takes it, so that what
/// is left at the end is known to be either a parameter or a mistake. Every failure is a ClipError.
class Element {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    Element(ClipFiles& files, pugi::xml_node node, Scope scope, int depth = 0);

    std::string_view kind() const { return _node.name(); }
    ClipFiles& files() const { return *_files; }
    const Scope& scope() const { return _scope; }

    std::optional<std::string> take(std::string_view name);
    std::string text(std::string_view name, std::string_view fallback = {});
    std::string required(std::string_view name);
    std::optional<double> optionalNumber(std::string_view name);
    double number(std::string_view name, double fallback = 0);
    bool flag(std::string_view name, bool fallback = false);
    Color color(std::string_view name, Color fallback = {});
    /// The top and bottom of a fill, which are the same for a single colour.
    std::pair<Color, Color> fill(std::string_view name);

    template <typename Value>
    Value choice(std::string_view name, std::initializer_list<std::pair<std::string_view, Value>> options,
                 Value fallback) {
        const auto word = take(name);
        if (!word)
            return fallback;
        for (const auto& option : options) {
            if (option.first == *word)
                return option.second;
        }
        fail(std::string(name) + " cannot be \"" + *word + "\"");
    }

    /// Takes all that is left.
    Attributes rest() { return std::exchange(_attributes, {}); }
    /// Fails if anything is left.
    void finish() const;

    /// The child elements, after <let>, <repeat> and `if` have had their effect.
    std::vector<Element> children() const;
    /// The text between the tags.
    std::string content() const;
    /// A definition that this element refers to. It counts as lying inside, which puts an end to circles.
    Element enter(pugi::xml_node definition, Scope scope = {}) const;

    [[noreturn]] void fail(const std::string& problem) const { _files->fail(_node, problem); }

private:
    std::string expanded(std::string_view text, const Scope& scope, pugi::xml_node node) const;
    std::vector<Color> colors(const std::string& value) const;
    void collectChildren(Scope scope, std::vector<Element>& found) const;
    std::vector<Scope> repetitions();

    ClipFiles* _files;
    pugi::xml_node _node;
    Scope _scope;
    int _depth;
    Attributes _attributes;
};

} // namespace brelvan

#pragma once

#include "platform/clips/Leaves.h"
#include "platform/display/Timeline.h"

namespace brelvan {

/// Turns clip definitions into timelines, once for each set of parameter values. Throws ClipError.
class ClipCompiler {
public:
    ClipFiles& files() { return *_files; }

    /// With the defaults of its parameters; null for an unknown name.
    std::shared_ptr<const Timeline> compile(std::string_view name);

private:
    /// Of one instance, were all its layers built.
    struct Size {
        std::size_t objectCount = 1;
        int nesting = 0;
    };

    struct Compiled {
        std::shared_ptr<const Timeline> timeline;
        Size size;
    };

    struct Child {
        DisplayFactory create;
        Size size;
    };

    Element definitionFor(const Element& user, const std::string& name, const Element::Attributes& arguments);
    Compiled compileNamed(const Element& user, const std::string& name, const Element::Attributes& arguments);
    Compiled compileClip(Element& clip, const std::string& linkageName = {});
    void collect(Element& clip, Timeline& timeline, std::vector<Element>& children);
    Child compileChild(Element& element);
    Child compilePlaced(Element& element);

    std::shared_ptr<ClipFiles> _files = std::make_shared<ClipFiles>();
    std::map<std::pair<std::string, Element::Attributes>, Compiled> _compiled;
};

} // namespace brelvan

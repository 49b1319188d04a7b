#pragma once

#include "framework/lite/component/screen/Screens.h"
#include "framework/lite/core/Application.h"

namespace brelvan {

/// The root of an application that is described in XML. Its view is the application itself.
class ApplicationComponent : public SimpleComponent {
public:
    /// The declared child with the id "screens", which the screen manager takes in place of its own stack.
    std::shared_ptr<Screens> screens;

    /// Null while unbound.
    std::shared_ptr<Application> application() const { return std::dynamic_pointer_cast<Application>(viewObject()); }
};

} // namespace brelvan

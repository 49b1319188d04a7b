#pragma once

#include "framework/lite/component/container/StackContainer.h"

namespace brelvan {

/// A declared stack of screens, which shows its default one each time it is bound.
class Screens : public StackContainer {
public:
    std::string defaultId;

protected:
    void assignView() override;
};

} // namespace brelvan

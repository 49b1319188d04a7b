#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// A declared screen, which has the screen manager at hand while it is bound.
class Screen : public SimpleComponent {
public:
    Screen();

protected:
    void assignView() override;
    void unassignView() override;

    ScreenManager* screenManager = nullptr;
};

} // namespace brelvan

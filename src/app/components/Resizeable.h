#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// Lays its clip over the stage, at binding and on every resize.
class Resizeable : public SimpleComponent {
public:
    bool isPlaceOnZero = false;
    /// To the stage's size in pixels, whatever the application's scale.
    bool isResizeToStage = false;

protected:
    void assignView() override;

private:
    void layOut() const;
};

} // namespace brelvan

#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// A component whose visibility may be set before it has a view.
class UIComponent : public SimpleComponent {
public:
    bool visible() const { return _isVisible; }
    /// Reaches the view only when it changes, and at binding.
    virtual void setVisible(bool isVisible);

protected:
    void assignView() override;

private:
    bool _isVisible = true;
};

} // namespace brelvan

#pragma once

#include "framework/lite/component/UIComponent.h"

namespace brelvan {

/// The content of a HideablePanel: a component that can be shown and hidden, and that tells when it has news.
class IHideablePanelTarget : public UIComponent {
public:
    /// After content was added, also while hidden.
    Signal<IHideablePanelTarget&>& panelUpdatedSignal() { return _panelUpdatedSignal; }

private:
    Signal<IHideablePanelTarget&> _panelUpdatedSignal;
};

} // namespace brelvan

#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/display/DisplayContainer.h"

namespace brelvan {

class MovieClip;

/// A drawn button that switches between the "up" and "down" frames of its look by itself. Code cannot reach into it by
/// name, so it keeps the caption it was drawn with.
class ButtonSymbol : public DisplayContainer {
public:
    explicit ButtonSymbol(const std::shared_ptr<MovieClip>& look);

    bool showsHandCursor() const override { return useHandCursor(); }

private:
    Subscriptions _subscriptions;
};

} // namespace brelvan

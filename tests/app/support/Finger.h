#pragma once

#include "platform/display/Stage.h"

namespace brelvan {

/// The shown objects that listen to a finger or take typing, whether or not something covers them.
std::vector<std::shared_ptr<InteractiveObject>> touchTargets(const DisplayContainer& root);

/// A pixel at which a touch reaches the object; nothing when it is hidden or covered. The first try is `wish`, given
/// in shares of the object's width and height.
std::optional<Point> spotOn(const DisplayObject& object, Point wish = {0.5, 0.5});

} // namespace brelvan

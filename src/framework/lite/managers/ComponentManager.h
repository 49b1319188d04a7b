#pragma once

#include "framework/lite/managers/BaseManager.h"

namespace brelvan {

/// The manager for components that are described in XML.
class ComponentManager : public BaseManager {};

} // namespace brelvan

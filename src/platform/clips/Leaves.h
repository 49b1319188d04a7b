#pragma once

#include "platform/clips/Element.h"
#include "platform/controls/DataGrid.h"

namespace brelvan {

/// Makes a display object, as often as it is called.
using DisplayFactory = std::function<std::shared_ptr<DisplayObject>()>;

/// Readers of the elements that are no clips. Each takes its own attributes from the element. They throw ClipError.
namespace leaves {

DisplayFactory rect(Element& element);
DisplayFactory circle(Element& element);
DisplayFactory arc(Element& element);
DisplayFactory art(Element& element);
DisplayFactory svg(Element& element);
DisplayFactory text(Element& element);
DisplayFactory input(Element& element);
DisplayFactory grid(Element& element, DisplayFactory selectedSkin);

} // namespace leaves

} // namespace brelvan

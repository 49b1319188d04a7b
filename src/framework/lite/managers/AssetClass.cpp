/*
 * Keeps one shared class object for plain containers, made at the first call, and creates
 * instances as views, so a sound yields none.
 */
#include "framework/lite/managers/AssetClass.h"

#include "framework/lite/utils/Value.h"
#include "platform/display/Sprite.h"

namespace brelvan {

std::shared_ptr<AssetClass> AssetClass::plainContainer() {
    static const auto plain =
        std::make_shared<AssetClass>("brelvan::Sprite", [] { return std::make_shared<Sprite>(); });
    return plain;
}

Value AssetClass::createInstance() const {
    return createView();
}

} // namespace brelvan

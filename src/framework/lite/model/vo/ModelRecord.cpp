/*
 * Keeps initial and current properties as two records inside one adopted value object. Adoption
 * lets the subclass complete the initial record, then either announces the current values found
 * there or fills them through `reset`. Subclasses write through the record that
 * `currentProperties` returns.
 */
#include "framework/lite/model/vo/ModelRecord.h"

#include "framework/lite/model/utils/ValueObjects.h"
#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/reflection/ClassName.h"

namespace brelvan {

using namespace ValueObjects;

void ModelRecord::setValueObject(const Value& valueObject) {
    if (!isPlain(valueObject))
        return;
    _valueObject = valueObject;
    // Must come before `reset`, which copies whatever defaults the subclass adds here.
    takeInitialProperties(ensureRecord(_valueObject, INITIAL_PROPERTIES));
    if (isPlain(_valueObject[CURRENT_PROPERTIES]))
        announceChange();
    else
        reset();
}

std::string ModelRecord::id() const {
    return textOf(_valueObject[ID]);
}

void ModelRecord::reset() {
    const Value initial = ensureRecord(_valueObject, INITIAL_PROPERTIES);
    ObjectUtil::applyPropertiesOnObject(*currentProperties().object(), *initial.object(), false);
    announceChange();
}

std::string ModelRecord::toString() const {
    return "[" + getClassName(*this) + " id:" + id() + "]";
}

Value ModelRecord::currentProperties() const {
    return ensureRecord(_valueObject, CURRENT_PROPERTIES);
}

} // namespace brelvan

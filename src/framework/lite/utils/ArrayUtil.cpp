#include "framework/lite/utils/ArrayUtil.h"

namespace brelvan::ArrayUtil {

Value::List flattenArray(const Value::List& source) {
    Value::List flat;
    for (const Value& element : source) {
        if (const Value::List* inner = element.list()) {
            const Value::List elements = flattenArray(*inner);
            flat.insert(flat.end(), elements.begin(), elements.end());
        } else {
            flat.push_back(element);
        }
    }
    return flat;
}

} // namespace brelvan::ArrayUtil

/*
 * Writes named properties into the current record and decides when listeners hear of it. A silent
 * write that changes a value raises `_isChanged`, and `flush` turns several such writes into one
 * signal. The permitted names are taken from the initial properties at adoption.
 */
#include "framework/lite/model/vo/ModelItem.h"

#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/log/Logger.h"

#include <algorithm>

namespace brelvan {

void ModelItem::setProperty(std::string_view name, const Value& value) {
    setPropertySilently(name, value);
    announceChange();
}

void ModelItem::setPropertySilently(std::string_view name, const Value& value) {
    if (!isPermitAnyPropertyName && std::ranges::count(_permittedPropertyNameList, name) == 0) {
        Logger::log_error("Error! Wrong property name for ModelItem!", this, "name:" + std::string(name),
                          "permittedPropertyNames:" + textForm(_permittedPropertyNameList),
                          "(Note: maybe look on upgrades for error)");
    } else if (getProperty(name) != value) {
        currentProperties().object()->setMember(name, value);
        _isChanged = true;
    }
}

void ModelItem::flush() {
    if (_isChanged)
        announceChange();
}

void ModelItem::applyOn(Object& target) const {
    ObjectUtil::applyPropertiesOnObject(target, *currentProperties().object());
}

void ModelItem::setUpBy(const Object& source) {
    ObjectUtil::applyPropertiesOnObject(*currentProperties().object(), source, false,
                                        isPermitAnyPropertyName ? propertyNameList() : _permittedPropertyNameList);
}

// The base swaps in an empty record without running `takeInitialProperties`, so the old names are
// cleared here. Until the next adoption every name is refused, unless `isPermitAnyPropertyName` is
// on.
void ModelItem::destroy() {
    ModelRecord::destroy();
    _permittedPropertyNameList.clear();
    _isChanged = false;
}

void ModelItem::takeInitialProperties(const Value& initialProperties) {
    _permittedPropertyNameList = ObjectUtil::getPropertyNameList(initialProperties);
}

void ModelItem::announceChange() {
    // Cleared before the dispatch, so a silent change made by a listener stays marked for the next
    // `flush`.
    _isChanged = false;
    _changeSignal.dispatch(*this);
}

} // namespace brelvan

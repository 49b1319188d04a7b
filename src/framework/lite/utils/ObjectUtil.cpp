#include "framework/lite/utils/ObjectUtil.h"

#include "framework/lite/utils/log/Logger.h"

namespace brelvan::ObjectUtil {

std::string toString(const Value& object) {
    if (object.isEmpty())
        return object.toString();
    std::vector<std::string> pairs;
    for (const std::string& key : getPropertyNameList(object))
        pairs.push_back(key + ":" + object[key].toString());
    return "{" + join(pairs, " ") + "}";
}

Value copy(const Value& object) {
    if (object.isEmpty())
        return nullptr;
    Value result = Value::record();
    if (const auto source = object.object())
        applyPropertiesOnObject(*result.object(), *source, false);
    return result;
}

NameList getPropertyNameList(const Value& object) {
    return object.object() ? object.object()->keys() : NameList();
}

void applyPropertiesOnObject(Object& target, const Object& source, bool isSoftMode,
                             const std::optional<NameList>& propertyNameList) {
    for (const std::string& name : propertyNameList ? *propertyNameList : source.keys()) {
        const auto value = source.member(name);
        if (value && (!isSoftMode || target.hasMember(name)))
            target.setMember(name, *value);
    }
}

void resetPropertiesForObject(Object& target, const Object& source) {
    for (const std::string& key : source.keys()) {
        if (target.hasMember(key))
            target.setMember(key, nullptr);
    }
}

void applyArrayByPropertyNames(Object& object, const NameList& propertyNameList, const Value::List& valueList) {
    if (propertyNameList.size() != valueList.size()) {
        Logger::log_warning(
            "WARNING! Wrong params in ObjectUtil.applyArray() propertyNameList.length != valueList.length!",
            propertyNameList.size(), "!=", valueList.size(), "names:" + textForm(propertyNameList),
            "values:" + Value(valueList).toString());
    }
    for (std::size_t i = 0; i < propertyNameList.size(); ++i)
        object.setMember(propertyNameList[i], i < valueList.size() ? valueList[i] : Value());
}

Value::List toArrayByPropertyNames(const Object& object, const NameList& propertyNameList) {
    Value::List values;
    for (const std::string& name : propertyNameList)
        values.push_back(object.member(name).value_or(Value()));
    return values;
}

Value::List getEnumeratedProperties(const Value& object, std::string_view propertyBaseName, int startIndex,
                                    int endIndex) {
    Value::List values;
    for (std::int64_t i = startIndex; endIndex < 0 || i <= endIndex; ++i) {
        Value value = object[std::string(propertyBaseName) + textForm(i)];
        if (value.isAbsent())
            break;
        values.push_back(std::move(value));
    }
    return values;
}

std::string formatToString(std::string_view className, const Object& object, const NameList& propertyNameList) {
    constexpr std::size_t SHORT_NAME_LENGTH = 3;
    std::string text = "[" + std::string(className);
    for (const std::string& name : propertyNameList)
        text += " " + name.substr(0, SHORT_NAME_LENGTH) + ":" + object.member(name).value_or(Value()).toString();
    return text + "]";
}

} // namespace brelvan::ObjectUtil

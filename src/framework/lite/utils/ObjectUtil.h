#pragma once

#include "framework/lite/utils/Value.h"

/// Fills, copies and prints objects through their members by name.
namespace brelvan::ObjectUtil {

using NameList = std::vector<std::string>;

/// "{key:value key:value}"; an empty value prints as itself.
std::string toString(const Value& object);
/// A new plain object with the same keys, which shares their values; null for an empty value.
Value copy(const Value& object);
NameList getPropertyNameList(const Value& object);

/// Copies the source's keys, or the listed members, onto the target. Soft mode skips the names that the target lacks;
/// without it a plain object gains them.
void applyPropertiesOnObject(Object& target, const Object& source, bool isSoftMode = true,
                             const std::optional<NameList>& propertyNameList = std::nullopt);
/// Sets to null each member of the target that is a key of the source.
void resetPropertiesForObject(Object& target, const Object& source);

/// Lists of different lengths are logged and applied all the same: names without a value get undefined.
void applyArrayByPropertyNames(Object& object, const NameList& propertyNameList, const Value::List& valueList);
Value::List toArrayByPropertyNames(const Object& object, const NameList& propertyNameList);

/// The members base1, base2 and so on up to the first gap, or to `endIndex` when that is not negative.
Value::List getEnumeratedProperties(const Value& object, std::string_view propertyBaseName = "", int startIndex = 1,
                                    int endIndex = -1);

/// "[PlaceVO pla:3 chi:500]": each name is cut to three letters.
std::string formatToString(std::string_view className, const Object& object, const NameList& propertyNameList);

} // namespace brelvan::ObjectUtil

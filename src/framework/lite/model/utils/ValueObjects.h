#pragma once

#include "framework/lite/utils/Value.h"

/// The plain objects in which the model layer keeps its state. They may come from saved data, so nothing here relies on
/// a value being of the kind that it should be.
namespace brelvan::ValueObjects {

constexpr const char* ID = "id";
constexpr const char* MODEL_LIST = "modelObjectList";
constexpr const char* ITEM_LIST = "modelItemObjectList";
constexpr const char* UPGRADE_LIST = "modelUpgradeObjectList";
constexpr const char* INITIAL_PROPERTIES = "initialProperties";
constexpr const char* CURRENT_PROPERTIES = "currentProperties";
constexpr const char* ITEM_IDS = "modelItemIds";
constexpr const char* UPGRADES_NEEDED = "upgradesNeeded";
constexpr const char* ALTERNATIVE_ID = "alternativeUpgradeId";
constexpr const char* HIDING_ID = "hideIfProceedUpgradeId";
constexpr const char* NEEDS_OBJECTS = "needsObjects";
constexpr const char* SET_OBJECTS = "setObjects";
constexpr const char* ADD_OBJECTS = "addObjects";

bool isPlain(const Value& value);
/// The empty text for an absent value.
std::string textOf(const Value& value);
/// A copy of the list; empty for any other value.
Value::List listOf(const Value& value);
/// The elements of a list, or the parts of a text between its commas.
std::vector<std::string> idsOf(const Value& value);

/// What a plain object holds under the key; an empty one is put there first when that is missing or of another kind.
Value ensureRecord(const Value& owner, std::string_view key);
Value::List ensureList(const Value& owner, std::string_view key);

} // namespace brelvan::ValueObjects

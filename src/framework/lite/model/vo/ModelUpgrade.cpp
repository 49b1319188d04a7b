/*
 * Completes an upgrade's initial properties with defaults and signals when a flag changes. The
 * defaults go into the initial record, so they reach the current one through `reset`; an object
 * adopted with current properties does not get them there.
 */
#include "framework/lite/model/vo/ModelUpgrade.h"

namespace brelvan {

using namespace ValueObjects;

std::vector<std::string> ModelUpgrade::upgradesNeeded() const {
    return idsOf(currentProperties()[UPGRADES_NEEDED]);
}

void ModelUpgrade::takeInitialProperties(const Value& initialProperties) {
    Object& properties = *initialProperties.object();
    const auto fillIn = [&](const char* key, const Value& fallback) {
        // An explicit null or false counts as given and is kept.
        if (initialProperties[key].kind() == Value::Kind::Undefined)
            properties.setMember(key, fallback);
    };
    for (const char* key : {ENABLED, PROCESSED, CURRENTLY_PROCESSED})
        fillIn(key, false);
    for (const char* key : {ALTERNATIVE_ID, HIDING_ID, DESCRIPTION})
        fillIn(key, "");
    for (const char* key : {UPGRADES_NEEDED, NEEDS_OBJECTS, SET_OBJECTS, ADD_OBJECTS})
        fillIn(key, Value::List());

    if (const Value needed = initialProperties[UPGRADES_NEEDED]; needed.kind() == Value::Kind::Text)
        properties.setMember(UPGRADES_NEEDED, idsOf(needed));
}

void ModelUpgrade::setFlag(std::string_view key, bool value) {
    if (currentProperties()[key] == Value(value))
        return;
    // Stored before the signal, so a listener already reads the new flag.
    currentProperties().object()->setMember(key, value);
    announceChange();
}

} // namespace brelvan

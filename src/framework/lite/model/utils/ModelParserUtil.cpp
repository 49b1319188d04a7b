/*
 * Turns the XML of a model into the plain objects that `Model` adopts. Attributes are read into
 * properties, ids are put back as text, and the `needs`, `set` and `add` children of an upgrade
 * become lists of steps. The id then goes to the record itself and the rest to its initial
 * properties.
 */
#include "framework/lite/model/utils/ModelParserUtil.h"

#include "framework/lite/model/utils/ValueObjects.h"
#include "framework/lite/utils/XMLUtil.h"

namespace brelvan::ModelParserUtil {

using namespace ValueObjects;

namespace {

Value parseProperties(const Xml& element);

Value::List parseSteps(const Xml& upgradeXml, std::string_view name) {
    Value::List steps;
    for (const Xml& element : upgradeXml.elements(name))
        steps.push_back(parseProperties(element));
    return steps;
}

void keepIdsAsWritten(Object& properties, const Xml& element) {
    for (const char* key : {ID, ITEM_IDS, UPGRADES_NEEDED, ALTERNATIVE_ID, HIDING_ID}) {
        const std::string text = element.attribute(key);
        // A missing attribute gives an empty text and must add no member. An id of 007 is set as
        // the text 007, while a text with braces keeps what `applyProperties` made of it.
        if (!text.empty() && text.find_first_of("{}") == std::string::npos)
            properties.setMember(key, text);
    }
}

Value parseProperties(const Xml& element) {
    Value result = Value::record();
    Object& properties = *result.object();
    XMLUtil::applyProperties(properties, element, false);
    keepIdsAsWritten(properties, element);

    // Values are copied into other records and saved, which one that holds its own record cannot be.
    for (const std::string& key : properties.keys()) {
        if (result[key] == result)
            properties.setMember(key, {});
    }
    // Turns a text such as a,b into a list of two ids; a value that is a list already stays.
    if (result[ITEM_IDS].kind() == Value::Kind::Text)
        properties.setMember(ITEM_IDS, idsOf(result[ITEM_IDS]));

    // The recursion ends here: a step element is not named `upgrade`, so it gets no step lists of
    // its own.
    if (element.name() == "upgrade") {
        properties.setMember(NEEDS_OBJECTS, parseSteps(element, "needs"));
        properties.setMember(SET_OBJECTS, parseSteps(element, "set"));
        properties.setMember(ADD_OBJECTS, parseSteps(element, "add"));
    }
    return result;
}

Value parseRecord(const Xml& element) {
    const Value properties = parseProperties(element);
    Value record = Value::record();
    // Shares its object with the record, so what is set through it shows there. An item with the
    // id coins and a count of 5 becomes a record with that id, whose initial properties hold the
    // count.
    const Value initial = ensureRecord(record, INITIAL_PROPERTIES);
    for (const std::string& key : properties.object()->keys())
        (key == ID ? record : initial).object()->setMember(key, properties[key]);
    return record;
}

Value::List parseRecords(const Xml& modelXml, std::string_view groupName) {
    Value::List records;
    for (const Xml& group : modelXml.elements(groupName)) {
        for (const Xml& element : group.elements())
            records.push_back(parseRecord(element));
    }
    return records;
}

} // namespace

Value parseModelXml(const Xml& modelXml) {
    if (modelXml.name() != "model")
        return Value::record();
    return Value::record({{ID, modelXml.attribute(ID)},
                          {ITEM_LIST, parseRecords(modelXml, "items")},
                          {UPGRADE_LIST, parseRecords(modelXml, "upgrades")}});
}

} // namespace brelvan::ModelParserUtil

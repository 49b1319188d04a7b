/*
 * Keeps the records of a model in step with a plain value object and applies upgrades to them.
 * Adopting an object creates or updates the items, then the upgrades, and then works out which
 * upgrades are enabled. An upgrade writes its steps into the items, is marked as processed and
 * starts that evaluation again, so one upgrade can open the way to the next. Loops over the record
 * lists use copies, which stay valid if a listener adds records.
 */
#include "framework/lite/model/Model.h"

#include "framework/lite/model/utils/ModelParserUtil.h"
#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/log/Logger.h"

#include <algorithm>
#include <compare>

namespace brelvan {

using namespace ValueObjects;

namespace {

bool isText(const Value& value) {
    return value.kind() == Value::Kind::Text;
}

// Two texts compare by characters, so the text 10 is below the text 9; with a number on either
// side both count as numbers.
std::partial_ordering compare(const Value& value, const Value& bound) {
    if (isText(value) && isText(bound))
        return value.toString() <=> bound.toString();
    return value.toNumber() <=> bound.toNumber();
}

struct Bounds {
    bool isOpen() const { return min.isAbsent() && max.isAbsent() && exact.isAbsent(); }

    /// What is not a number is unordered, so it fails only the exact bound.
    bool admit(const Value& value) const {
        return (exact.isAbsent() || std::is_eq(compare(value, exact))) &&
               (max.isAbsent() || !std::is_gt(compare(value, max))) &&
               (min.isAbsent() || !std::is_lt(compare(value, min)));
    }

    Value min;
    Value max;
    Value exact;
};

Value replacement(const Value& /*current*/, const Value& given) {
    return given;
}

// One text is enough to join the two: the texts 1 and 2 give 12, while the numbers 1 and 2 give 3.
Value sum(const Value& current, const Value& amount) {
    if (isText(current) || isText(amount))
        return current.toString() + amount.toString();
    return current.toNumber() + amount.toNumber();
}

} // namespace

template <typename Record>
std::shared_ptr<Record> Model::Records<Record>::find(std::string_view id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

// A known id gets the entry put into its existing record, so pointers to that record and its relay
// stay valid. An absent entry is skipped silently, one without an id with a warning.
template <typename Record>
void Model::Records<Record>::createOrApply(const Value& entry, const std::string& kind, int logLevel) {
    if (entry.isAbsent())
        return;
    const std::string id = textOf(entry[ID]);
    if (id.empty() || !isPlain(entry)) {
        Logger::log_warning("WARNING! Cannot process " + kind + "Object:" + ObjectUtil::toString(entry) +
                            " id is null! id: " + entry[ID].toString());
        return;
    }

    const auto known = find(id);
    const auto record = known ? known : std::make_shared<Record>();
    record->setValueObject(entry);
    if (!known) {
        list.push_back(record);
        byId.emplace(id, record);
        // Connected after the first adoption, so what a new record signals during it is not
        // relayed. The handler holds `this`, so the `Records` object must not move while relays
        // exist.
        relays.add(record->changeSignal(), [this](Record& changed) { changeSignal.dispatch(changed); });
    }
    Logger::log(logLevel, (known ? "MODEL\tChange " : "MODEL\tReg ") + kind, record, id, ObjectUtil::toString(entry),
                "currentProperties:" + ObjectUtil::toString(entry[CURRENT_PROPERTIES]),
                "initialProperties:" + ObjectUtil::toString(entry[INITIAL_PROPERTIES]));
}

template <typename Record>
void Model::Records<Record>::reset() {
    for (const auto& record : std::vector(list))
        record->reset();
}

template <typename Record>
void Model::Records<Record>::destroy() {
    // Relays go first, so that nothing the records signal while they are destroyed gets out
    // through the model.
    relays.clear();
    byId.clear();
    for (const auto& record : std::exchange(list, {}))
        record->destroy();
}

Model::Model() {
    setValueObject(Value::record());
}

void Model::setValueObject(const Value& valueObject) {
    if (!isPlain(valueObject))
        return;
    _valueObject = valueObject;
    const Value::List upgradeEntries = ensureList(_valueObject, UPGRADE_LIST);
    for (const Value& entry : ensureList(_valueObject, ITEM_LIST))
        _items.createOrApply(entry, "modelItem", Logger::WARN);
    for (const Value& entry : upgradeEntries)
        _upgrades.createOrApply(entry, "modelUpgrade", Logger::FLOW);
    // Comes last, since a need can name any item and an upgrade can need one that is listed after
    // it.
    refreshUpgradesEnabled();
}

Value Model::valueObjectCopy() const {
    return ObjectUtil::copy(_valueObject);
}

void Model::parseXml(const Xml& modelXml) {
    setValueObject(ModelParserUtil::parseModelXml(modelXml));
}

std::string Model::id() const {
    return textOf(_valueObject[ID]);
}

std::shared_ptr<ModelItem> Model::getModelItemById(std::string_view id) const {
    return _items.find(id);
}

std::shared_ptr<ModelUpgrade> Model::getModelUpgradeById(std::string_view id) const {
    return _upgrades.find(id);
}

void Model::refreshUpgradesEnabled() {
    for (const auto& record : std::vector(_upgrades.list))
        refreshUpgradeEnabled(*record);
}

bool Model::refreshUpgradeEnabledById(std::string_view id) {
    const auto record = _upgrades.find(id);
    return record && refreshUpgradeEnabled(*record);
}

// Relies on the flag from the last refresh and does not check the needs again. Set steps run
// before add steps: with 5 coins, a set to 10 and an add of 3 end at 13.
std::shared_ptr<ModelUpgrade> Model::upgrade(std::string_view id) {
    auto applied = _upgrades.find(id);
    if (!applied || !applied->enabled() || applied->processed())
        return nullptr;
    for (const Value& step : applied->setObjects())
        applyStep(step, replacement);
    for (const Value& step : applied->addObjects())
        applyStep(step, sum);

    // Must precede the refresh below, which then counts this upgrade as done for those that need
    // it.
    applied->setProcessed(true);
    applied->setCurrentlyProcessed(true);
    // Found by its flag, since a remembered one would be wrong after a reset or a restore.
    for (const auto& other : std::vector(_upgrades.list)) {
        if (other != applied && other->currentlyProcessed())
            other->setCurrentlyProcessed(false);
    }
    refreshUpgradesEnabled();
    return applied;
}

void Model::reset() {
    _items.reset();
    _upgrades.reset();
}

void Model::destroy() {
    _valueObject = Value::record();
    _items.destroy();
    _upgrades.destroy();
}

// A processed upgrade keeps its flag: one that needs 10 coins and takes them away stays enabled at
// 0.
bool Model::refreshUpgradeEnabled(ModelUpgrade& upgrade) const {
    if (upgrade.processed())
        return upgrade.enabled();
    const bool isEnabled = std::ranges::all_of(upgrade.upgradesNeeded(), std::bind_front(&Model::isDone, this)) &&
                           std::ranges::all_of(upgrade.needsObjects(), std::bind_front(&Model::holds, this));
    upgrade.setEnabled(isEnabled);
    return isEnabled;
}

// The alternative is followed for one step only: if a names c and c is processed, a counts as
// done, but an alternative named by c is not looked at.
bool Model::isDone(std::string_view upgradeId) const {
    const auto needed = _upgrades.find(upgradeId);
    if (!needed)
        return false;
    const auto alternative = _upgrades.find(needed->alternativeUpgradeId());
    return needed->processed() || (alternative && alternative->processed());
}

bool Model::holds(const Value& need) const {
    const std::string name = textOf(need["name"]);
    const Bounds bounds{.min = need["minValue"], .max = need["maxValue"], .exact = need["exactValue"]};
    // A need without a name or a bound restricts nothing. Neither does one without item ids, as
    // the check over an empty list is true, but an unknown item id fails it.
    if (name.empty() || bounds.isOpen())
        return true;
    return std::ranges::all_of(idsOf(need[ITEM_IDS]), [&](const std::string& itemId) {
        const auto item = _items.find(itemId);
        return item && bounds.admit(item->getProperty(name));
    });
}

// Members of the step other than the item ids are taken as property names. Unknown items are
// skipped, and an id listed twice gets the step twice. `flush` is called once per item, after its
// last property is set.
void Model::applyStep(const Value& step, Operation operation) const {
    for (const std::string& itemId : idsOf(step[ITEM_IDS])) {
        const auto item = _items.find(itemId);
        if (!item)
            continue;
        for (const std::string& name : ObjectUtil::getPropertyNameList(step)) {
            if (name != ITEM_IDS)
                item->setPropertySilently(name, operation(item->getProperty(name), step[name]));
        }
        item->flush();
    }
}

} // namespace brelvan

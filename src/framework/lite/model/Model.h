#pragma once

#include "framework/lite/model/vo/ModelItem.h"
#include "framework/lite/model/vo/ModelUpgrade.h"
#include "platform/core/Subscriptions.h"

#include <map>

namespace brelvan {

class Xml;

/// Items, and upgrades that change them. An upgrade is enabled while the upgrades it needs are done and its needs hold;
/// an id among those that names no record keeps it from that.
class Model : public Object {
public:
    Model();

    const Value& valueObject() const { return _valueObject; }
    /// Adopts a plain object without copying, and creates or updates records by id. Those that it does not list stay in
    /// the model, but are no longer saved. Any other value is ignored.
    void setValueObject(const Value& valueObject);
    /// A new plain object that shares the two lists.
    Value valueObjectCopy() const;
    void parseXml(const Xml& modelXml);
    std::string id() const;

    /// These relay the change signals of all records.
    Signal<ModelItem&>& modelItemChangeSignal() { return _items.changeSignal; }
    Signal<ModelUpgrade&>& modelUpgradeChangeSignal() { return _upgrades.changeSignal; }

    /// Null for an unknown id.
    std::shared_ptr<ModelItem> getModelItemById(std::string_view id) const;
    std::shared_ptr<ModelUpgrade> getModelUpgradeById(std::string_view id) const;

    /// The flags are worked out on adoption and after each upgrade; after any other change, call one of these.
    void refreshUpgradesEnabled();
    bool refreshUpgradeEnabledById(std::string_view id);
    /// Applies the upgrade's set steps and then its add steps. Null unless it is enabled and not yet processed.
    std::shared_ptr<ModelUpgrade> upgrade(std::string_view id);

    void reset();
    void destroy();

private:
    template <typename Record>
    struct Records {
        std::shared_ptr<Record> find(std::string_view id) const;
        void createOrApply(const Value& entry, const std::string& kind, int logLevel);
        void reset();
        void destroy();

        /// In the order of their creation.
        std::vector<std::shared_ptr<Record>> list;
        std::map<std::string, std::shared_ptr<Record>, std::less<>> byId;
        Signal<Record&> changeSignal;
        Subscriptions relays;
    };

    /// Gives a property's new value from its current one and the step's.
    using Operation = Value (*)(const Value& current, const Value& given);

    bool refreshUpgradeEnabled(ModelUpgrade& upgrade) const;
    bool isDone(std::string_view upgradeId) const;
    bool holds(const Value& need) const;
    void applyStep(const Value& step, Operation operation) const;

    Value _valueObject;
    Records<ModelItem> _items;
    Records<ModelUpgrade> _upgrades;
};

} // namespace brelvan

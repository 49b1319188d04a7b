#pragma once

#include "framework/lite/model/utils/ValueObjects.h"
#include "framework/lite/model/vo/ModelRecord.h"
#include "platform/core/Signal.h"

namespace brelvan {

/// A step that its model enables when its conditions hold and then applies once. The getters read the current
/// properties, and a setter signals when it changes its flag.
class ModelUpgrade : public ModelRecord {
public:
    ModelUpgrade() { setValueObject(Value::record()); }

    Signal<ModelUpgrade&>& changeSignal() { return _changeSignal; }

    bool enabled() const { return flag(ENABLED); }
    void setEnabled(bool isEnabled) { setFlag(ENABLED, isEnabled); }
    bool processed() const { return flag(PROCESSED); }
    void setProcessed(bool isProcessed) { setFlag(PROCESSED, isProcessed); }
    /// It is the one that its model applied last.
    bool currentlyProcessed() const { return flag(CURRENTLY_PROCESSED); }
    void setCurrentlyProcessed(bool isCurrent) { setFlag(CURRENTLY_PROCESSED, isCurrent); }

    /// The upgrade that counts in this one's place where this one is needed.
    std::string alternativeUpgradeId() const { return text(ValueObjects::ALTERNATIVE_ID); }
    /// These two are for views; the model does not act on them.
    std::string hideIfProceedUpgradeId() const { return text(ValueObjects::HIDING_ID); }
    std::string description() const { return text(DESCRIPTION); }

    std::vector<std::string> upgradesNeeded() const;
    Value::List needsObjects() const { return list(ValueObjects::NEEDS_OBJECTS); }
    Value::List setObjects() const { return list(ValueObjects::SET_OBJECTS); }
    Value::List addObjects() const { return list(ValueObjects::ADD_OBJECTS); }

protected:
    void takeInitialProperties(const Value& initialProperties) override;
    void announceChange() override { _changeSignal.dispatch(*this); }

private:
    static constexpr const char* ENABLED = "enabled";
    static constexpr const char* PROCESSED = "processed";
    static constexpr const char* CURRENTLY_PROCESSED = "currentlyProcessed";
    static constexpr const char* DESCRIPTION = "description";

    bool flag(std::string_view key) const { return !currentProperties()[key].isEmpty(); }
    std::string text(std::string_view key) const { return ValueObjects::textOf(currentProperties()[key]); }
    Value::List list(std::string_view key) const { return ValueObjects::listOf(currentProperties()[key]); }
    void setFlag(std::string_view key, bool value);

    Signal<ModelUpgrade&> _changeSignal;
};

} // namespace brelvan

#pragma once

#include "framework/lite/managers/BaseManager.h"
#include "framework/lite/utils/Object.h"

#include <map>
#include <memory>

namespace brelvan {

class ModelContainer;

/// For a model that wants to take part in the manager's `reset`.
class Resettable {
public:
    virtual ~Resettable() = default;
    virtual void reset() = 0;
};

/// For a model that wants to take part in the manager's teardown.
class Destroyable {
public:
    virtual ~Destroyable() = default;
    virtual void destroy() = 0;
};

/// Keeps the objects that screens, panels and popups share, each under an id. A model is any Object; the
/// framework's own Models are kept apart, under their own ids, and an object of the same id hides one.
class ModelManager : public BaseManager {
public:
    ModelManager();
    ~ModelManager() override;

    /// Whether `initialize` reads the XML model "models". One that is registered later is never read.
    bool isModelsResourceEnabled = true;
    /// Whether objects other than the framework's own models may be registered.
    bool isCustomModelObjectEnabled = true;

    /// Replaces another object of that id, with a warning.
    void registerModel(std::string_view id, std::shared_ptr<Object> model);
    /// The removed object, which is not destroyed; null for an unknown id.
    std::shared_ptr<Object> unregisterModel(std::string_view id);

    /// Null for an unknown id, and for a model that is no `Wanted` (a class or an interface).
    template <typename Wanted = Object>
    Wanted* getModel(std::string_view id) const {
        return dynamic_cast<Wanted*>(find(id));
    }

    /// Each registered object once, in the order of first registration; no framework Model is among them.
    std::vector<std::shared_ptr<Object>> modelList() const { return _modelList; }

    void reset();

protected:
    void onInitialize() override;
    void onDestroy() override;

private:
    Object* find(std::string_view id) const;
    std::shared_ptr<Object> findObject(std::string_view id) const;

    std::unique_ptr<ModelContainer> _modelContainer;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> _modelByIdLookup;
    std::vector<std::shared_ptr<Object>> _modelList;
};

} // namespace brelvan

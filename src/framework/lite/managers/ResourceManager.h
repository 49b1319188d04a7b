#pragma once

#include "framework/lite/managers/AssetClass.h"
#include "framework/lite/managers/BaseManager.h"
#include "framework/lite/managers/DefinitionDomain.h"
#include "framework/lite/utils/Allowance.h"
#include "framework/lite/utils/Value.h"
#include "framework/lite/utils/Xml.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/core/Subscriptions.h"

namespace brelvan {

class Requester;
class ViewLoader;

/// Finds the class of a drawn asset or a sound by its linkage name, and keeps XML models by name. Asset packages and
/// models are embedded, or fetched from a list of addresses tried in order; a load that fails counts as finished, so
/// readiness always comes. Registrations are ignored while `load` has fetches under way.
class ResourceManager : public BaseManager {
public:
    using DomainList = std::vector<std::shared_ptr<DefinitionDomain>>;

    static constexpr std::string_view RESOURCE_MODEL_NAME = "resource";
    static constexpr std::string_view APPLICATION_MODEL_NAME = "application";
    static constexpr std::string_view MODELS_MODEL_NAME = "models";

    ResourceManager();
    ~ResourceManager() override;

    /// Nothing is fetched, and readiness does not wait for what would be.
    bool isEmbedOnly = true;
    /// Whether `start` fetches the resource list.
    bool isAutoLoadResourceXml = false;
    /// Gates the line of `registerEmbeddedView` only.
    bool isLog = true;
    /// Where the application counts as coming from. Its file name names the resource list, and relative addresses are
    /// taken from its folder.
    std::string applicationUrl;

    /// In the order in which they are searched: external packages, embedded ones, the application, the framework.
    const DomainList& applicationDomainList();
    /// The first domain that defines the name decides. Null, silently, when none does or its definition is no class.
    std::shared_ptr<AssetClass> getView(std::string_view className);

    const std::string& statusMessage() const { return _statusMessage; }
    bool isReady() const { return _isReady; }
    /// Each time that everything registered has finished loading.
    Signal<>& readySignal() { return _readySignal; }

    /// These start loading at once.
    void registerEmbeddedView(const std::vector<AssetFile>& packages);
    /// One package for each argument, which is an address or a list of them.
    void registerExternalView(const auto&... packageUrls) { registerExternalViews(Value::List{Value(packageUrls)...}); }
    void registerEmbeddedModel(std::string_view modelName, const AssetFile& model);
    void registerEmbeddedModel(std::string_view modelName, const Xml& model);
    /// `modelUrls` is an address or a list of them.
    void registerExternalModel(std::string_view modelName, const Value& modelUrls);

    /// Registers and loads what the resource list names, once.
    void start();
    /// Starts the fetches that are due.
    void load();

    /// A new copy of the fetched model, else the embedded element itself, else none.
    Xml getModel(std::string_view modelName) const;
    /// Merges into the element, and in place into its direct children, the models that their attribute names: all of
    /// "a,b", or the first that exists of "a|b". Includes that grow beyond the allowance are logged and give none.
    Xml resolveIncludeModel(const Xml& xml, const char* includeAttributeName = "include") const;
    Xml resolveIncludeModel(const Xml& xml, const char* includeAttributeName, Allowance& allowance) const;

protected:
    void onInitialize() override;
    void onDestroy() override;

private:
    using ViewLoaderList = std::vector<std::unique_ptr<ViewLoader>>;

    struct ExternalModel {
        const Requester* requester = nullptr;
        Xml received;
    };

    /// For whenever the set of loaded classes may have changed.
    void dropCaches();

    void registerExternalViews(const Value::List& packageUrls);
    ViewLoader& addViewLoader(ViewLoaderList& list);
    bool acceptsEmbeddedModel(std::string_view modelName, std::string_view modelText) const;
    std::vector<std::string> addressesOf(const Value& urls) const;
    void receiveModel(const std::string& modelName, const Requester& requester);

    void startDueLoads();
    bool hasUnfinishedLoads() const;
    void checkReadiness();
    void parseResourceList();

    Xml resolveInclude(const Xml& xml, const char* attributeName, Allowance& allowance) const;

    std::optional<DomainList> _applicationDomainListCache;
    std::map<std::string, std::shared_ptr<AssetClass>, std::less<>> _viewCache;
    std::shared_ptr<DefinitionDomain> _applicationDomain;
    std::string _statusMessage;

    bool _isLocked = false;
    bool _isStarted = false;
    bool _isStartingLoads = false;
    bool _isLoadingResource = false;
    bool _isReady = false;
    ViewLoaderList _embeddedViewLoaderList;
    ViewLoaderList _externalViewLoaderList;
    /// Also those that no longer answer for their name.
    std::vector<std::unique_ptr<Requester>> _externalRequesterList;
    std::map<std::string, Xml, std::less<>> _embeddedXmlByNameLookup;
    std::map<std::string, ExternalModel, std::less<>> _externalModelByNameLookup;
    Signal<> _readySignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan

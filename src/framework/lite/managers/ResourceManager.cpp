/*
 * Collects embedded and external packages and models, and announces readiness once none of their
 * loads is outstanding. A registration only queues an external fetch and withdraws readiness;
 * `load` then locks registration and starts what is due. Loads that end lead to `checkReadiness`,
 * which lifts the lock when nothing is left. If the resource list was being fetched, it is parsed
 * at that point and its entries go through `load` in a second round before readiness is signalled.
 * Class lookups run over cached domains, which are dropped as loads end.
 */
#include "framework/lite/managers/ResourceManager.h"

#include "framework/lite/managers/ResourceList.h"
#include "framework/lite/net/Requester.h"
#include "framework/lite/net/ViewLoader.h"
#include "framework/lite/utils/URLUtil.h"
#include "framework/lite/utils/XMLUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/log/Trace.h"
#include "platform/Runtime.h"

namespace brelvan {

namespace {

Xml parseModel(std::string_view text) {
    std::string error;
    Xml model = Xml::parse(text, &error);
    if (!model)
        Logger::log_error("ERROR! XML format error!!! " + error);
    return model;
}

bool isUrlList(const Value& urls) {
    return urls.kind() == Value::Kind::Text || urls.list();
}

bool isDue(const AddressListLoader& loader) {
    return !loader.isLoading() && !loader.isReady();
}

// Keeps slashes and "://" inside a query from being taken for part of the path:
// "game/app.bin?v=a/b" gives "game/app.bin".
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

/// A loader may be the one whose signal led here.
void destroyLoaders(auto& loaders) {
    // The list is emptied before the first `destroy`, so code that runs during the teardown finds
    // no loaders in it.
    for (auto& loader : std::exchange(loaders, {})) {
        loader->destroy();
        Runtime::releaseLater(std::move(loader));
    }
}

} // namespace

ResourceManager::ResourceManager() = default;

// Defined here because the header only declares `Requester` and `ViewLoader`, and the lists of
// unique pointers need the complete types to delete them.
ResourceManager::~ResourceManager() = default;

const ResourceManager::DomainList& ResourceManager::applicationDomainList() {
    if (!_applicationDomainListCache) {
        DomainList domains;
        for (const ViewLoaderList* loaders : {&_externalViewLoaderList, &_embeddedViewLoaderList}) {
            for (const auto& loader : *loaders)
                domains.push_back(loader->applicationDomain());
        }
        domains.insert(domains.end(), {_applicationDomain, DefinitionDomain::framework()});
        // `getView` dereferences each domain unchecked, so empty ones must go, such as the
        // application's own after `onDestroy`.
        std::erase(domains, nullptr);
        _applicationDomainListCache = std::move(domains);
    }
    return *_applicationDomainListCache;
}

// Only classes that were found are cached; a name that gave null is searched for again on the next
// call.
std::shared_ptr<AssetClass> ResourceManager::getView(std::string_view className) {
    if (className.empty())
        return nullptr;
    if (const auto cached = _viewCache.find(className); cached != _viewCache.end())
        return cached->second;

    for (const auto& domain : applicationDomainList()) {
        if (const auto definition = domain->getDefinition(className)) {
            // A definition of another kind makes this null and still ends the search, so it hides
            // a class of the same name in a later domain.
            auto found = std::dynamic_pointer_cast<AssetClass>(definition);
            if (found)
                _viewCache.emplace(className, found);
            return found;
        }
    }
    return nullptr;
}

void ResourceManager::registerEmbeddedView(const std::vector<AssetFile>& packages) {
    if (_isLocked)
        return;
    if (isLog) {
        std::vector<std::string_view> paths;
        paths.reserve(packages.size());
        for (const AssetFile& package : packages)
            paths.push_back(package.path);
        Logger::log(Logger::FLOW, "  @resource@ embedded view:", paths);
    }
    for (const AssetFile& package : packages) {
        addViewLoader(_embeddedViewLoaderList).loadBytes(package.bytes);
        // The domain list may have been cached before this package's loader joined it.
        dropCaches();
    }
}

void ResourceManager::registerEmbeddedModel(std::string_view modelName, const AssetFile& model) {
    if (!acceptsEmbeddedModel(modelName, model.path))
        return;
    // A text that does not parse leaves an earlier model of that name in place.
    if (const Xml parsed = parseModel(model.bytes))
        _embeddedXmlByNameLookup.insert_or_assign(std::string(modelName), parsed);
}

void ResourceManager::registerEmbeddedModel(std::string_view modelName, const Xml& model) {
    if (model && acceptsEmbeddedModel(modelName, model.toString()))
        _embeddedXmlByNameLookup.insert_or_assign(std::string(modelName), model);
}

void ResourceManager::registerExternalModel(std::string_view modelName, const Value& modelUrls) {
    if (_isLocked || modelName.empty() || !isUrlList(modelUrls))
        return;
    Logger::log(Logger::FLOW, "  @resource@ external modelName:", modelName, "modelUrls:", modelUrls);
    // The handler below outlives the caller's view of the name, so it captures this copy.
    const std::string name(modelName);
    ExternalModel& model = _externalModelByNameLookup[name];
    if (model.requester) {
        Logger::log_warning("WARNING! External model for modelName:", name,
                            " is already registered and will be overriden!", " registered:", model.requester,
                            " new modelUrls:", modelUrls);
    }

    Requester& requester = *_externalRequesterList.emplace_back(std::make_unique<Requester>());
    // This also discards a model already received under the name, so `getModel` falls back to the
    // embedded one until the new fetch delivers. The replaced requester stays in the list and its
    // load still counts towards readiness.
    model = {.requester = &requester};
    _subscriptions.add(requester.readySignal(), [this, name](const Requester& ended) { receiveModel(name, ended); });
    _isReady = false;
    requester.urlList = addressesOf(modelUrls);
}

void ResourceManager::start() {
    if (std::exchange(_isStarted, true))
        return;
    Logger::log(Logger::FLOW, "  @resource@ Start  isAutoLoadResourceXml:", isAutoLoadResourceXml);
    if (!isAutoLoadResourceXml || isEmbedOnly) {
        parseResourceList();
        return;
    }
    // A file name "lobby.v2.bin" gives "lobby", so "lobby.xml" is tried first and "resource.xml"
    // after it.
    const std::string applicationName = split(URLUtil::getFileName(withoutQuery(applicationUrl)), ".").front();
    registerExternalModel(RESOURCE_MODEL_NAME, Value::List{applicationName + ".xml", "resource.xml"});
    // Must be set before `load`, which can finish within the call; `checkReadiness` would
    // otherwise announce readiness without parsing the list.
    _isLoadingResource = true;
    load();
}

void ResourceManager::load() {
    Logger::log(Logger::FLOW, "  @resource@ Load  isEmbedOnly:", isEmbedOnly);
    // Ready and with nothing to fetch, nothing would lift the lock again.
    if (!isEmbedOnly && (!_isReady || hasUnfinishedLoads())) {
        _isReady = false;
        _statusMessage = "Loading resources";
        _isLocked = true;
        startDueLoads();
    }
    // Covers the cases in which no later signal would do it: nothing was registered, or the loads
    // ended inside `startDueLoads`, where their signals are passed over.
    checkReadiness();
}

Xml ResourceManager::getModel(std::string_view modelName) const {
    const auto external = _externalModelByNameLookup.find(modelName);
    // A fetch that failed or did not parse leaves `received` empty, so the embedded model stands
    // in for it.
    if (external != _externalModelByNameLookup.end() && external->second.received)
        return external->second.received.clone();
    const auto embedded = _embeddedXmlByNameLookup.find(modelName);
    return embedded == _embeddedXmlByNameLookup.end() ? Xml() : embedded->second;
}

// Gives this one call an allowance of its own; the other overload lets a caller spread a single
// allowance over several calls.
Xml ResourceManager::resolveIncludeModel(const Xml& xml, const char* includeAttributeName) const {
    Allowance allowance;
    Xml resolved = resolveIncludeModel(xml, includeAttributeName, allowance);
    if (allowance.isSpent())
        Logger::log_error("ERROR! The includes of this element are too big:", xml.name());
    return resolved;
}

Xml ResourceManager::resolveIncludeModel(const Xml& xml, const char* includeAttributeName, Allowance& allowance) const {
    const Xml element =
        xml.node().attribute(includeAttributeName) ? resolveInclude(xml, includeAttributeName, allowance) : xml;
    // The children are read after the element's own include was merged, so those that came with it
    // are resolved too. Deeper descendants are not visited.
    for (const Xml& child : element.elements()) {
        if (child.node().attribute(includeAttributeName) && !allowance.isSpent())
            element.replaceChild(child, resolveInclude(child, includeAttributeName, allowance));
    }
    // Once the allowance is spent, some includes may have been left out, so a partly merged
    // element is not handed on.
    return allowance.isSpent() ? Xml() : element;
}

void ResourceManager::onInitialize() {
    _statusMessage = "Initialize resources";
    _applicationDomain = DefinitionDomain::ofBuiltInAssets();
    dropCaches();
}

void ResourceManager::onDestroy() {
    _isReady = false;
    _isLocked = false;
    _isLoadingResource = false;
    _statusMessage.clear();

    // Goes first, so that a loader signalling during its `destroy` cannot reach `checkReadiness`
    // and announce readiness in mid-teardown.
    _subscriptions.clear();
    destroyLoaders(_embeddedViewLoaderList);
    destroyLoaders(_externalViewLoaderList);
    destroyLoaders(_externalRequesterList);
    _embeddedXmlByNameLookup.clear();
    _externalModelByNameLookup.clear();

    dropCaches();
    _applicationDomain.reset();
}

// Both caches go together: a new external package is searched before the embedded ones, so a class
// cached from an embedded package may no longer be the right answer.
void ResourceManager::dropCaches() {
    _applicationDomainListCache.reset();
    _viewCache.clear();
}

void ResourceManager::registerExternalViews(const Value::List& packageUrls) {
    if (_isLocked)
        return;
    Logger::log(Logger::FLOW, "  @resource@ external view:", packageUrls);
    for (const Value& urls : packageUrls) {
        if (isUrlList(urls))
            addViewLoader(_externalViewLoaderList).urlList = addressesOf(urls);
    }
}

ViewLoader& ResourceManager::addViewLoader(ViewLoaderList& list) {
    ViewLoader& loader = *list.emplace_back(std::make_unique<ViewLoader>());
    _subscriptions.add(loader.readySignal(), [this](const ViewLoader& ended) {
        Logger::log(Logger::FLOW, "   -@resource@ View Loaded", ended);
        checkReadiness();
    });
    // Without this, `checkReadiness` would return early when the new loader ends, and no ready
    // signal would follow.
    _isReady = false;
    return loader;
}

bool ResourceManager::acceptsEmbeddedModel(std::string_view modelName, std::string_view modelText) const {
    if (_isLocked || modelName.empty())
        return false;
    Logger::log(Logger::FLOW, "  @resource@ embedded modelName:", modelName, "model:", modelText);
    return true;
}

// An application at "games/lobby/app.bin?v=1" has the folder "games/lobby/", so "assets/menu.xml"
// becomes "games/lobby/assets/menu.xml". Without a slash, `rfind` gives npos, which wraps to 0
// when 1 is added, and the folder is empty. Absent addresses stay in the list as empty strings.
std::vector<std::string> ResourceManager::addressesOf(const Value& urls) const {
    const std::string_view application = withoutQuery(applicationUrl);
    const std::string folder(application.substr(0, application.rfind('/') + 1));

    std::vector<std::string> addresses;
    for (const Value& url : urls.list() ? *urls.list() : Value::List{urls}) {
        const std::string address = url.isAbsent() ? "" : url.toString();
        const bool isRelative = !address.empty() && !contains(withoutQuery(address), "://");
        addresses.push_back(isRelative ? folder + address : address);
    }
    return addresses;
}

void ResourceManager::receiveModel(const std::string& modelName, const Requester& requester) {
    Logger::log(Logger::FLOW, "   =@resource@ Model Loaded", requester);
    ExternalModel& model = _externalModelByNameLookup[modelName];
    // A requester that was replaced under this name may still deliver; its data is ignored, but
    // its end counts for readiness below.
    if (model.requester == &requester && requester.dataReceived())
        model.received = parseModel(*requester.dataReceived());
    checkReadiness();
}

void ResourceManager::startDueLoads() {
    // A load without an address ends at once, and must not announce readiness from inside these loops.
    _isStartingLoads = true;
    // Announcing readiness here could run `parseResourceList` or a listener, which may append to
    // the very lists being walked. Embedded packages need no start, as `loadBytes` was called when
    // they were registered.
    for (const auto& loader : _externalViewLoaderList) {
        if (isDue(*loader))
            loader->load();
    }
    for (const auto& requester : _externalRequesterList) {
        if (isDue(*requester))
            requester->request();
    }
    _isStartingLoads = false;
}

bool ResourceManager::hasUnfinishedLoads() const {
    const auto isAwaited = [this](const auto& loader) {
        // A load under way is always awaited, but one not yet started only when `load` would start
        // it.
        return loader->isLoading() || (isDue(*loader) && !isEmbedOnly);
    };
    return std::ranges::any_of(_embeddedViewLoaderList, isAwaited) ||
           std::ranges::any_of(_externalViewLoaderList, isAwaited) ||
           std::ranges::any_of(_externalRequesterList, isAwaited);
}

void ResourceManager::checkReadiness() {
    if (_isReady || _isStartingLoads)
        return;
    // Done even while other loads go on, so that a package is searched as soon as it has arrived.
    dropCaches();
    if (hasUnfinishedLoads())
        return;
    // Registrations are ignored under the lock, so it has to be lifted before the list registers
    // its entries and before listeners run.
    _isLocked = false;
    // The flag is cleared by the same step that reads it, so the `load` at the end of the parsing
    // leads to readiness and not to a second parse.
    if (std::exchange(_isLoadingResource, false)) {
        parseResourceList();
        return;
    }
    _isReady = true;
    _statusMessage = "Resources loaded!";
    Logger::log(Logger::FLOW, "  @resource@ Ready! isReady:", _isReady);
    // Comes last, with the state settled, because a listener may register more or call `load`
    // again.
    _readySignal.dispatch();
}

void ResourceManager::parseResourceList() {
    const Xml xml = getModel(RESOURCE_MODEL_NAME);
    Logger::log(Logger::FLOW, "  @resource@ Parse resource.xml! length:", xml ? Value(xml.toString().size()) : nullptr);

    const ResourceList list(xml);
    const auto traceEntry = [&list](std::string_view opening, const ResourceList::Entry& entry) {
        trace(opening, entry.name, "urls:", entry.urlText, "urlsList:", entry.urls, "rootUrl:", list.rootUrl);
    };
    for (const auto& model : list.models) {
        traceEntry("  - model name:", model);
        registerExternalModel(model.name, model.urls);
    }
    for (const auto& view : list.views) {
        traceEntry("  - view name:", view);
        registerExternalView(view.urls);
    }
    // Called even when the list added nothing, since this is what leads on to readiness.
    load();
}

Xml ResourceManager::resolveInclude(const Xml& xml, const char* attributeName, Allowance& allowance) const {
    const std::string names = xml.attribute(attributeName);
    // One comma decides for the whole text: "a,b|c" asks for the models "a" and "b|c", not for a
    // choice between the last two.
    const bool isEveryName = contains(names, ",");

    Xml result = xml.clone();
    for (const std::string& name : split(names, isEveryName ? "," : "|")) {
        const Xml model = getModel(name);
        // Missing models are skipped in both modes, which is how "a|b" falls through to "b".
        if (!model)
            continue;
        result = XMLUtil::mergedXML(result, model, allowance);
        if (!result || !isEveryName)
            break;
    }
    // Removed even when no name matched, so a later pass over the result does not resolve the same
    // include again.
    result.node().remove_attribute(attributeName);
    return result;
}

} // namespace brelvan

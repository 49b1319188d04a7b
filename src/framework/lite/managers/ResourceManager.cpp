#include "framework/lite/managers/ResourceManager.h"

#include "platform/Runtime.h"

namespace brelvan {

const ResourceManager::DomainList& ResourceManager::applicationDomainList() {
    if (!_applicationDomainListCache) {
        DomainList domains = {_applicationDomain, DefinitionDomain::framework()};
        std::erase(domains, nullptr);
        _applicationDomainListCache = std::move(domains);
    }
    return *_applicationDomainListCache;
}

std::shared_ptr<AssetClass> ResourceManager::getView(std::string_view className) {
    if (className.empty())
        return nullptr;
    if (const auto cached = _viewCache.find(className); cached != _viewCache.end())
        return cached->second;

    for (const auto& domain : applicationDomainList()) {
        if (const auto definition = domain->getDefinition(className)) {
            auto found = std::dynamic_pointer_cast<AssetClass>(definition);
            if (found)
                _viewCache.emplace(className, found);
            return found;
        }
    }
    return nullptr;
}

void ResourceManager::onInitialize() {
    _statusMessage = "Initialize resources";
    // The runtime's library outlives every application, so this pointer owns nothing.
    const std::shared_ptr<const ClipLibrary> library(std::shared_ptr<void>(), &Runtime::current().library());
    _applicationDomain = std::make_shared<DefinitionDomain>(library);
    dropCaches();
}

void ResourceManager::onDestroy() {
    dropCaches();
    _applicationDomain.reset();
    _statusMessage.clear();
}

void ResourceManager::dropCaches() {
    _applicationDomainListCache.reset();
    _viewCache.clear();
}

} // namespace brelvan

#pragma once

#include "framework/lite/managers/AssetClass.h"
#include "framework/lite/managers/BaseManager.h"
#include "framework/lite/managers/DefinitionDomain.h"

namespace brelvan {

/// Finds the class of a drawn asset or a sound by its linkage name.
class ResourceManager : public BaseManager {
public:
    using DomainList = std::vector<std::shared_ptr<DefinitionDomain>>;

    /// The domains in the order in which they are searched: the application's, then the framework's.
    const DomainList& applicationDomainList();
    /// The first domain that defines the name decides. Null, silently, when none does or its definition is no class.
    std::shared_ptr<AssetClass> getView(std::string_view className);

    const std::string& statusMessage() const { return _statusMessage; }

protected:
    void onInitialize() override;
    void onDestroy() override;

private:
    /// For whenever the set of loaded classes may have changed.
    void dropCaches();

    std::optional<DomainList> _applicationDomainListCache;
    std::map<std::string, std::shared_ptr<AssetClass>, std::less<>> _viewCache;
    std::shared_ptr<DefinitionDomain> _applicationDomain;
    std::string _statusMessage;
};

} // namespace brelvan

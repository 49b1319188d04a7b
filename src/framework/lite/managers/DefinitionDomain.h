#pragma once

#include "framework/lite/utils/Object.h"

#include <map>
#include <memory>

namespace brelvan {

class ClipLibrary;

/// Named definitions that were loaded together: the framework's own, the application's, or those of one asset package.
class DefinitionDomain {
public:
    /// Defines the library's clips and sounds, each as an AssetClass.
    explicit DefinitionDomain(std::shared_ptr<const ClipLibrary> library = nullptr) : _library(std::move(library)) {}

    /// The domain in which the framework's own code runs.
    static const std::shared_ptr<DefinitionDomain>& framework();
    /// A new domain of the current runtime's own clips and sounds.
    static std::shared_ptr<DefinitionDomain> ofBuiltInAssets();

    void define(std::string name, std::shared_ptr<Object> definition);
    /// Null for a name that the domain does not define.
    std::shared_ptr<Object> getDefinition(std::string_view name) const;

private:
    std::shared_ptr<const ClipLibrary> _library;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> _definitions;
};

} // namespace brelvan

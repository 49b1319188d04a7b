/*
 * Resolves names to definitions for one domain. Entries made through define are looked up first,
 * then the optional clip library, whose clips and sounds are wrapped as asset classes on demand.
 */
#include "framework/lite/managers/DefinitionDomain.h"

#include "framework/lite/managers/AssetClass.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/MovieClip.h"

namespace brelvan {

// The static is built on the first call and then shared by the whole process. It has no library,
// so it answers only for what has been defined in it.
const std::shared_ptr<DefinitionDomain>& DefinitionDomain::framework() {
    static const auto domain = [] {
        auto own = std::make_shared<DefinitionDomain>();
        own->define(AssetClass::plainContainer()->name(), AssetClass::plainContainer());
        return own;
    }();
    return domain;
}

std::shared_ptr<DefinitionDomain> DefinitionDomain::ofBuiltInAssets() {
    // The runtime's library outlives every application, so this pointer owns nothing.
    const std::shared_ptr<const ClipLibrary> library(std::shared_ptr<void>(), &Runtime::current().library());
    return std::make_shared<DefinitionDomain>(library);
}

void DefinitionDomain::define(std::string name, std::shared_ptr<Object> definition) {
    _definitions.insert_or_assign(std::move(name), std::move(definition));
}

// An explicit definition hides a library clip of the same name, and a clip hides a sound. Library
// results are not stored, so two lookups of one clip name give two distinct AssetClass objects.
std::shared_ptr<Object> DefinitionDomain::getDefinition(std::string_view name) const {
    if (const auto found = _definitions.find(name); found != _definitions.end())
        return found->second;
    if (!_library)
        return nullptr;

    const std::string linkageName(name);
    // The lambda holds its own pointer to the library, so the class can still create views after
    // this domain is gone.
    if (_library->hasClip(name))
        return std::make_shared<AssetClass>(linkageName,
                                            [library = _library, linkageName] { return library->create(linkageName); });
    if (const Sound* sound = _library->sound(name))
        return std::make_shared<AssetClass>(linkageName, *sound);
    return nullptr;
}

} // namespace brelvan

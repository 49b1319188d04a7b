/*
 * Finds the class of a value by its kind: text is looked up as a name, objects and views are
 * matched against the ClassRegistry. Inheritance checks resolve both sides this way and compare by
 * qualified name.
 */
#include "framework/lite/utils/reflection/GetClass.h"

#include "framework/lite/managers/DefinitionDomain.h"
#include "framework/lite/utils/reflection/ClassRegistry.h"
#include "platform/Runtime.h"
#include "platform/display/MovieClip.h"

namespace brelvan {

namespace {

std::shared_ptr<Class> classNamed(std::string_view name) {
    // The framework's definitions win over an asset of the same name, and assets are asked only
    // while a Runtime exists.
    auto definition = DefinitionDomain::framework()->getDefinition(name);
    if (!definition && Runtime::exists())
        definition = DefinitionDomain::ofBuiltInAssets()->getDefinition(name);
    return std::dynamic_pointer_cast<Class>(definition);
}

std::shared_ptr<Class> classOfView(DisplayObject& view) {
    if (auto defined = ClassRegistry::classOf(view))
        return defined;
    const auto clip = view.as<MovieClip>();
    return clip ? classNamed(clip->linkageName()) : nullptr;
}

} // namespace

std::shared_ptr<Class> getClass(const Value& target) {
    // A Class is an Object too, so this must come before the switch, which would look for the
    // class of the Class.
    if (auto itself = target.as<Class>())
        return itself;
    switch (target.kind()) {
    case Value::Kind::Text: return classNamed(target.toString());
    case Value::Kind::Object: return ClassRegistry::classOf(*target.object());
    case Value::Kind::DisplayObject: return classOfView(*target.displayObject());
    default: return nullptr;
    }
}

bool isClassOf(const Value& derivedObject, const Value& baseObject) {
    // Text on this side is not taken as a class name, so the answer is false.
    const auto derived = derivedObject.kind() == Value::Kind::Text ? nullptr : getClass(derivedObject);
    const auto base = getClass(baseObject);
    return derived && base && derived->isA(base->name());
}

} // namespace brelvan

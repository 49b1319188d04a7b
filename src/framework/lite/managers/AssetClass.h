#pragma once

#include "framework/lite/utils/reflection/Class.h"

#include <functional>
#include <memory>

namespace brelvan {

class DisplayObject;
struct Sound;

/// What a linkage name stands for: a kind of view that can be made again and again, or a sound.
class AssetClass : public Class {
public:
    using ViewFactory = std::function<std::shared_ptr<DisplayObject>()>;

    AssetClass(std::string name, ViewFactory factory) : Class(std::move(name)), _factory(std::move(factory)) {}
    AssetClass(std::string name, const Sound& sound) : Class(std::move(name)), _sound(&sound) {}

    /// The class of an empty display container.
    static std::shared_ptr<AssetClass> plainContainer();

    /// Null for a sound.
    std::shared_ptr<DisplayObject> createView() const { return _factory ? _factory() : nullptr; }
    /// Null for a view.
    const Sound* sound() const { return _sound; }

    Value createInstance() const override;

private:
    ViewFactory _factory;
    const Sound* _sound = nullptr;
};

} // namespace brelvan

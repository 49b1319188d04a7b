#pragma once

#include "framework/lite/utils/Object.h"

#include <functional>
#include <memory>

namespace brelvan {

class DisplayObject;
struct Sound;

/// What a linkage name stands for: a kind of view that can be made again and again, or a sound.
class AssetClass : public Object {
public:
    using ViewFactory = std::function<std::shared_ptr<DisplayObject>()>;

    AssetClass(std::string name, ViewFactory factory) : _name(std::move(name)), _factory(std::move(factory)) {}
    AssetClass(std::string name, const Sound& sound) : _name(std::move(name)), _sound(&sound) {}

    /// The class of an empty display container.
    static std::shared_ptr<AssetClass> plainContainer();

    const std::string& name() const { return _name; }
    /// Null for a sound.
    std::shared_ptr<DisplayObject> createView() const { return _factory ? _factory() : nullptr; }
    /// Null for a view.
    const Sound* sound() const { return _sound; }

    std::string toString() const override { return "[class " + _name + "]"; }

private:
    std::string _name;
    ViewFactory _factory;
    const Sound* _sound = nullptr;
};

} // namespace brelvan

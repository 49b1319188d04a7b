#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelvan {

class DisplayObject;

/// Why a command of a script could not be carried out.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string currentScreenId();
/// The lowest first.
std::vector<std::string> shownPopupIds();

/// Follows child names, joined by dots, from "screen" or from a popup's id. Throws CommandError.
std::shared_ptr<DisplayObject> objectAtPath(const std::string& path);
/// The way back, for messages: steps without a name are left out.
std::string pathOf(const DisplayObject& object);

} // namespace brelvan

#pragma once

#include "framework/lite/utils/Value.h"

namespace brelvan::URLUtil {

/// Adds a query parameter as it stands, without escaping. An empty address or name changes nothing.
std::string appendParam(std::string_view url, std::string_view paramName, const Value& paramValue = {});

/// Adds a parameter that changes with time, to keep caches from answering.
std::string preventCache(std::string_view url);

/// What follows the last slash.
std::string getFileName(std::string_view url);

} // namespace brelvan::URLUtil

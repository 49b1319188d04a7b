#pragma once

#include "platform/display/MovieClip.h"

namespace brelvan::MovieUtil {

/// The earliest label of exactly that name.
std::optional<FrameLabel> getFrameLabelByName(const MovieClip& movieClip, std::string_view labelName);

} // namespace brelvan::MovieUtil

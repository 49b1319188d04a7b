#include "framework/lite/utils/MovieUtil.h"

namespace brelvan::MovieUtil {

std::optional<FrameLabel> getFrameLabelByName(const MovieClip& movieClip, std::string_view labelName) {
    for (const FrameLabel& label : movieClip.labels()) {
        if (label.name == labelName)
            return label;
    }
    return std::nullopt;
}

} // namespace brelvan::MovieUtil

#pragma once

#include "framework/lite/core/Application.h"
#include "framework/lite/managers/SystemManager.h"
#include "platform/display/InputRouter.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {

using Events = std::vector<std::string>;

/// A runtime with a few clips and sounds of its own, and a record of what happened in which order.
class FrameworkTest : public testing::Test {
protected:
    static constexpr std::string_view CLIPS = R"(<clips>
        <clip name="Page">
            <group name="button" x="10" y="10"><rect width="50" height="50"/></group>
        </clip>
        <clip name="AssetStartScreenMobile"/>
    </clips>)";

    /// Puts a bare application on the stage, and so brings up the managers.
    SystemManager& startApplication() {
        t.stage().addChild(std::make_shared<Application>());
        return *SystemManager::getInstance();
    }

    void record(auto& signal, const std::string& event) {
        subscriptions.add(signal, [this, event] { events.push_back(event); });
    }

    Events takeEvents() { return std::exchange(events, {}); }
    Events takeTraces() { return std::exchange(t.system.traces, {}); }

    static auto hasLineWith(const std::string& text) { return testing::Contains(testing::HasSubstr(text)); }

    Events events;
    TestRuntime t{{.assets = {{"clips/test.xml", CLIPS}, {"sounds/ding.wav", "RIFF"}, {"sounds/tune.wav", "RIFF"}}}};
    Subscriptions subscriptions;
};

} // namespace brelvan

#pragma once

#include "platform/text/TextField.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {

/// A field on the stage, ten characters wide and three lines high. A character is 10 wide and 20 high.
class TextFieldFixture : public testing::Test {
protected:
    using Strings = std::vector<std::string>;

    TextFieldFixture() {
        field->setFormat({.font = {.size = 20}});
        field->setSize(100, 60);
        runtime.stage().addChild(field);
    }

    void wrap() {
        field->setMultiline(true);
        field->setWordWrap(true);
    }

    RecordingPainter painted() { return RecordingPainter(runtime.stage()); }

    TestRuntime runtime{{.assets = {}}};
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    Subscriptions subscriptions;
};

} // namespace brelvan

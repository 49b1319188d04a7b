/*
 * Feeds arbitrary markup to a text field and aborts when a rule about its text, scrolling or
 * drawing is broken. The first input byte sets up the field and the rest is its markup. An input
 * field also gets the start of that markup as a script of keys, taps and typing before the rules
 * are checked.
 */
#include "platform/core/Utf8.h"
#include "platform/display/InputRouter.h"
#include "platform/text/TextField.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <array>
#include <cstdlib>

namespace brelvan {
namespace {

// Unlike assert(), this still checks in builds that define NDEBUG.
void require(bool condition) {
    if (!condition)
        std::abort();
}

/// The bits of `options` choose how the field is set up.
std::shared_ptr<TextField> makeField(unsigned options) {
    constexpr std::array FITS{TextFormat::Fit::Scroll, TextFormat::Fit::Ellipsis, TextFormat::Fit::Shrink};
    auto field = std::make_shared<TextField>();
    field->setMultiline((options & 1U) != 0);
    field->setWordWrap((options & 2U) != 0);
    field->setPassword((options & 4U) != 0);
    field->setInput((options & 8U) != 0);
    field->setSize((options & 16U) != 0 ? 120 : 4, 50);
    // The top three bits pick the fit, wrapping around: options 40 gives 40 >> 5 = 1, an ellipsis,
    // and its bit 8 makes an input field.
    field->setFormat({.fit = FITS.at((options >> 5U) % FITS.size())});
    return field;
}

/// Takes each byte for a key, a tap or typing.
void edit(TestRuntime& runtime, std::string_view script) {
    constexpr std::array KEYS{KeyCode::BACKSPACE, KeyCode::DELETE, KeyCode::LEFT, KeyCode::RIGHT, KeyCode::UP,
                              KeyCode::DOWN,      KeyCode::HOME,   KeyCode::END,  KeyCode::ENTER};
    for (std::size_t offset = 0; offset < script.size(); ++offset) {
        const auto byte = static_cast<unsigned char>(script[offset]);
        // Remainders 0 to 8 are keys, 9 is a tap, 10 and 11 are typing. Byte 200 leaves 8, which
        // is ENTER, with shift since it is at least 128.
        const std::size_t action = byte % (KEYS.size() + 3);
        // May be shorter than four bytes, or empty at the end, and may cut a character in two. Its
        // bytes still serve as actions of their own in later rounds.
        const std::string piece(script.substr(offset + 1, 4));
        if (action < KEYS.size())
            runtime.input().keyDown({.keyCode = KEYS.at(action), .isShiftDown = byte >= 128});
        else if (action == KEYS.size())
            runtime.tap(Point{byte / 2.0, byte % 50 * 1.0});
        else
            runtime.input().type(piece, action % 2 == 0 ? piece : "");
    }
}

void check(unsigned options, std::string_view markup) {
    constexpr std::size_t LONGEST_SCRIPT = 16;
    TestRuntime runtime({.assets = {}});
    const auto field = makeField(options);
    runtime.stage().addChild(field);

    // The cut at half the length can fall inside a tag or a character, so the two calls may each
    // get a broken piece.
    field->setHtmlText(markup.substr(0, markup.size() / 2));
    field->setScrollV(field->maxScrollV());
    field->appendHtmlText(markup.substr(markup.size() / 2));
    if (field->isInput()) {
        runtime.stage().setFocus(field);
        edit(runtime, markup.substr(0, LONGEST_SCRIPT));
    }

    for (const std::string& drawn : RecordingPainter(runtime.stage()).strings())
        require(drawn == utf8::repaired(drawn));
    require(field->scrollV() <= field->maxScrollV());

    const std::string text = field->text();
    // Text that is escaped and set again must read back unchanged.
    field->setHtmlText(escapedMarkup(text));
    require(field->text() == text);
}

} // namespace
} // namespace brelvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte for the options; a single byte gives empty markup.
    if (size > 0)
        brelvan::check(data[0], {reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}

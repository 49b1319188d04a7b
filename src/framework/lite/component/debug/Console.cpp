/*
 * Collects log lines and draws them in a single text field on the stage. Each line is stored, but
 * the text is rebuilt from all of them only when a line arrives in view or `show` opens the field.
 * Binding to a stage creates the field hidden and subscribes to keys, wheel and resizing;
 * unbinding drops the field and keeps the lines.
 */
#include "framework/lite/component/debug/Console.h"

#include "framework/lite/utils/log/Trace.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace brelvan {

namespace {

constexpr double WHEEL_STEP = 10;
/// How far above the stage's bottom edge the end of the text may rise.
constexpr double END_MARGIN = 100;

Console* instance = nullptr;

// Holds only a console made by `getInstance`, while `instance` also points to one that was
// constructed directly.
std::unique_ptr<Console>& ownedInstance() {
    static std::unique_ptr<Console> owned;
    return owned;
}

std::shared_ptr<TextField> createTextField(double width) {
    TextFormat format;
    format.font.family = "Consolas,Calibri,Arial";
    format.color = Color::fromRgb(0xFFFFFF);

    auto field = std::make_shared<TextField>();
    field->setFormat(format);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(width);
    field->setAutoSize(TextField::AutoSize::Left);
    return field;
}

} // namespace

Console& Console::getInstance() {
    if (!instance)
        ownedInstance() = std::make_unique<Console>();
    return *instance;
}

void Console::initialize(Stage* stage) {
    if (stage)
        getInstance().setViewObject(stage->shared_from_this());
}

void Console::resetInstance() {
    if (ownedInstance())
        ownedInstance()->destroy();
    ownedInstance().reset();
    showHideKeyCode = KeyCode::BACK_QUOTE;
}

Console::Console() {
    // When this throws, the destructor does not run, so `instance` keeps pointing to the first
    // console.
    if (instance)
        throw std::logic_error("Debug Console is already created!");
    instance = this;
}

Console::~Console() {
    instance = nullptr;
}

std::shared_ptr<Stage> Console::stage() const {
    return std::dynamic_pointer_cast<Stage>(viewObject());
}

void Console::show() {
    if (!_textField)
        return;
    refreshText();
    _textField->setVisible(true);
    // Adding the field again lifts it above whatever has joined the stage since.
    stage()->addChild(_textField);
}

void Console::hide() {
    if (_textField)
        _textField->setVisible(false);
}

void Console::assignView() {
    SimpleComponent::assignView();
    Stage* const root = stage().get();
    if (!root) {
        trace("WARNING! Use stage instance as viewObject for Console!");
        return;
    }
    _textField = createTextField(root->stageWidth());
    root->addChild(_textField);
    hide();

    subscriptions.add(root->keyDownSignal(), this, &Console::stage_keyDownSignalHandler);
    subscriptions.add(root->wheelSignal(), this, &Console::stage_wheelSignalHandler);
    // The lambda holds the field itself and so does not depend on `_textField`, which unbinding
    // sets to null.
    subscriptions.add(root->resizeSignal(), [root, field = _textField] { field->setWidth(root->stageWidth()); });
}

void Console::unassignView() {
    if (_textField)
        std::exchange(_textField, nullptr)->removeFromParent();
    SimpleComponent::unassignView();
}

void Console::addLine(std::string line) {
    _lines.push_back(std::move(line));
    // Every new line moves all the others, which is worth laying out only while somebody looks.
    if (isVisible())
        refreshText();
}

void Console::refreshText() const {
    std::string text;
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line)
        text += *line + '\n';
    _textField->setText(text);
}

void Console::stage_keyDownSignalHandler(const KeyEvent& event) {
    if (event.keyCode != showHideKeyCode)
        return;
    if (isVisible())
        hide();
    else
        show();
}

void Console::stage_wheelSignalHandler(const WheelEvent& event) const {
    if (!isVisible())
        return;
    // A text 900 high on a stage 600 high overflows by 300, so its y runs from -400 to 0. A text
    // shorter than the stage gets 0 for both bounds and stays at the top. The lower bound never
    // exceeds 0, as `std::clamp` requires.
    const double overflow = _textField->height() - stage()->stageHeight();
    const double highest = overflow < 0 ? 0 : -overflow - END_MARGIN;
    _textField->setY(std::clamp(_textField->y() + WHEEL_STEP * event.delta, highest, 0.0));
}

} // namespace brelvan

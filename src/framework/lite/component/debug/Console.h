#pragma once

#include "framework/lite/component/SimpleComponent.h"
#include "framework/lite/utils/TextForm.h"

namespace brelvan {

class Stage;

/// The one on-screen log, newest line first, drawn on the stage itself above the application. It starts hidden; a key
/// toggles it and the wheel scrolls it. Lines are kept while it is hidden or unbound.
class Console : public SimpleComponent {
public:
    static inline int showHideKeyCode = KeyCode::BACK_QUOTE;

    static Console& getInstance();
    /// Binds the console to the stage; null does nothing.
    static void initialize(Stage* stage);
    /// Drops the console that `getInstance` made, with its lines.
    static void resetInstance();

    /// Throws std::logic_error when there already is one.
    Console();
    ~Console() override;

    std::shared_ptr<Stage> stage() const;
    void show();
    void hide();

    void log(const auto&... parts) { addLine(lineOf(parts...)); }

protected:
    void assignView() override;
    void unassignView() override;

private:
    void addLine(std::string line);
    void refreshText() const;
    void stage_keyDownSignalHandler(const KeyEvent& event);
    void stage_wheelSignalHandler(const WheelEvent& event) const;
    bool isVisible() const { return _textField && _textField->visible(); }

    std::shared_ptr<TextField> _textField;
    /// Oldest first.
    std::vector<std::string> _lines;
};

} // namespace brelvan

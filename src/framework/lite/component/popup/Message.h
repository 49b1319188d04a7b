#pragma once

#include "framework/lite/component/button/Button.h"

namespace brelvan {

/// The base of every popup: a clip drawn around its own origin, which may hold a title, a message, ok, close and cancel
/// buttons and a modal background. Binding hides it.
class Message : public SimpleComponent {
public:
    static constexpr double DESIGN_WIDTH = 1024;
    static constexpr double DESIGN_HEIGHT = 600;

    /// The application's scale and its offsets on the screen.
    static inline double screenRatio = 1;
    static inline double xShift = 0;
    static inline double yShift = 0;

    /// Child paths, read at binding.
    std::string textsNamePrefix;
    std::string buttonsNamePrefix;
    std::string titleTextName = "titleText";
    std::string messageTextName = "messageText";
    std::string modalName = "modal";
    std::string okButtonName = "okButton";
    std::string closeButtonName = "closeButton";
    std::string cancelButtonName = "cancelButton";

    bool isHideOnClick = false;
    bool isHideOnClickModal = false;
    bool isRemoveOnHide = true;
    bool isAutoCenter = true;
    /// Whether the modal background is stretched to the design size.
    bool isAutoScale = true;
    /// A listener of `okSignal` or `closeSignal` sets it to keep the popup open, for that one tap.
    bool isPreventHide = false;

    bool isShown() const { return _isShown; }
    bool isModal() const { return _isModal; }

    Signal<Message&>& showSignal() { return _showSignal; }
    /// On every `hide`, shown or not, and so once at binding.
    Signal<Message&>& hideSignal() { return _hideSignal; }
    /// These two fire before the popup hides. The cancel button counts as a close button.
    Signal<Message&>& okSignal() { return _okSignal; }
    Signal<Message&>& closeSignal() { return _closeSignal; }

    void setViewObject(std::shared_ptr<DisplayObject> view) override;

    virtual void show(bool isModal = true);
    virtual void hide();
    /// A text that is not given stays as it is.
    void setUpText(const std::optional<std::string>& title = std::nullopt,
                   const std::optional<std::string>& message = std::nullopt);
    /// Lays out a popup that is on the stage.
    virtual void onResize();

protected:
    void assignView() override;
    void unassignView() override;

    Button okButton;
    Button closeButton;
    Button cancelButton;

private:
    std::shared_ptr<TextField> findText(const std::string& name, const std::string& fallbackName) const;
    void showModalBackground();
    void layOut() const;
    void answer(Signal<Message&>& signal);

    bool _isShown = false;
    bool _isModal = false;
    std::weak_ptr<DisplayContainer> _parent;
    std::shared_ptr<TextField> _titleText;
    std::shared_ptr<TextField> _messageText;
    std::shared_ptr<InteractiveObject> _modal;
    Signal<Message&> _showSignal;
    Signal<Message&> _hideSignal;
    Signal<Message&> _okSignal;
    Signal<Message&> _closeSignal;
};

} // namespace brelvan

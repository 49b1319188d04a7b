/*
 * Shows and hides a popup clip and turns taps on its buttons into signals. `show` readies the
 * modal background, puts the view back into the parent remembered at binding and then lays it out;
 * `hide` makes the view invisible, stops its clip and may take it out of that parent. Button taps
 * go through `answer`, which signals first and hides afterwards.
 */
#include "framework/lite/component/popup/Message.h"

#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/utils/log/Logger.h"

namespace brelvan {

void Message::setViewObject(std::shared_ptr<DisplayObject> view) {
    const auto previous = viewObject();
    SimpleComponent::setViewObject(std::move(view));
    // Runs after the base call, and only for a different view, so giving a shown popup the view it
    // already has does not hide it.
    if (viewObject() && viewObject() != previous)
        hide();
}

void Message::show(bool isModal) {
    const auto view = sprite();
    if (!view)
        return;
    _isModal = isModal;
    _isShown = true;
    showModalBackground();
    view->setVisible(true);
    if (const auto parent = _parent.lock())
        parent->addChild(view);
    // Has to follow `addChild`, since a view that is off the stage is not laid out.
    onResize();
    _showSignal.dispatch(*this);
}

void Message::hide() {
    const auto view = sprite();
    if (!view)
        return;
    _isShown = false;
    view->setVisible(false);
    if (const auto clip = movieClip())
        clip->stop();
    if (isRemoveOnHide)
        view->removeFromParent();
    _hideSignal.dispatch(*this);
}

void Message::setUpText(const std::optional<std::string>& title, const std::optional<std::string>& message) {
    if (title && _titleText)
        _titleText->setText(*title);
    if (message && _messageText)
        _messageText->setText(*message);
}

void Message::onResize() {
    Logger::log_call("onResize: call");
    if (sprite() && sprite()->stage())
        layOut();
    Logger::log_leave("onResize: return");
}

void Message::assignView() {
    SimpleComponent::assignView();
    bind(okButton, buttonsNamePrefix + okButtonName);
    bind(closeButton, buttonsNamePrefix + closeButtonName);
    bind(cancelButton, buttonsNamePrefix + cancelButtonName);
    // Remembered now because `hide` may take the view out of its parent, after which the view no
    // longer leads there.
    _parent = child<DisplayContainer>("parent");
    _titleText = findText(titleTextName, "text_title");
    _messageText = findText(messageTextName, "text_message");
    _modal = child<InteractiveObject>(modalName);

    subscriptions.add(okButton.clickSignal(), [this] { answer(_okSignal); });
    subscriptions.add(closeButton.clickSignal(), [this] { answer(_closeSignal); });
    subscriptions.add(cancelButton.clickSignal(), [this] { answer(_closeSignal); });
    onChildClick("this", [this] {
        if (isHideOnClick)
            hide();
    });
    onChildClick(modalName, [this] {
        if (isHideOnClickModal)
            hide();
    });
    if (ResizeManager* resizeManager = systemManager() ? systemManager()->resizeManager() : nullptr)
        subscriptions.add(resizeManager->resizeSignal(), this, &Message::onResize);
}

void Message::unassignView() {
    _parent.reset();
    _titleText.reset();
    _messageText.reset();
    _modal.reset();
    SimpleComponent::unassignView();
}

std::shared_ptr<TextField> Message::findText(const std::string& name, const std::string& fallbackName) const {
    const auto field = child<TextField>(textsNamePrefix + name);
    return field ? field : child<TextField>(textsNamePrefix + fallbackName);
}

// An unwanted background is taken out and not just made invisible; `_modal` keeps it alive
// meanwhile. When wanted again it goes in at index 0, behind the popup's other children.
void Message::showModalBackground() {
    if (!_modal)
        return;
    _modal->setVisible(_isModal);
    if (!_isModal)
        _modal->removeFromParent();
    else if (!_modal->parent())
        sprite()->addChildAt(_modal, 0);
}

void Message::layOut() const {
    // Puts the clip's origin at (512, 300), the middle of the design size.
    if (isAutoCenter)
        displayObject()->setPosition({DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2});
    if (!_modal)
        return;
    _modal->setScale(screenRatio);
    if (isAutoCenter)
        _modal->setPosition({0, 0});
    if (isAutoScale) {
        _modal->setWidth(DESIGN_WIDTH);
        _modal->setHeight(DESIGN_HEIGHT);
    }
}

void Message::answer(Signal<Message&>& signal) {
    signal.dispatch(*this);
    // Read after the signal, in which a listener may set the flag, and cleared in the same step so
    // that the next tap hides the popup again.
    if (!std::exchange(isPreventHide, false))
        hide();
}

} // namespace brelvan

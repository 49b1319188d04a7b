/*
 * Empties the password field at each binding and, on OK, hands the typed text to the model to join
 * the selected table.
 */
#include "app/components/popups/PrivatePasswordPopup.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

namespace {

constexpr char PASSWORD_TEXT[] = "passwordText";

} // namespace

void PrivatePasswordPopup::assignView() {
    Message::assignView();
    setChildText(PASSWORD_TEXT, "");
    subscriptions.add(okSignal(), this, &PrivatePasswordPopup::okSignalHandler);
}

void PrivatePasswordPopup::okSignalHandler() const {
    const auto passwordText = child<TextField>(PASSWORD_TEXT);
    // Without the model or the field, OK sends nothing.
    if (protocolModel && passwordText)
        protocolModel->joinSelectedTable(passwordText->text());
}

} // namespace brelvan

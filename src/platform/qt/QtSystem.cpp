/*
 * Passes each service on to Qt or the C library, converting between standard strings and Qt's own.
 */
#include "platform/qt/QtSystem.h"

#include "platform/qt/WebAddress.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

namespace brelvan {

void QtSystem::trace(std::string_view line) {
    // The copy adds the closing zero that a view may lack.
    std::fprintf(stderr, "%s\n", std::string(line).c_str());
}

void QtSystem::openPage(const std::string& url) {
    // An address that `webAddress` turns down is dropped silently.
    if (const auto address = webAddress(url))
        QDesktopServices::openUrl(*address);
}

void QtSystem::exit() {
    // Queued, so that it also works before the event loop has started.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

std::string QtSystem::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtSystem::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtSystem::formatCurrency(double amount, const std::string& locale) {
    // The locale also decides the currency: en_US writes 1234.5 as $1,234.50.
    return QLocale(QString::fromStdString(locale)).toCurrencyString(amount).toStdString();
}

} // namespace brelvan

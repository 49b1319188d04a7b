/*
 * Maps each name to one file in the folder and reads or replaces that file as a whole.
 */
#include "platform/qt/QtStorage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace brelvan {

namespace {

// Both kinds of slash are refused on every platform.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

QtStorage::QtStorage(const std::string& folder)
    : _folder(folder.empty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brelvan"
                             : QString::fromStdString(folder)) {}

// A refused name and a file that cannot be opened both give nothing, whereas an empty file gives
// an empty text.
std::optional<std::string> QtStorage::read(const std::string& name) {
    QFile file(pathOf(name));
    if (!isPlainName(name) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool QtStorage::write(const std::string& name, std::string_view bytes) {
    // QSaveFile writes to a temporary file that the commit renames, so a step that fails earlier
    // leaves the old content.
    QSaveFile file(pathOf(name));
    // The commit would flush too, but overlooks a failure to do so and puts half a file in place.
    return isPlainName(name) && QDir().mkpath(_folder) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush() && file.commit();
}

QString QtStorage::pathOf(const std::string& name) const {
    return _folder + '/' + QString::fromStdString(name);
}

} // namespace brelvan

#pragma once

#include "platform/device/Storage.h"

#include <QString>

namespace brelvan {

/// The files of one folder, which the first write creates. A name that would lead out of it is refused.
class QtStorage : public Storage {
public:
    /// The empty text stands for a folder of our own in the user's data folder.
    explicit QtStorage(const std::string& folder);

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes) override;

private:
    QString pathOf(const std::string& name) const;

    QString _folder;
};

} // namespace brelvan

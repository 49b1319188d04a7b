#pragma once

#include <QUrl>
#include <optional>
#include <string>

namespace brelvan {

/// The address, if it is an http or https one with a host. Nothing else is ever loaded or opened.
inline std::optional<QUrl> webAddress(const std::string& text) {
    const QUrl url(QString::fromStdString(text));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    return url;
}

} // namespace brelvan

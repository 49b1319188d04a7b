#pragma once

#include "platform/clips/ClipLibrary.h"

#include <deque>
#include <pugixml.hpp>

namespace brelvan {

/// The parsed files of a library, and what they define by name.
class ClipFiles : public std::enable_shared_from_this<ClipFiles> {
public:
    using Definitions = std::map<std::string, pugi::xml_node, std::less<>>;

    /// Whether a drawing is written out at its first painting instead of with its clip.
    bool isArtDeferred = false;

    /// Throws ClipError.
    void addClips(const AssetFile& file);
    /// The drawing is parsed when it is first asked for.
    void addArt(std::string_view name, const AssetFile& file);

    const Definitions& clips() const { return _clips; }
    const Definitions& styles() const { return _styles; }
    /// Null for an unknown name.
    const std::string* color(std::string_view name) const;
    /// The drawing's root element; empty for an unknown name.
    pugi::xml_node art(std::string_view name);

    /// Counts work done for the element, and fails once it is more than any honest file needs: a few lines that repeat
    /// and include one another could otherwise take for ever.
    void spend(pugi::xml_node element, std::size_t work);
    void resetWork() { _work = 0; }

    /// Throws a ClipError that names the node's file and line.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

private:
    struct Document {
        std::string path;
        std::vector<std::ptrdiff_t> lineStarts;
        pugi::xml_document xml;

        [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& problem) const;
    };

    pugi::xml_node parse(const AssetFile& file, std::string_view rootName);

    std::deque<Document> _documents;
    Definitions _clips;
    Definitions _styles;
    Definitions _parsedArt;
    std::map<std::string, std::string, std::less<>> _colors;
    std::map<std::string, AssetFile, std::less<>> _artFiles;
    std::size_t _work = 0;
};

} // namespace brelvan

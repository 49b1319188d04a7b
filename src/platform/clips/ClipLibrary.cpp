/*
 * Sorts asset files into clip definitions, drawings and sounds by folder and extension, and makes
 * clips by linkage name. The compiler owns the parsed files, so each lookup and each count of work
 * goes through it. A request for a clip compiles a timeline first and then wraps it in a
 * MovieClip.
 */
#include "platform/clips/ClipLibrary.h"

#include "platform/clips/ClipCompiler.h"
#include "platform/display/MovieClip.h"

namespace brelvan {

namespace {

/// What stands between the folder and the extension, if the path has both.
std::optional<std::string_view> nameIn(std::string_view path, std::string_view folder, std::string_view extension) {
    // The folders end in "/" and the extensions begin with ".", so the two matches cannot overlap
    // and the length below cannot wrap around.
    if (!path.starts_with(folder) || !path.ends_with(extension))
        return std::nullopt;
    // Subfolders stay in the name: "art/hero/eye.svg" gives "hero/eye".
    return path.substr(folder.size(), path.size() - folder.size() - extension.size());
}

} // namespace

ClipLibrary::ClipLibrary(const std::vector<AssetFile>& files, ArtReading artReading)
    : _compiler(std::make_unique<ClipCompiler>()) {
    _compiler->files().isArtDeferred = artReading == ArtReading::AtFirstPaint;
    // A file that fits none of the three patterns is skipped without an error. Of two sounds with
    // one name, the first is kept.
    for (const AssetFile& file : files) {
        if (nameIn(file.path, "clips/", ".xml"))
            _compiler->files().addClips(file);
        else if (const auto art = nameIn(file.path, "art/", ".svg"))
            _compiler->files().addArt(*art, file);
        else if (const auto sound = nameIn(file.path, "sounds/", ".wav"))
            _sounds.emplace(*sound, Sound{std::string(*sound), file.bytes});
    }
}

ClipLibrary::~ClipLibrary() = default;

std::unique_ptr<ClipLibrary> ClipLibrary::fromPackage(std::string_view name, std::string_view xml) {
    auto library = std::make_unique<ClipLibrary>(std::vector<AssetFile>());
    library->_compiler->files().addClips({name, xml});
    // All clips of a package share one allowance of work.
    for (const std::string& clip : library->clipNames())
        library->_compiler->compile(clip);
    return library;
}

bool ClipLibrary::hasClip(std::string_view name) const {
    return _compiler->files().clips().contains(name);
}

std::vector<std::string> ClipLibrary::clipNames() const {
    std::vector<std::string> names;
    for (const auto& definition : _compiler->files().clips())
        names.push_back(definition.first);
    return names;
}

std::shared_ptr<MovieClip> ClipLibrary::create(std::string_view name) const {
    // Work is counted per request, so that many clips made in turn do not use up the allowance
    // together.
    _compiler->files().resetWork();
    auto timeline = _compiler->compile(name);
    return timeline ? MovieClip::create(std::move(timeline)) : nullptr;
}

const Sound* ClipLibrary::sound(std::string_view name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : &found->second;
}

void ClipLibrary::check() const {
    for (const std::string& clip : clipNames()) {
        _compiler->files().resetWork();
        _compiler->compile(clip);
    }
}

} // namespace brelvan

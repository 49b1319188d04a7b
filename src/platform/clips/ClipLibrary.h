#pragma once

#include "platform/device/Audio.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

class ClipCompiler;
class MovieClip;

/// One of the artists' files, with its path below the assets folder.
struct AssetFile {
    std::string_view path;
    std::string_view bytes;
};

/// The files of `assets/`, compiled into the program.
std::vector<AssetFile> builtInAssets();

/// A mistake in an artist's file. The message begins with the file and the line.
struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Creates drawn clips and finds sounds by linkage name; `docs/clips.md` describes the files. They are data only:
/// loading them runs no code and reaches no other file. A clip is read closely when it is first asked for.
class ClipLibrary {
public:
    /// When a drawing is read closely, and so when a mistake in it is thrown. `AtFirstPaint` spares the start-up all
    /// that is not yet on the screen; it is for files that are known to be sound.
    enum class ArtReading { WithItsClip, AtFirstPaint };

    /// Takes "clips/*.xml", "art/*.svg" and "sounds/*.wav". The bytes of art and sounds must outlive the library.
    /// Throws ClipError.
    explicit ClipLibrary(const std::vector<AssetFile>& files, ArtReading artReading = ArtReading::WithItsClip);
    ~ClipLibrary();

    /// A library of one clip file that carries its art inside it. All of it is checked here, so `create` will not
    /// throw. Throws ClipError.
    static std::unique_ptr<ClipLibrary> fromPackage(std::string_view name, std::string_view xml);

    bool hasClip(std::string_view name) const;
    std::vector<std::string> clipNames() const;
    /// A new clip, which may outlive the library; null for an unknown name. Throws ClipError.
    std::shared_ptr<MovieClip> create(std::string_view name) const;

    /// Null for an unknown name.
    const Sound* sound(std::string_view name) const;

    /// Reads every clip now, with its drawings unless those wait for their first painting. Throws ClipError.
    void check() const;

private:
    std::unique_ptr<ClipCompiler> _compiler;
    std::map<std::string, Sound, std::less<>> _sounds;
};

/// A new clip from the current runtime's library; null for an unknown linkage name.
std::shared_ptr<MovieClip> createClip(std::string_view name);

} // namespace brelvan

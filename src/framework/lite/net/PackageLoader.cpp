/*
 * Turns package bytes, downloaded or given, into the content of one shared domain. Both ways meet
 * in `read`, which replaces that content in place, so holders of the `domain` pointer see the new
 * package.
 */
#include "framework/lite/net/PackageLoader.h"

#include "framework/lite/managers/DefinitionDomain.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/device/Device.h"

namespace brelvan {

PackageLoader::PackageLoader() : _domain(std::make_shared<DefinitionDomain>()) {
    // The zero timer delays the reading until `loadBytes` has returned. The bytes are moved out
    // first, so a listener may call `loadBytes` again meanwhile.
    _subscriptions.add(_readTimer.tickSignal(), [this] { read(std::exchange(_givenBytes, {})); });
}

void PackageLoader::load(const std::string& url) {
    unload();
    _call = device().network.load({.url = url}, [this](const HttpReply& reply) {
        if (reply.isOk)
            read(reply.body);
        else
            errorSignal.dispatch(reply.error);
    });
}

void PackageLoader::loadBytes(std::string_view bytes) {
    unload();
    _givenBytes = bytes;
    _readTimer.restart();
}

void PackageLoader::unload() {
    _call.reset();
    _readTimer.stop();
    _givenBytes.clear();
    _byteCount = 0;
    *_domain = DefinitionDomain();
}

void PackageLoader::read(const std::string& bytes) {
    _byteCount = static_cast<int>(bytes.size());
    try {
        *_domain = DefinitionDomain(ClipLibrary::fromPackage("package", bytes));
    } catch (const ClipError& error) {
        // The domain is still empty from `unload`, but the byte count stays.
        errorSignal.dispatch(error.what());
        return;
    }
    completeSignal.dispatch();
}

} // namespace brelvan

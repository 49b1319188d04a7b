#include "platform/qt/QtHost.h"

#include <QRandomGenerator>

namespace brelvan {

QtHost::QtHost(const Configuration& configuration, const ClipLibrary& library, ScreenSize size, Audio& audio,
               System& system)
    : _random(QRandomGenerator::system()->generate64()), _network(configuration.trustedCertificate),
      _storage(configuration.storage), _standIns(configuration, _storage, _clock),
      _runtime({.configuration = configuration,
                .clock = _clock,
                .random = _random,
                .textShaper = _textShaper,
                .pictureDecoder = _pictureDecoder,
                .network = _network,
                .audio = audio,
                .storage = _storage,
                .system = system,
                .hostBridge = _standIns.hostBridge,
                .socialLogin = _standIns.socialLogin,
                .graphSession = _standIns.socialLogin,
                .productStore = _standIns.productStore,
                .inAppBilling = _standIns.inAppBilling,
                .adService = _standIns.adService},
               library, size.width, size.height),
      _loop(_runtime) {}

} // namespace brelvan

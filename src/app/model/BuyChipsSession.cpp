#include "app/model/BuyChipsSession.h"

#include "app/Main.h"
#include "app/constants/MainConstants.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/ModelManager.h"

namespace brelvan {

namespace {

ProtocolModel* protocolModel() {
    return SystemManager::getInstance()->modelManager()->getModel<ProtocolModel>(ProtocolModel::NAME);
}

} // namespace

IBuyChipsSession::Store BuyChipsSession::store() const {
    switch (Main::operatingSystem) {
    case Main::OS_ANDROID: return Store::GooglePlay;
    case Main::OS_IOS: return Store::AppStore;
    default: return Store::None;
    }
}

std::string BuyChipsSession::googleLicenseKey() const {
    return MainConstants::GOOGLE_LICENSE_KEY();
}

std::optional<std::string> BuyChipsSession::userId() const {
    const ProtocolModel* model = protocolModel();
    return model && !model->userIdAuthorize.empty() ? std::optional(model->userIdAuthorize) : std::nullopt;
}

void BuyChipsSession::updateUserInfo() {
    // Without a connection the command would open one, and sign a player who has logged out back in. The next login
    // brings the balance anyway.
    if (ProtocolModel* model = protocolModel(); model && model->isConnected())
        model->updateUserInfo();
}

} // namespace brelvan

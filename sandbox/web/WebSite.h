#pragma once

#include "sandbox/web/ChipShop.h"
#include "sandbox/web/WebRequest.h"

#include <functional>

namespace brelvan::sandbox {

struct Casino;
struct Player;

struct WebReply {
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int status = 200;
};

/// Gives the PNG of a drawing under `art/`, named like "gifts/Crown"; empty when it has none.
using Painter = std::function<std::string(const std::string& drawing)>;

/// Every web address that the client uses, whichever of the operator's hosts it would belong to.
class WebSite {
public:
    WebSite(Casino& casino, Painter painter);

    WebReply answer(const WebRequest& request);

private:
    Player* authenticate(const WebRequest& request) const;
    WebReply logIn(const WebRequest& request) const;
    WebReply friends(const WebRequest& request) const;
    std::string leaderboard(const std::function<bool(const Player&)>& includes) const;
    WebReply picture(const std::string& path) const;

    Casino& _casino;
    Painter _painter;
    ChipShop _shop;
};

} // namespace brelvan::sandbox

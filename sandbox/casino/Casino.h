#pragma once

#include "sandbox/casino/Lobby.h"
#include "sandbox/casino/Roster.h"
#include "sandbox/wire/Scrambler.h"

namespace brelvan::sandbox {

class Session;

/// The state that the game connections and the web site share.
struct Casino {
    Settings settings;
    Scrambler scrambler;
    /// The social access token that the web site accepts, for any player.
    std::string token;
    Scheduler scheduler{settings.isFast};
    Roster roster{settings};
    Lobby lobby{roster, scheduler, settings.seed};
    std::map<const Player*, Session*> sessions;
};

} // namespace brelvan::sandbox

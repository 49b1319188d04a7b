#pragma once

#include "sandbox/Scheduler.h"
#include "sandbox/casino/Player.h"

namespace brelvan::sandbox {

/// The first field of a buddy message, in either direction.
enum BuddyStep { BUDDY_ASK = 1, BUDDY_SENT, BUDDY_ASKED, BUDDY_ACCEPTED, BUDDY_DECLINED, BUDDY_IGNORED, BUDDY_REMOVED };

/// Asks to be buddies, which a bot soon accepts. Between buddies it ends the tie: the client has no other word for
/// that.
void askBuddy(Player& asker, Player& other, Scheduler& scheduler);

/// Does nothing unless `asker` has asked and `answer` accepts, declines or ignores.
void answerBuddy(Player& asked, Player& asker, std::int64_t answer);

} // namespace brelvan::sandbox

/*
 * Keeps the buddy ties between players: an ask waits in the other player's askerIds until an
 * answer removes it, and a tie stands in the buddyIds of both.
 */
#include "sandbox/casino/Buddies.h"

namespace brelvan::sandbox {

namespace {

constexpr Duration BOT_ANSWER_TIME{2500};

} // namespace

void askBuddy(Player& asker, Player& other, Scheduler& scheduler) {
    if (&asker == &other)
        return;
    if (asker.buddyIds.erase(other.id) > 0) {
        other.buddyIds.erase(asker.id);
        asker.send(Message(reply::BUDDY, BUDDY_REMOVED, other.avatarUrl, other.name));
        return;
    }
    other.askerIds.insert(asker.id);
    asker.send(Message(reply::BUDDY, BUDDY_SENT, asker.avatarUrl, other.avatarUrl, asker.name, other.name));
    other.send(Message(reply::BUDDY, BUDDY_ASKED, asker.avatarUrl, asker.name, asker.id));
    // The callback holds references, so both players must outlive the pause.
    if (other.isBot)
        scheduler.afterPause(BOT_ANSWER_TIME, [&asker, &other] { answerBuddy(other, asker, BUDDY_ACCEPTED); });
}

void answerBuddy(Player& asked, Player& asker, std::int64_t answer) {
    // The erase comes last, so an answer out of range leaves the ask open, while a valid one uses
    // it up and cannot count twice.
    if (answer < BUDDY_ACCEPTED || answer > BUDDY_IGNORED || asked.askerIds.erase(asker.id) == 0)
        return;
    if (answer == BUDDY_ACCEPTED) {
        asked.buddyIds.insert(asker.id);
        asker.buddyIds.insert(asked.id);
    }
    asker.send(Message(reply::BUDDY, answer, asked.avatarUrl, asked.name));
}

} // namespace brelvan::sandbox

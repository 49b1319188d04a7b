/*
 * Signs in to an in-process sandbox and exchanges scrambled messages with it. Requests go straight
 * into the session, and replies come back through send(), which splits them into fields and
 * appends them to one growing list. await() reads that list from a position that only moves
 * forward and advances the sandbox's clock when it runs out, while all() and balance() look at the
 * whole list.
 */
#include "TestClient.h"

#include "sandbox/Text.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace brelvan::sandbox {

namespace {

constexpr Duration PATIENCE = std::chrono::hours(1);
constexpr std::size_t BALANCE_IN_RECORD = 10;

} // namespace

TestClient::TestClient(Sandbox& sandbox, std::string userId) : id(std::move(userId)), _sandbox(sandbox) {
    const WebReply login = sandbox.request("/ver2/public/mobilelogin?uid=" + id + "&access_token=" + sandbox.token());
    session = sandbox.connect(*this);
    // The session id from the web login serves as the password. Waiting for "2" makes sure that
    // balance() has a record to read.
    say("1||" + id + "||" + nlohmann::json::parse(login.body).at("user").at("sessionID").get<std::string>());
    await("2");
}

void TestClient::say(const std::string& request) {
    // For ASCII the two directions agree.
    session->receive(_sandbox.scrambler().scramble(request + "||") + '\0' + '\0');
}

Fields TestClient::await(std::string_view code) {
    for (Duration waited{0};;) {
        while (_readCount < messages.size()) {
            if (const Fields& message = messages[_readCount++]; message[0] == code)
                return message;
        }
        // With no task planned the step is the whole patience, so the wait ends with the exception
        // at once.
        const Duration step = _sandbox.untilNextTask().value_or(PATIENCE);
        if ((waited += step) >= PATIENCE)
            throw std::runtime_error("no message " + std::string(code) + " came");
        _sandbox.advance(step);
    }
}

Fields TestClient::awaitTurn() {
    for (;;) {
        // "0" offers nothing and "4" comes while others act, so both are passed over.
        if (Fields controls = await("47"); controls[1] != "0" && controls[1] != "4")
            return controls;
    }
}

std::vector<Fields> TestClient::all(std::string_view code) const {
    std::vector<Fields> found = messages;
    std::erase_if(found, [code](const Fields& message) { return message[0] != code; });
    return found;
}

std::int64_t TestClient::balance() const {
    const auto isRecord = [](const Fields& message) { return message[0] == "2" || message[0] == "58"; };
    return std::stoll(
        split(std::find_if(messages.rbegin(), messages.rend(), isRecord)->at(1), ",,").at(BALANCE_IN_RECORD));
}

void TestClient::send(std::string_view bytes) {
    // Read as units, the bytes beyond ASCII come out as other letters, which no test looks at.
    messages.push_back(split(_sandbox.scrambler().unscramble(bytes.substr(0, bytes.size() - 1)).value(), "||"));
    // Each message ends in "||", which leaves an empty field behind the last one.
    messages.back().pop_back();
}

} // namespace brelvan::sandbox

#pragma once

#include "platform/core/Geometry.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace brelvan {

class OffScreenClient;

/// Carries out a script's commands on the client, as a player's finger and eyes would.
class Driver {
public:
    explicit Driver(OffScreenClient& client) : _client(client) {}

    /// The answer to one line of a script, as one line of JSON.
    std::string answer(const std::string& line);

private:
    using Json = nlohmann::ordered_json;

    Json execute(const std::string& command, const std::string& rest);
    void tap(const std::vector<std::string>& arguments);
    void drag(const std::vector<std::string>& arguments);
    void type(const std::string& text);
    void key(const std::string& name);
    void wait(const std::string& duration);
    void shot(const std::string& path);

    OffScreenClient& _client;
};

} // namespace brelvan

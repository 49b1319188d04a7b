/*
 * Starts a sandbox process on a loopback address of its own and derives client configurations from
 * the file that it writes. The appearance of that file is the sign that the sandbox is ready.
 */
#include "journeys/SandboxProcess.h"

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace brelvan {

namespace {

constexpr const char* WRITTEN_FILE = "sandbox.json";

/// The game's port is fixed. A process id has 22 bits, which leaves room for three sandboxes at a time in one test.
std::string ownHost() {
    static int count = 0;
    const int address = (count++ % 3 + 1) << 22 | getpid();
    const auto byte = [address](int index) { return std::to_string(address >> 8 * index & 0xFF); };
    return "127." + byte(2) + "." + byte(1) + "." + byte(0);
}

std::vector<std::string> commandFor(const TemporaryFolder& folder, std::vector<std::string> options) {
    options.insert(options.begin(), {std::string(BRELVAN_BIN) + "/brelvan-sandbox", "--host", ownHost(),
                                     "--write-config", folder.path(WRITTEN_FILE)});
    return options;
}

} // namespace

// The folder is declared before the process, so its path exists when the command is built.
SandboxProcess::SandboxProcess(const std::vector<std::string>& options) : _process(commandFor(_folder, options)) {
    while (!std::filesystem::exists(_folder.path(WRITTEN_FILE))) {
        if (!_process.isRunning())
            throw std::runtime_error("The sandbox did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string SandboxProcess::writeConfiguration(const nlohmann::json& changes) const {
    static int count = 0;
    auto configuration = nlohmann::json::parse(std::ifstream(_folder.path(WRITTEN_FILE)));
    // Set before the merge, so that the changes can still replace it. A null in them removes a
    // key.
    configuration["storage"] = _folder.path("storage");
    configuration.merge_patch(changes);
    return _folder.write("client" + std::to_string(++count) + ".json", configuration.dump());
}

} // namespace brelvan

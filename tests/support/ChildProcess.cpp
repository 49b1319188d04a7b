/*
 * Forks a program that has one end of a socket pair as its standard input and output, and talks to
 * it through the other end. Its exit status is collected by polling and then kept, so later
 * questions get the same answer.
 */
#include "support/ChildProcess.h"

#include <array>
#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brelvan {

namespace {

constexpr int PATIENCE_MS = 60'000;
constexpr int STATUS_NOT_FOUND = 127;
constexpr int STATUS_KILLED = 128;

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, Errors errors) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both original ends out of the program; the copies made by dup2 do not
    // inherit the flag. Otherwise the program would hold this side's end too and never see its
    // input close.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (_id = fork()) < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (errors == Errors::AmongLines)
            dup2(ends[1], STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp failed. Unlike exit, this does not run the parent's exit handlers
        // or flush its copied buffers.
        _exit(STATUS_NOT_FOUND);
    }
    // While this copy stayed open, reading would not report the end of the program's output.
    close(ends[1]);
    _channel = ends[0];
}

ChildProcess::~ChildProcess() {
    // A program may miss a request to end, so it is asked again, and in the end not asked.
    constexpr int POLITE_TRIES = 200;
    constexpr int PAUSE_MS = 25;
    // 200 tries 25 ms apart give the program about five seconds before it is killed.
    for (int tries = 0; isRunning(); ++tries) {
        kill(_id, tries < POLITE_TRIES ? SIGTERM : SIGKILL);
        usleep(PAUSE_MS * 1000);
    }
    close(_channel);
}

void ChildProcess::writeLine(const std::string& line) {
    const std::string bytes = line + "\n";
    // Without the flag, writing to a program that has gone would raise SIGPIPE and end the test.
    send(_channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    while (true) {
        pollfd output{.fd = _channel, .events = POLLIN};
        if (poll(&output, 1, PATIENCE_MS) == 0)
            throw std::runtime_error("A program does not answer");
        char character = 0;
        // Reading single bytes leaves whatever follows the line in the socket for the next call.
        // An unfinished last line is dropped.
        if (read(_channel, &character, 1) != 1)
            return std::nullopt;
        if (character == '\n')
            return line;
        line += character;
    }
}

bool ChildProcess::isRunning() {
    // Once reaped, the id may belong to another process, so a stored status prevents a second
    // wait.
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id)
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : STATUS_KILLED + WTERMSIG(status);
    return !_status;
}

int ChildProcess::finish() {
    constexpr int PAUSE_MS = 5;
    // Closes only the sending direction, so the program sees its input end but can still write.
    shutdown(_channel, SHUT_WR);
    for (int waited = 0; isRunning(); waited += PAUSE_MS) {
        if (waited > PATIENCE_MS)
            throw std::runtime_error("A program does not end");
        usleep(PAUSE_MS * 1000);
    }
    return *_status;
}

} // namespace brelvan

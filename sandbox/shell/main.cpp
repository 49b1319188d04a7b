/*
 * Starts the sandbox from the command line: it checks the options, builds a Server, writes the
 * client's configuration and then runs Qt's event loop. The configuration has to wait for the
 * server, because the web ports are chosen while it starts listening. Bad options end with status
 * 2, a runtime error with EXIT_FAILURE.
 */
#include "sandbox/shell/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>
#include <stdexcept>

using namespace brelvan::sandbox;

namespace {

constexpr int BAD_USAGE = 2;

int fail(const QString& reason, int status) {
    std::fprintf(stderr, "brelvan-sandbox: %s\n", qPrintable(reason));
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the servers of Brelvan Poker. It runs until it is stopped.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"write-config", "Write the client's configuration to FILE, once listening, and the certificate to FILE.pem.",
         "FILE"},
        {"host", "Listen on this loopback address (127.0.0.1).", "127.x.y.z", "127.0.0.1"},
        {"seed", "Make the cards and the bots repeatable.", "N",
         QString::number(QRandomGenerator::system()->generate())},
        {"fast", "Leave out the pauses for animations and thinking bots."},
        {"ios", "Configure the client as an iOS device instead of an Android one."},
    });
    // parse, unlike process, returns on an error, so that fail can report it with its own status.
    // Help comes next, before the check for write-config, or --help alone would be refused;
    // showHelp ends the program.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText(), BAD_USAGE);
    if (parser.isSet("help"))
        parser.showHelp();
    if (!parser.isSet("write-config") || !parser.positionalArguments().isEmpty())
        return fail("expected --write-config FILE and options only; see --help", BAD_USAGE);

    bool isSeedValid = false;
    // Text that is no unsigned number leaves isSeedValid false, so the flag is read only after
    // this. Without --seed the value is the random default, which the start message prints so that
    // the run can be repeated.
    const Settings settings{.seed = parser.value("seed").toULongLong(&isSeedValid),
                            .isFast = parser.isSet("fast"),
                            .host = parser.value("host").toStdString(),
                            .device = parser.isSet("ios") ? "ios" : "android"};
    if (!isSeedValid)
        return fail("--seed takes a whole number", BAD_USAGE);

    try {
        Server server(settings);
        server.writeConfig(parser.value("write-config"));
        std::fprintf(stderr, "brelvan-sandbox: listening on %s:%d with seed %s\n", settings.host.c_str(), GAME_PORT,
                     qPrintable(parser.value("seed")));
        return QCoreApplication::exec();
    } catch (const std::runtime_error& error) {
        return fail(error.what(), EXIT_FAILURE);
    }
}

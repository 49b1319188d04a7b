/*
 * Measures how fast server messages are unscrambled and turned into signals. Each message is
 * scrambled once, outside the timed loop. unscramble() then times the codec alone, while receive()
 * times the whole path through MessageReader, a fake connection and GameProtocol to the listeners,
 * for one short message and for long ones of several lengths.
 */
#include "framework/lite/utils/log/Logger.h"
#include "framework/net/protocol/GameProtocol.h"
#include "platform/device/MessageReader.h"
#include "support/ServerCodec.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace brelvan {
namespace {

const std::string RAISE = "17||3||2500||1247500||18750||<b>Marguerite</b> raises to $2,500||250||500||";

std::string scrambled(std::string_view message) {
    return ServerCodec{testConfiguration().evenKey, testConfiguration().oddKey}.scramble(message);
}

// Appends whole copies, so a record is never cut and the result may run past `size`: the 53-byte
// table item at 4,096 gives 78 copies, or 4,134 bytes. An empty text with a size above zero would
// loop forever.
std::string repeated(std::string_view text, std::size_t size) {
    std::string result;
    while (result.size() < size)
        result += text;
    return result;
}

/// Times a message from the socket's bytes to the last of its signals, with logging off.
void receive(benchmark::State& state, const std::string& message) {
    TestRuntime runtime({.assets = {}});
    Logger::isEnabled = false;
    GameProtocol protocol;
    protocol.initialize("game.test", 2500);
    protocol.connect();
    FakeConnection& connection = runtime.network.socket();
    connection.accept();

    // Declared before the subscriptions, because their callbacks hold a reference to it and it
    // must outlive them.
    std::int64_t firings = 0;
    Subscriptions subscriptions;
    const auto listenTo = [&](auto&... signal) { (subscriptions.add(signal, [&firings] { ++firings; }), ...); };
    listenTo(protocol.addToLogSignal(), protocol.userRaiseSignal(), protocol.userChipsPotChangeSignal(),
             protocol.updatePotValueSignal(), protocol.updateStakeValuesSignal(), protocol.tableListReceiveSignal(),
             protocol.openUserCardsSignal());

    const std::string bytes = scrambled(message) + '\0';
    MessageReader reader;
    for ([[maybe_unused]] const auto iteration : state) {
        std::string_view unread = bytes;
        // value() throws if the reader hands back no message, so a broken setup cannot pass for a
        // fast one.
        connection.deliver(reader.next(unread).value());
    }
    // Divided by the iterations when reported: 3,000 firings in 1,000 rounds show as 3.
    state.counters["signals"] = benchmark::Counter(static_cast<double>(firings), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}

void unscramble(benchmark::State& state) {
    const DataCodec codec(testConfiguration().evenKey, testConfiguration().oddKey);
    const std::string message = scrambled(repeated(RAISE + "Zoë", 64 << 10));
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(codec.decrypt(message));
    state.SetBytesProcessed(state.iterations() * std::ssize(message));
    state.SetLabel("target: 100 MB/s or more");
}
BENCHMARK(unscramble);

void receiveRaise(benchmark::State& state) {
    receive(state, RAISE);
    state.SetLabel("target: under 5 us");
}
BENCHMARK(receiveRaise)->Unit(benchmark::kMicrosecond);

void receiveLong(benchmark::State& state, const std::string& head, std::string_view item) {
    receive(state, head + repeated(item, state.range(0)));
    state.SetLabel("target: linear in the length");
}

/// Two short and two long ones: compare within a pair, since a long message also pays for fresh pages of memory.
void lengths(benchmark::internal::Benchmark* benchmark) {
    // If the cost is linear, 16 KiB takes about four times as long as 4 KiB, and 1,536 KiB about
    // three times as long as 512 KiB.
    benchmark->Arg(4 << 10)->Arg(16 << 10)->Arg(512 << 10)->Arg(1536 << 10)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(receiveLong, tables, "4||", "1042||Monte Carlo||6||9||250||500||10000||100000||H||")->Apply(lengths);
BENCHMARK_CAPTURE(receiveLong, escapes, "39||", "a&dbstick&b&dbcomma&")->Apply(lengths);
BENCHMARK_CAPTURE(receiveLong, seats, "26||", "8:As,Kd;")->Apply(lengths);

} // namespace
} // namespace brelvan

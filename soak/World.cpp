/*
 * Runs the client and the sandbox in lockstep on one clock. Each step moves the client, then the
 * sandbox by the same time, answers some of the waiting web requests, and settles until the line
 * has nothing more to carry. Painting and the clearing of the fakes' records come once, after the
 * last step of an advance. The random numbers used here come from the seeded generator, so the
 * order of the draws is part of what a seed plays back.
 */
#include "soak/World.h"

#include "platform/core/Strings.h"
#include "platform/launch/ConfigurationFile.h"
#include "sandbox/shell/Art.h"
#include "soak/Failure.h"
#include "support/TemporaryFolder.h"

#include <QDir>
#include <iostream>

namespace brelvan::soak {

namespace {

/// Neither side runs ahead of the other by more than this.
constexpr Milliseconds STEP = 50;
constexpr Milliseconds POLL_INTERVAL = 200;
/// At every step, so that web replies come late and out of order.
constexpr int WEB_ANSWER_PERCENT = 40;
constexpr int HTTP_OK = 200;
/// Of 255. Smoothed edges come out a shade different where a painted region ends.
constexpr int COLOR_TOLERANCE = 24;

sandbox::Settings onOwnHost(sandbox::Settings settings) {
    settings.host = Line::ownHost();
    return settings;
}

std::string formOf(const HttpRequest& request) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : request.variables)
        pairs.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    return join(pairs, "&");
}

// The cache is static, so every world in the process shares it and a drawing is painted once
// however often clients are relaunched.
std::string paintOnce(const std::string& drawing) {
    static std::map<std::string, std::string> pictures;
    const auto [entry, isNew] = pictures.try_emplace(drawing);
    if (isNew)
        entry->second = sandbox::paintDrawing(drawing);
    return entry->second;
}

// Gives the smallest rectangle around all pixels with a channel that is off by more than the
// tolerance: a difference of 24 passes, 25 counts. Both images must have the same size and four
// bytes to a pixel, so that byte 13 of a row belongs to column 13 / 4 = 3.
QRect differingArea(const QImage& one, const QImage& other) {
    QRect area;
    for (int y = 0; y < one.height(); ++y) {
        const uchar* row = one.constScanLine(y);
        const uchar* otherRow = other.constScanLine(y);
        if (std::equal(row, row + one.bytesPerLine(), otherRow))
            continue;
        for (int byte = 0; byte < one.bytesPerLine(); ++byte) {
            if (std::abs(row[byte] - otherRow[byte]) > COLOR_TOLERANCE)
                area |= QRect(byte / static_cast<int>(sizeof(QRgb)), y, 1, 1);
        }
    }
    return area;
}

} // namespace

World::World(const sandbox::Settings& settings, ScreenSize screenSize)
    : random(settings.seed), _sandbox(onOwnHost(settings), paintOnce),
      _line(_sandbox), _options{.configuration =
                                    readConfiguration(TemporaryFolder().write("client.json", _sandbox.clientConfig())),
                                .screenWidth = screenSize.width,
                                .screenHeight = screenSize.height,
                                .seed = settings.seed,
                                .textShaper = &_shaper,
                                .pictureDecoder = &_decoder,
                                .network = &_line} {
    launch();
}

World::~World() {
    if (std::uncaught_exceptions() == 0 || !_canvas)
        return;
    // The picture shows the last painting, which may be older than the screen and popups named
    // beside it.
    const QString path = QDir::temp().filePath("brelvan-soak-%1.png").arg(_options.seed);
    _canvas->image().save(path);
    std::cerr << "Seed " << _options.seed << " failed on the screen " << _client->screenId() << " with the popups ["
              << join(_client->popups(), ", ") << "]: see " << path.toStdString() << '\n';
}

// The stored files are copied out before the client that holds them goes, and the canvas goes
// before the stage it was made on.
void World::relaunch() {
    _options.files = _client->storage.files;
    _canvas.reset();
    _client.reset();
    launch();
}

void World::launch() {
    _client.emplace(_options);
    // The sandbox's clock runs on through a relaunch. A client started anew after 60000 ms must
    // begin 60000 ms later too, or the two would disagree about the time.
    _client->clock.startSinceEpoch += _now;
    _canvas.emplace(_client->stage(), _shaper);
    advance(0);
}

// Settling first delivers what the caller has just done before any time passes. A duration of 120
// is then taken in steps of 50, 50 and 20.
void World::advance(Milliseconds duration) {
    settle();
    for (const Milliseconds end = _now + duration; _now < end;) {
        const Milliseconds step = std::min(end - _now, STEP);
        _now += step;
        _client->advance(step);
        _sandbox.advance(sandbox::Duration(step));
        answerWeb();
        settle();
    }
    if (_now >= _nextPainting && _client->stage().needsPainting()) {
        _canvas->paintChanges();
        _nextPainting = _now + paintInterval;
    }
    forgetRecords();
}

// The condition is tested before the limit. With a limit of 500 it is tested at 0, 200, 400 and
// 600, and one that first holds at 600 still passes.
void World::waitFor(const std::string& what, Milliseconds limit, const std::function<bool()>& condition) {
    for (const Milliseconds end = _now + limit; !condition(); advance(POLL_INTERVAL))
        require(_now < end, "waited in vain for " + what);
}

void World::checkPicture() {
    _canvas->paintChanges();
    // A deep copy, because paintAll draws on the same canvas.
    const QImage patched = _canvas->image().copy();
    _canvas->paintAll();
    const QRect area = differingArea(patched, _canvas->image());
    require(area.isEmpty(), QString("the screen was out of date in %1x%2 pixels at %3, %4")
                                .arg(area.width())
                                .arg(area.height())
                                .arg(area.x())
                                .arg(area.y())
                                .toStdString());
}

void World::settle() {
    do
        _client->settle();
    while (_line.exchange());
}

void World::answerWeb() {
    for (FakeRequest* request : _line.web.pending()) {
        if (!random.chance(WEB_ANSWER_PERCENT))
            continue;
        // The sandbox carries the request out even when the client is then told that it failed, as
        // when a reply is lost on its way back.
        sandbox::WebReply reply = _sandbox.request(request->url, formOf(*request));
        if (reply.status == HTTP_OK && !random.chance(webFailurePercent))
            request->respond(std::move(reply.body));
        else
            request->fail();
    }
}

/// The fakes keep a record of everything, which would pass for a leak.
void World::forgetRecords() {
    std::erase_if(_line.web.requests, [](const auto& request) { return !request->isPending(); });
    _client->audio.playbacks.clear();
    _client->system.traces.clear();
    _client->system.vibrations.clear();
    _client->system.openedPages.clear();
    _client->interstitials.clear();
}

} // namespace brelvan::soak

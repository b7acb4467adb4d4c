/*
 * Runs the game without a window or sound, on a clock that moves only when told to. The
 * constructor builds the services, opens the store if there is a save folder, and hands the engine
 * its seed, clock and services; step then counts a frame and runs the director, and draw paints
 * the scene into memory. The destructor shuts the director down before it takes the services back,
 * because the engine holds pointers into this object.
 */
#include "platform/headless/headless_platform.h"

#include <optional>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/url_opener.h"
#include "platform/art/art_assets.h"
#include "platform/render/compositor.h"
#include "platform/render/frame_recorder.h"
#include "platform/render/png.h"
#include "platform/shell/desktop_shell.h"
#include "platform/storage/disk_files.h"
#include "platform/storage/save_folder.h"

namespace quillan {
namespace {

std::time_t parseLocalTime(const std::string& text) {
    // The -1 lets mktime work out for itself whether daylight saving applies on that date.
    std::tm fields{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // strptime stops after the seconds, so 2026-03-10T12:00:00Z leaves a Z behind and is refused.
    if (!rest || *rest != '\0')
        throw std::runtime_error("\"" + text + "\" is not a time like 2026-03-10T12:00:00");
    return std::mktime(&fields);
}

std::vector<ArtSource> artWith(const std::string& extraRows) {
    std::vector<ArtSource> sources = embeddedArt();
    sources.push_back({"extra.art", extraRows});
    return sources;
}

} // namespace

// Members are built in this order and destroyed in reverse. shell is given a pointer to
// saveFolder, and recorder is given art, so both must stay below what they use.
struct HeadlessPlatform::Services {
    explicit Services(const HeadlessOptions& options)
        : saveFolder(options.saveDir.empty() ? std::nullopt : std::optional(reachSaveFolder(options.saveDir))),
          files({options.assetsDir, options.saveDir, embeddedTranslations()}),
          shell(saveFolder ? &*saveFolder : nullptr, options.cloudDir), art(artWith(options.extraArt)) {}

    std::optional<HeldFolder> saveFolder;
    DiskFiles files;
    DesktopShell shell;
    ArtAssets art;
    FrameRecorder recorder{art};
    Compositor compositor;
};

// calendarStart_ is declared first, so a malformed time throws before the save folder is reached
// for.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : calendarStart_(parseLocalTime(options.now)), savesToDisk_(!options.saveDir.empty()),
      services_(std::make_unique<Services>(options)) {
    if (savesToDisk_)
        store().open(openSaveFolder(*services_->saveFolder));
    seedRandom(options.seed);
    // Worked out afresh at each call, so step and skipTime both move it.
    setClock([this] { return calendarStart_ + frames_ / kFramesPerSecond; });
    setUrlOpener([this](std::string_view address) { openedUrls_.emplace_back(address); });
    setAudio(&audio_);
    setFiles(&services_->files);
    setAssets(&services_->art);
}

HeadlessPlatform::~HeadlessPlatform() {
    director().shutDown();
    if (savesToDisk_) {
        store().commit();
        store().open(nullptr);
    }
    setAssets(nullptr);
    setFiles(nullptr);
    setAudio(nullptr);
    setUrlOpener({});
    setClock({});
}

void HeadlessPlatform::step() {
    // Counted before the director runs, so the first frame already sees a count of 1.
    ++frames_;
    director().step();
}

double HeadlessPlatform::seconds() const {
    return static_cast<double>(frames_) / kFramesPerSecond;
}

const Image& HeadlessPlatform::draw() {
    services_->compositor.paint(services_->recorder.record(kScreen));
    return services_->compositor.image();
}

void HeadlessPlatform::shot(const std::string& path) {
    savePng(draw(), path);
}

bool HeadlessPlatform::askedToLeave() const {
    return services_->shell.wantsToLeave();
}

ArtAssets& HeadlessPlatform::art() {
    return services_->art;
}

} // namespace quillan

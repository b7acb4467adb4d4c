#include "fuzz/targets.h"

#include <SDL_mixer.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "engine/files.h"
#include "platform/art/art_assets.h"
#include "platform/desktop/mixer_audio.h"

namespace quillan::fuzz {
namespace {

using std::chrono::steady_clock;

/// About half a second of sound, at the mixer's size of a buffer: longer than any seed, so music loops.
constexpr int kBuffersPlayed = 24;
/// A buffer that is not mixed by then never will be; the watchdog calls that a hang.
constexpr auto kLongestBuffer = std::chrono::seconds(5);

constexpr std::string_view kLine = "Level 12: 1,250 coins! Привет, друзья. Ωμέγα λάθος. ÀÉÎÕÜ ßæøñ";

/// Offers the game one file under one name.
class OneFile : public Files {
public:
    OneFile() { setFiles(this); }
    OneFile(const OneFile&) = delete;
    ~OneFile() override { setFiles(nullptr); }

    void hold(std::string name, const std::string& bytes) {
        name_ = std::move(name);
        bytes_ = bytes;
    }
    bool exists(std::string_view name) override { return name == name_; }

protected:
    std::string bytesOf(std::string_view name) override { return name == name_ ? bytes_ : ""; }

private:
    std::string name_;
    std::string bytes_;
};

std::atomic<long> buffersMixed = 0;

void countBuffer(int /*channel*/, void* /*stream*/, int /*bytes*/, void* /*unused*/) {
    ++buffersMixed;
}

/// The mixer at the pace of its thread: SDL's disk driver, writing nowhere without a pause, mixes seconds of sound in
/// a few milliseconds.
class Sounds : public Target {
protected:
    Sounds() {
        setenv("SDL_AUDIODRIVER", "disk", 0);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
        setenv("SDL_DISKAUDIODELAY", "0", 0);
        audio_.emplace(art_);
        // Every mixed buffer passes through the effects of the whole mix, whatever the game does with the mixer.
        if (!Mix_RegisterEffect(MIX_CHANNEL_POST, countBuffer, nullptr, nullptr))
            throw std::runtime_error(std::string("no sound device: ") + Mix_GetError());
    }
    /// What the last file left to the mixing thread is mixed before the device closes, so that it fails as that
    /// file's run.
    ~Sounds() override { mix(2); }

    /// Waits for the mixer to mix that many more buffers.
    static void mix(int buffers) {
        const long until = buffersMixed + buffers;
        const auto giveUp = steady_clock::now() + kLongestBuffer * buffers;
        while (buffersMixed < until && steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    /// A new name for each file, so that the game decodes each anew.
    std::string named(const std::string& bytes) {
        std::string name = "sound " + std::to_string(++files_) + ".mp3";
        disk_.hold(name, bytes);
        return name;
    }

    MixerAudio& audio() { return *audio_; }

private:
    OneFile disk_;
    ArtAssets art_{std::vector<ArtSource>{}};
    std::optional<MixerAudio> audio_;
    long files_ = 0;
};

class Music : public Sounds {
public:
    void take(const std::string& bytes) override {
        const std::string name = named(bytes);
        audio().playMusic(name, true);
        mix(kBuffersPlayed);
        audio().pauseMusic();
        mix(2);
        audio().resumeMusic();
        mix(kBuffersPlayed);
        audio().playMusic(name, false);
        mix(kBuffersPlayed);
        audio().stopMusic();
    }
};

class Effect : public Sounds {
public:
    void take(const std::string& bytes) override {
        const std::string name = named(bytes);
        audio().playEffect(name);
        audio().playEffect(name, true);
        mix(kBuffersPlayed);
        audio().pauseAllEffects();
        mix(2);
        audio().resumeAllEffects();
        mix(kBuffersPlayed);
        audio().stopAllEffects();
    }
};

volatile int zero = 0;
volatile int sink = 0;

void divideByZero(int /*channel*/, void* /*stream*/, int /*bytes*/, void* /*unused*/) {
    sink = 1 / zero;
}

/// Faults of the fuzzer's own, each named by the whole of a file, so that a test sees each kind of report reach the
/// output with its run while the game's sound device is open: in the thread of the runs, or left to the mixing thread.
class Faults : public Sounds {
public:
    void take(const std::string& bytes) override {
        static const std::unordered_map<std::string_view, void (*)()> kFaults = {
            {"shift", [] { sink = 1 << (zero + 40); }},
            {"heap-overflow",
             [] {
                 const std::unique_ptr<volatile char[]> bytes(new char[4]);
                 sink = bytes[zero + 4];
             }},
            {"late-division", [] { Mix_RegisterEffect(MIX_CHANNEL_POST, divideByZero, nullptr, nullptr); }},
            {"abort", [] { std::abort(); }},
            {"hang",
             [] {
                 for (;;)
                     std::this_thread::sleep_for(std::chrono::seconds(1));
             }},
        };
        if (const auto fault = kFaults.find(bytes); fault != kFaults.end())
            fault->second();
    }
};

/// Assets made anew for each file, as a game started with it would make them. A picture that fails is painted as
/// its row of the tables.
class Art : public Target {
protected:
    explicit Art(std::string name) : name_(std::move(name)) {}

    ArtAssets withFile(const std::string& bytes) {
        disk_.hold(name_, bytes);
        return ArtAssets({{"fuzz.art", name_ + " 40x30: box"}});
    }

    const std::string& name() const { return name_; }

private:
    OneFile disk_;
    std::string name_;
};

class PictureFile : public Art {
public:
    PictureFile() : Art("MainScreenBG.jpg") {}

    void take(const std::string& bytes) override {
        ArtAssets art = withFile(bytes);
        if (const Picture* picture = art.picture(name())) {
            art.render(*picture, 1);
            art.render(*picture, 0.3f);
        }
    }
};

class FontFile : public Art {
public:
    FontFile() : Art("OMNIBLACK_demo.otf") {}

    void take(const std::string& bytes) override {
        ArtAssets art = withFile(bytes);
        art.measure(name(), kLine);
        art.render({.text = kLine, .font = name(), .size = 30, .outline = {255, 0, 0}, .outlineWidth = 2}, 1.5f);
    }
};

} // namespace

std::unique_ptr<Target> targetOf(std::string_view kind) {
    if (kind == "music")
        return std::make_unique<Music>();
    if (kind == "effect")
        return std::make_unique<Effect>();
    if (kind == "picture")
        return std::make_unique<PictureFile>();
    if (kind == "font")
        return std::make_unique<FontFile>();
    if (kind == "fault")
        return std::make_unique<Faults>();
    return nullptr;
}

} // namespace quillan::fuzz

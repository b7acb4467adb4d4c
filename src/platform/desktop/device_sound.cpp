/*
 * Pulls blocks of samples from a decoder, has SDL turn them into stereo floats, resamples those
 * where the rates differ and queues them as 16-bit samples in ready_. Callers run convertBlock()
 * until it returns false and then finish(), or let stream() do both, and take() copies the queue
 * out. frames_ counts what was decoded since the top, and both seconds() and the cut at known
 * damage rest on it.
 */
#include "platform/desktop/device_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillan {
namespace {

/// Also at the lowest rate that a decoder gives, a block converts to a few buffers of the device.
constexpr std::size_t kFramesInABlock = 1024;

// Full scale, 1.0, becomes 32768, one more than a Sint16 holds, so it is clamped to 32767 before
// the cast; 0.5 gives 16384.
Sint16 toDevice(float sample) {
    return static_cast<Sint16>(std::lrint(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
}

} // namespace

DeviceSound::DeviceSound(std::unique_ptr<SoundDecoder> decoder)
    : decoder_(std::move(decoder)),
      toStereo_(SDL_NewAudioStream(decoder_->format().samples, static_cast<Uint8>(decoder_->format().channels),
                                   decoder_->format().rate, AUDIO_F32SYS, static_cast<Uint8>(kDeviceFormat.channels),
                                   decoder_->format().rate)),
      block_(kFramesInABlock * decoder_->format().frameBytes()) {
    if (!toStereo_)
        fault_ = SDL_GetError();
    if (decoder_->format().rate != kDeviceFormat.rate)
        resampler_.emplace(decoder_->format().rate, kDeviceFormat.rate);
    if (resampler_ && !resampler_->fault().empty())
        fault_ = resampler_->fault();
}

DeviceSound::~DeviceSound() {
    SDL_FreeAudioStream(toStereo_);
}

bool DeviceSound::convertBlock() {
    const std::size_t frameBytes = decoder_->format().frameBytes();
    if (!fault_.empty() || lost_ || finished_ || (damagedAt_ && frames_ >= *damagedAt_))
        return false;
    std::size_t bytes = decoder_->read(block_);
    // On a later pass the block is cut at the known damage: with damage at frame 1500, a second
    // read of 1024 frames keeps 476.
    if (damagedAt_)
        bytes = std::min<std::size_t>(bytes, (*damagedAt_ - frames_) * frameBytes);
    if (bytes == 0 && !decoder_->fault().empty()) {
        // Damage at frame 0 is kept too, so later calls return false without reading, but
        // noteDamage_ is not called for it.
        damagedAt_ = frames_;
        if (noteDamage_ && frames_ > 0)
            noteDamage_(decoder_->fault(), seconds());
    }
    if (bytes == 0)
        return false;
    if (SDL_AudioStreamPut(toStereo_, block_.data(), static_cast<int>(bytes)) != 0) {
        fault_ = SDL_GetError();
        return false;
    }
    const std::size_t frames = bytes / frameBytes;
    decoder_->gave(frames);
    frames_ += frames;
    return keepConverted(false);
}

void DeviceSound::finish() {
    if (fault_.empty() && !finished_ && SDL_AudioStreamFlush(toStereo_) == 0)
        keepConverted(true);
    // Set even where the flush fails, so convertBlock() gives nothing more until restart().
    finished_ = true;
}

bool DeviceSound::keepConverted(bool last) {
    const int bytes = SDL_AudioStreamAvailable(toStereo_);
    stereo_.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    if (bytes > 0 && SDL_AudioStreamGet(toStereo_, stereo_.data(), bytes) != bytes) {
        fault_ = SDL_GetError();
        return false;
    }
    std::span<const float> converted = stereo_;
    if (resampler_) {
        resampled_.clear();
        if (!resampler_->convert(stereo_, last, resampled_)) {
            fault_ = resampler_->fault();
            return false;
        }
        converted = resampled_;
    }
    // Erasing only once more than half is taken moves fewer samples than were handed out: with
    // 3000 held and 1600 taken, 1400 move.
    if (taken_ > ready_.size() / 2) {
        ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(taken_));
        taken_ = 0;
    }
    const std::size_t had = ready_.size();
    ready_.resize(had + converted.size());
    std::ranges::transform(converted, ready_.begin() + static_cast<std::ptrdiff_t>(had), toDevice);
    return true;
}

std::size_t DeviceSound::ready() const {
    return (ready_.size() - taken_) * sizeof(Sint16);
}

// Copies whole samples only, so an odd last byte of `into` stays unfilled.
std::size_t DeviceSound::take(std::span<Uint8> into) {
    const std::size_t samples = std::min(into.size() / sizeof(Sint16), ready_.size() - taken_);
    if (samples == 0)
        return 0;
    std::memcpy(into.data(), ready_.data() + taken_, samples * sizeof(Sint16));
    taken_ += samples;
    return samples * sizeof(Sint16);
}

std::size_t DeviceSound::stream(std::span<Uint8> into, bool loop) {
    // Starting over at most once for each buffer keeps a piece of a few samples from holding up the mixer.
    bool startedOver = false;
    while (ready() < into.size()) {
        if (convertBlock())
            continue;
        // Unlike restart(), this leaves the converters and ready_ as they are, so the end of the
        // piece is still heard before its top.
        if (loop && !startedOver && fault_.empty() && rewind()) {
            startedOver = true;
            continue;
        }
        // What the resampler holds follows the piece's end, or its top again where it loops.
        if (!loop || lost_)
            finish();
        break;
    }
    return take(into);
}

// damagedAt_ and fault_ outlast this, so known damage still ends the sound and a failed conversion
// still stops it.
bool DeviceSound::restart() {
    SDL_AudioStreamClear(toStereo_);
    if (resampler_)
        resampler_->clear();
    ready_.clear();
    taken_ = 0;
    finished_ = false;
    return rewind();
}

bool DeviceSound::rewind() {
    frames_ = 0;
    decoder_->allowTheTop();
    // Once this is set, convertBlock() refuses until a later rewind succeeds.
    lost_ = !decoder_->rewind();
    decoder_->allowOnlyForSound();
    return !lost_;
}

double DeviceSound::seconds() const {
    return static_cast<double>(frames_) / decoder_->format().rate;
}

const std::string& DeviceSound::fault() const {
    return fault_.empty() ? decoder_->fault() : fault_;
}

} // namespace quillan

#include "platform/desktop/resampler.h"

namespace quillan {
namespace {

/// Its loss is far below what 16 bits can tell, and it passes 90 % of the band: as sox's own default does, at a few
/// hundredths of the time that the sound plays for, also at 192 kHz.
constexpr int kQuality = SRC_SINC_MEDIUM_QUALITY;
constexpr int kChannels = 2;

} // namespace

Resampler::Resampler(int fromRate, int toRate)
    : state_(nullptr, src_delete), ratio_(static_cast<double>(toRate) / fromRate) {
    int error = 0;
    state_.reset(src_new(kQuality, kChannels, &error));
    if (!state_)
        fault_ = src_strerror(error);
}

bool Resampler::convert(std::span<const float> in, bool last, std::vector<float>& out) {
    if (!state_)
        return false;
    const auto inFrames = static_cast<long>(in.size() / kChannels);
    // Room for all that the block converts to, and for what the filter still holds.
    constexpr long kHeld = 1024;
    const long room = static_cast<long>(static_cast<double>(inFrames) * ratio_) + kHeld;
    SRC_DATA data{.data_in = in.data(), .input_frames = inFrames, .end_of_input = last, .src_ratio = ratio_};
    do {
        const std::size_t had = out.size();
        out.resize(had + static_cast<std::size_t>(room) * kChannels);
        data.data_out = out.data() + had;
        data.output_frames = room;
        if (const int error = src_process(state_.get(), &data); error != 0) {
            out.resize(had);
            fault_ = src_strerror(error);
            return false;
        }
        out.resize(had + static_cast<std::size_t>(data.output_frames_gen) * kChannels);
        if (data.input_frames_used == 0 && data.output_frames_gen == 0)
            break;
        data.data_in += data.input_frames_used * kChannels;
        data.input_frames -= data.input_frames_used;
    } while (data.input_frames > 0 || last);
    return true;
}

void Resampler::clear() {
    if (state_)
        src_reset(state_.get());
}

} // namespace quillan

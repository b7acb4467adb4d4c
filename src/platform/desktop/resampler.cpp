#include "platform/desktop/resampler.h"

namespace quillan {
namespace {

constexpr unsigned kChannels = 2;
/// What sox itself resamples with by default: its loss is far below what 16 bits can tell, it passes 95 % of the
/// band, and it takes a few thousandths of the time that the sound plays for, also from 192 kHz.
constexpr unsigned long kQuality = SOXR_HQ;

} // namespace

Resampler::Resampler(int fromRate, int toRate)
    : converter_(nullptr, soxr_delete), ratio_(static_cast<double>(toRate) / fromRate) {
    const soxr_io_spec_t floats = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(kQuality, 0);
    soxr_error_t error = nullptr;
    converter_.reset(soxr_create(fromRate, toRate, kChannels, &error, &floats, &quality, nullptr));
    if (!converter_)
        fault_ = error ? error : "the resampler cannot start";
}

bool Resampler::convert(std::span<const float> in, bool last, std::vector<float>& out) {
    if (!converter_ || !process(in, out))
        return false;
    // Without input, it gives up what it holds, a piece at a time.
    while (last) {
        const std::size_t had = out.size();
        if (!process({}, out))
            return false;
        last = out.size() > had;
    }
    return true;
}

bool Resampler::process(std::span<const float> in, std::vector<float>& out) {
    // Room for all that the block converts to, and for what the filter gives up at the end.
    constexpr std::size_t kHeld = 1024;
    do {
        const std::size_t inFrames = in.size() / kChannels;
        const std::size_t room = static_cast<std::size_t>(static_cast<double>(inFrames) * ratio_) + kHeld;
        const std::size_t had = out.size();
        out.resize(had + room * kChannels);
        std::size_t used = 0;
        std::size_t made = 0;
        const soxr_error_t error = soxr_process(converter_.get(), in.empty() ? nullptr : in.data(), inFrames, &used,
                                                out.data() + had, room, &made);
        out.resize(had + made * kChannels);
        if (error) {
            fault_ = error;
            return false;
        }
        if (used == 0 && made == 0)
            break;
        in = in.subspan(used * kChannels);
    } while (!in.empty());
    return true;
}

void Resampler::clear() {
    if (converter_)
        soxr_clear(converter_.get());
}

} // namespace quillan

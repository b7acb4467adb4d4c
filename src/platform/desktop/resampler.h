#pragma once

#include <memory>
#include <soxr.h>
#include <span>
#include <string>
#include <vector>

namespace quillan {

/// Converts stereo samples to another rate. It keeps what it holds of one block for the next, so that a sound put in
/// blocks is heard as the whole would be, and gives up all it holds at the end.
class Resampler {
public:
    Resampler(int fromRate, int toRate);

    /// Adds to `out` what `in` converts to, and with `last` all that is still held; after that, only `clear` goes on.
    /// False where the converter fails, and says why in `fault`.
    bool convert(std::span<const float> in, bool last, std::vector<float>& out);
    /// Forgets what it holds, for a sound that starts again.
    void clear();
    const std::string& fault() const { return fault_; }

private:
    bool process(std::span<const float> in, std::vector<float>& out);

    std::unique_ptr<soxr, decltype(&soxr_delete)> converter_;
    double ratio_;
    std::string fault_;
};

} // namespace quillan

#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace quillan {

/// What libjpeg makes of `samples`, rows of `width` pixels of the components that `colours` has, top row first.
/// `setUp` may change the encoder after its defaults, and `begun` write markers once it has started.
std::string encodedJpeg(int width, int height, J_COLOR_SPACE colours, const std::vector<std::uint8_t>& samples,
                        const std::function<void(jpeg_compress_struct&)>& setUp,
                        const std::function<void(jpeg_compress_struct&)>& begun = {});

} // namespace quillan

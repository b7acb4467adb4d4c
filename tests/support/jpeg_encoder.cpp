/*
 * Compresses raw samples into a JPEG in memory by walking libjpeg's sequence from create to
 * destroy, with two caller hooks along the way.
 */
#include "support/jpeg_encoder.h"

#include <cstdlib>

namespace quillan {

std::string encodedJpeg(int width, int height, J_COLOR_SPACE colours, const std::vector<std::uint8_t>& samples,
                        const std::function<void(jpeg_compress_struct&)>& setUp,
                        const std::function<void(jpeg_compress_struct&)>& begun) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &output, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = colours == JCS_GRAYSCALE ? 1 : colours == JCS_RGB ? 3 : 4;
    encoder.in_color_space = colours;
    // The defaults depend on in_color_space, so that is set before them, and `setUp` runs after
    // them or its changes would be overwritten.
    jpeg_set_defaults(&encoder);
    setUp(encoder);
    jpeg_start_compress(&encoder, TRUE);
    if (begun)
        begun(encoder);
    while (encoder.next_scanline < encoder.image_height) {
        // For RGB at width 10, row 2 starts at sample 2 * 10 * 3 = 60.
        auto* row =
            const_cast<JSAMPLE*>(&samples[std::size_t{encoder.next_scanline} * width * encoder.input_components]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // libjpeg allocated this buffer with malloc and destroying the encoder does not release it, so
    // it is copied and then freed here.
    std::string bytes(reinterpret_cast<char*>(output), size);
    std::free(output);
    return bytes;
}

} // namespace quillan

#include <FLAC/stream_decoder.h>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/desktop/sound_file.h"
#include "platform/desktop/sound_formats.h"

namespace quillan {
namespace {

/// What libFLAC's callbacks read from and write to.
struct FlacStream {
    SoundFile& file;
    /// From the stream information: samples are widened to 32 bits, whatever their depth in the file.
    std::optional<SoundFormat> format;
    /// Of the last frame, of which those from `next` on are still to be handed out.
    std::vector<Sint32> samples;
    std::size_t next = 0;
    bool framesDisagree = false;
};

FlacStream& streamOf(void* client) {
    return *static_cast<FlacStream*>(client);
}

FLAC__StreamDecoderReadStatus readFrom(const FLAC__StreamDecoder*, FLAC__byte into[], std::size_t* bytes,
                                       void* client) {
    *bytes = streamOf(client).file.read(into, *bytes);
    return *bytes == 0 ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__bool isAtEnd(const FLAC__StreamDecoder*, void* client) {
    const SoundFile& file = streamOf(client).file;
    return file.position() >= file.size();
}

FLAC__StreamDecoderWriteStatus take(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                    const FLAC__int32* const channels[], void* client) {
    FlacStream& stream = streamOf(client);
    const FLAC__FrameHeader& header = frame->header;
    if (!stream.format || static_cast<int>(header.channels) != stream.format->channels ||
        static_cast<int>(header.sample_rate) != stream.format->rate) {
        stream.framesDisagree = true;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    const unsigned widening = 32 - header.bits_per_sample;
    stream.samples.clear();
    stream.next = 0;
    for (unsigned sample = 0; sample < header.blocksize; ++sample)
        for (unsigned channel = 0; channel < header.channels; ++channel)
            stream.samples.push_back(static_cast<Sint32>(static_cast<Uint32>(channels[channel][sample]) << widening));
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void noteFormat(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* client) {
    if (metadata->type != FLAC__METADATA_TYPE_STREAMINFO)
        return;
    const FLAC__StreamMetadata_StreamInfo& information = metadata->data.stream_info;
    streamOf(client).format = {AUDIO_S32SYS, static_cast<int>(information.channels),
                               static_cast<int>(information.sample_rate)};
}

/// Damage is either skipped by libFLAC, which finds the next frame, or ends the stream.
void passDamage(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

using Decoder = std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)>;

/// Reads the metadata from the top of the file, of which only the stream information is kept: tags, loop points
/// among them, are skipped unread.
bool readMetadata(FLAC__StreamDecoder* decoder, FlacStream& stream) {
    stream.format.reset();
    return stream.file.seek(0) && FLAC__stream_decoder_process_until_end_of_metadata(decoder) && stream.format;
}

class FlacDecoder final : public SoundDecoder {
public:
    FlacDecoder(std::unique_ptr<SoundFile> file, std::unique_ptr<FlacStream> stream, Decoder decoder)
        : SoundDecoder(*stream->format, std::move(file)), stream_(std::move(stream)), decoder_(std::move(decoder)) {}

    std::size_t read(std::span<Uint8> into) override {
        const std::size_t frameBytes = format_.frameBytes();
        std::size_t filled = 0;
        while (filled + frameBytes <= into.size() && decodes()) {
            const std::size_t count = std::min((into.size() - filled) / frameBytes * format_.channels,
                                               stream_->samples.size() - stream_->next);
            std::memcpy(into.data() + filled, stream_->samples.data() + stream_->next, count * sizeof(Sint32));
            stream_->next += count;
            filled += count * sizeof(Sint32);
        }
        return filled;
    }

    bool rewind() override {
        stream_->samples.clear();
        stream_->next = 0;
        fault_.clear();
        return FLAC__stream_decoder_reset(decoder_.get()) && readMetadata(decoder_.get(), *stream_) &&
               stream_->format == format_;
    }

private:
    /// Whether there are samples to hand out, once the next frame is decoded if need be.
    bool decodes() {
        // libFLAC returns after each frame, or after a block of metadata, of which a stream has few.
        constexpr int kMostStepsWithoutSound = 1024;
        for (int step = 0; step < kMostStepsWithoutSound && stream_->next == stream_->samples.size(); ++step) {
            const FLAC__StreamDecoderState state = FLAC__stream_decoder_get_state(decoder_.get());
            if (state == FLAC__STREAM_DECODER_END_OF_STREAM)
                return false;
            if (stream_->framesDisagree || !FLAC__stream_decoder_process_single(decoder_.get())) {
                fault_ = stream_->framesDisagree ? "its frames disagree with its stream information"
                                                 : FLAC__stream_decoder_get_resolved_state_string(decoder_.get());
                return false;
            }
        }
        return stream_->next < stream_->samples.size();
    }

    // libFLAC reaches the stream through its callbacks for as long as it lives.
    std::unique_ptr<FlacStream> stream_;
    Decoder decoder_;
};

} // namespace

OpenedSound openFlac(std::unique_ptr<FileStream> bytes) {
    auto file = std::make_unique<SoundFile>(std::move(bytes));
    auto stream = std::make_unique<FlacStream>(FlacStream{.file = *file});
    Decoder decoder(FLAC__stream_decoder_new(), FLAC__stream_decoder_delete);
    if (!decoder ||
        FLAC__stream_decoder_init_stream(decoder.get(), readFrom, nullptr, nullptr, nullptr, isAtEnd, take, noteFormat,
                                         passDamage, stream.get()) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return {nullptr, "the FLAC decoder cannot start"};
    if (!readMetadata(decoder.get(), *stream))
        return {nullptr, stream->format ? FLAC__stream_decoder_get_resolved_state_string(decoder.get())
                                        : "it has no stream information"};
    return {std::make_unique<FlacDecoder>(std::move(file), std::move(stream), std::move(decoder))};
}

} // namespace quillan

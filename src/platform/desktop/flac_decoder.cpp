#include <FLAC/stream_decoder.h>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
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
    /// What libFLAC first found damaged, after which nothing more is read or taken.
    std::optional<FLAC__StreamDecoderErrorStatus> damage;
};

FlacStream& streamOf(void* client) {
    return *static_cast<FlacStream*>(client);
}

FLAC__StreamDecoderReadStatus readFrom(const FLAC__StreamDecoder*, FLAC__byte into[], std::size_t* bytes,
                                       void* client) {
    if (streamOf(client).damage)
        return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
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
    if (stream.damage)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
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

/// libFLAC would search on through the rest of the file for a frame that is whole, at some cost for each byte, so
/// the sound ends at its damage.
void noteDamage(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus status, void* client) {
    if (!streamOf(client).damage)
        streamOf(client).damage = status;
}

const char* problemOf(FLAC__StreamDecoderErrorStatus damage) {
    switch (damage) {
    case FLAC__STREAM_DECODER_ERROR_STATUS_LOST_SYNC:
        return "something other than a frame comes between its frames";
    case FLAC__STREAM_DECODER_ERROR_STATUS_BAD_HEADER:
        return "a frame header of it is garbled";
    case FLAC__STREAM_DECODER_ERROR_STATUS_FRAME_CRC_MISMATCH:
        return "a frame of it fails its checksum";
    case FLAC__STREAM_DECODER_ERROR_STATUS_UNPARSEABLE_STREAM:
        return "a frame of it holds what no encoder writes";
    default:
        return "its metadata is garbled";
    }
}

/// Why libFLAC stopped, where it did not reach the end.
std::string problemOf(const FLAC__StreamDecoder* decoder, const FlacStream& stream) {
    if (stream.damage)
        return problemOf(*stream.damage);
    if (stream.framesDisagree)
        return "its frames disagree with its stream information";
    return FLAC__stream_decoder_get_resolved_state_string(decoder);
}

using Decoder = std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)>;

/// Reads the metadata from the top of the file, of which only the stream information is kept: tags, loop points
/// among them, are skipped unread.
bool readMetadata(FLAC__StreamDecoder* decoder, FlacStream& stream) {
    stream.format.reset();
    stream.damage.reset();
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
            const bool failed = stream_->framesDisagree || stream_->damage;
            if (!failed && FLAC__stream_decoder_get_state(decoder_.get()) == FLAC__STREAM_DECODER_END_OF_STREAM)
                return false;
            if (failed || !FLAC__stream_decoder_process_single(decoder_.get())) {
                fault_ = problemOf(decoder_.get(), *stream_);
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

/// libFLAC would take an ID3v1 tag after the last frame for damage, and some taggers add one.
void endBeforeATag(SoundFile& file) {
    constexpr std::size_t kTag = 128;
    char tag[3] = {};
    if (file.size() >= kTag && file.seek(file.size() - kTag) && file.read(tag, sizeof tag) == sizeof tag &&
        std::string_view(tag, sizeof tag) == "TAG")
        file.endAt(file.size() - kTag);
}

OpenedSound openFlac(std::unique_ptr<FileStream> bytes) {
    auto file = std::make_unique<SoundFile>(std::move(bytes));
    endBeforeATag(*file);
    auto stream = std::make_unique<FlacStream>(FlacStream{.file = *file});
    Decoder decoder(FLAC__stream_decoder_new(), FLAC__stream_decoder_delete);
    if (!decoder ||
        FLAC__stream_decoder_init_stream(decoder.get(), readFrom, nullptr, nullptr, nullptr, isAtEnd, take, noteFormat,
                                         noteDamage, stream.get()) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return {nullptr, "the FLAC decoder cannot start"};
    if (!readMetadata(decoder.get(), *stream))
        return {nullptr,
                stream->format || stream->damage ? problemOf(decoder.get(), *stream) : "it has no stream information"};
    return {std::make_unique<FlacDecoder>(std::move(file), std::move(stream), std::move(decoder))};
}

} // namespace quillan

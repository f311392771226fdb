/*
 * Encodes samples into an Ogg Vorbis file in memory. Samples go into libvorbis in chunks, the
 * blocks it completes become packets, and libogg gathers the packets into pages. The headers come
 * first, then the chunks in order, then an empty write that ends the stream, and only then Finish.
 */
#include "pack/sounds/vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace pack {
namespace {

constexpr float QUALITY = 0.3f;
constexpr size_t CHUNK_SAMPLES = 4096;

// The libvorbis and libogg structures are set up from one another and torn down in reverse. The
// state keeps a pointer to _info, so an encoder must not be copied or moved.
class Encoder {
public:
    explicit Encoder(int channelCount) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channelCount, SAMPLE_RATE, QUALITY) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // A stream needs a serial number only to tell it from others in the same file. Here there
        // is just one, and a fixed number keeps the output repeatable.
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    // A count of 0 ends the stream.
    void Write(const Channels& channels, size_t first, size_t count) {
        float** buffers = vorbis_analysis_buffer(&_state, static_cast<int>(count));
        for (size_t c = 0; c < channels.size(); ++c) std::copy_n(channels[c].data() + first, count, buffers[c]);
        vorbis_analysis_wrote(&_state, static_cast<int>(count));
        // One write may complete no block, one or several, so this drains whatever is ready.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet);)
                ogg_stream_packetin(&_stream, &packet);
        }
    }

    engine::Bytes Finish() {
        FlushPages();
        return _file.Take();
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // The audio must begin on a page of its own.
        FlushPages();
    }

    // Forces out pages even when they are not full. Write only queues its packets, so the audio
    // reaches _file when Finish calls this.
    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
            _file.WriteBytes({page.header, static_cast<size_t>(page.header_len)});
            _file.WriteBytes({page.body, static_cast<size_t>(page.body_len)});
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    engine::BinaryWriter _file;
};

}  // namespace

engine::Bytes EncodeVorbis(const Channels& channels) {
    Encoder encoder(static_cast<int>(channels.size()));
    const size_t length = channels.front().size();
    // 10000 samples go in as 4096, 4096 and 1808. All channels must be as long as the first.
    for (size_t first = 0; first < length; first += CHUNK_SAMPLES) {
        encoder.Write(channels, first, std::min(CHUNK_SAMPLES, length - first));
    }
    encoder.Write(channels, length, 0);
    return encoder.Finish();
}

}  // namespace pack

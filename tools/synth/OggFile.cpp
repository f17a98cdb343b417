/*
 * Converts between a Stereo buffer and an Ogg Vorbis file, fixed in both directions at two
 * channels and 44100 Hz. Writing is a chain in which samples become blocks, blocks become packets
 * and packets become pages in the file, and each stage is drained before more samples go in.
 * Reading decodes chunk by chunk and appends to the two channels until the stream ends. Failures
 * are thrown as ToolError with the path.
 */
#include "tools/synth/OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void OggFile::Write(const std::filesystem::path& path, const Stereo& music, float quality) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw ToolError(path.string(), "cannot write");
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, 44100, quality) != 0)
        throw ToolError(path.string(), "the Vorbis encoder refused its settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", path.stem().c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Last Line");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    // A Vorbis stream has to open with these three packets in this order. The flush below then
    // closes their last page even if it is not full, so that audio starts on a page of its own.
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
        WritePage(out, page);

    const std::size_t total = music.left.size();
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        std::size_t n = std::min(kChunk, total - done);
        // Submitting zero samples tells the encoder that the input is over, which lets it mark the
        // last packet as the end of the stream. 10000 samples go in as 4096, 4096, 1808 and then
        // 0.
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                buffer[0][i] = music.left[done + i];
                buffer[1][i] = music.right[done + i];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // A submission may complete no block or several, so everything ready is taken out before
        // the next one.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    WritePage(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Once the input is used up, n stays 0, so this flush of the leftover data is what
        // guarantees that the loop ends even when no end page was seen above.
        if (n == 0 && !finished) {
            while (ogg_stream_flush(&stream, &page) != 0)
                WritePage(out, page);
            finished = true;
        }
    }
    ogg_stream_clear(&stream);
    // The block and the analysis state refer to the info structure, so it is cleared last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A stream's error state sticks, so one check here covers the page writes above.
    if (!out) throw ToolError(path.string(), "cannot write");
}

Stereo OggFile::Read(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw ToolError(path.string(), "does not decode as OGG Vorbis");
    vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels != 2 || info->rate != 44100) {
        ov_clear(&file);
        throw ToolError(path.string(), "is not 44100 Hz stereo");
    }
    Stereo music;
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        // The result is a count per channel, 0 at the end and negative on a fault. pcm points into
        // the decoder's own memory, so the samples are copied out before the next call.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            throw ToolError(path.string(), "is damaged (decoding stopped part way)");
        }
        music.left.insert(music.left.end(), pcm[0], pcm[0] + n);
        music.right.insert(music.right.end(), pcm[1], pcm[1] + n);
    }
    ov_clear(&file);
    return music;
}

}  // namespace tools

/*
 * Turns Ogg Theora bytes into RGBA pictures in three stages: pages are cut from the buffer,
 * packets are taken from the Theora stream's pages, and each packet is decoded and converted. All
 * state of one pass lies in Impl, where ReadHeaders must succeed before Decode is called, since it
 * creates the decoder. It also runs into the first picture's packet, which waits in pending for
 * the first Decode. Libogg and libtheora report trouble through return codes, and these become
 * FormatError here.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cstring>
#include <ogg/ogg.h>
#include <optional>
#include <theora/theoradec.h>

namespace Engine {

// One pass through the stream, owning the library state for it. It only moves forward, so going
// back means building another.
struct VideoDecoder::Impl {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    bool streamEnded = false; // the page with the stream's end mark was read
    th_info info{};
    th_comment comment{};
    // Allocated by libtheora while the headers are read, and released in the destructor even if no
    // decoder was ever made from it.
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::optional<ogg_packet> pending; // the first picture's packet, read with the headers
    std::int64_t frames = 0;

    explicit Impl(const std::vector<std::uint8_t>& bytes) {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
        if (!bytes.empty()) {
            // The whole file goes into libogg's own buffer at once, so a later request for more
            // data can only mean that the bytes have run out.
            char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
            std::memcpy(buffer, bytes.data(), bytes.size());
            ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
        }
    }
    ~Impl() {
        if (decoder)
            th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamOpen)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    /// The next page of the buffer; none at the end. Skipped bytes mean a damaged page.
    bool NextPage(ogg_page& page) {
        const int result = ogg_sync_pageout(&sync, &page);
        if (result < 0)
            throw FormatError("video: a page is damaged");
        // No page came out but unread bytes remain, so the last page is incomplete. With nothing
        // left over, the buffer simply ended between pages.
        if (result == 0 && sync.fill > sync.returned)
            throw FormatError("video: the file is cut off inside a page");
        return result == 1;
    }

    /// The next packet of the Theora stream; false at its end.
    bool NextPacket(ogg_packet& packet) {
        for (;;) {
            const int result = ogg_stream_packetout(&stream, &packet);
            if (result < 0)
                throw FormatError("video: packets are missing");
            if (result == 1)
                return true;
            // Checked only after the stream has no packet to give, because the page with the end
            // mark can still carry several packets.
            if (streamEnded)
                return false;
            ogg_page page;
            if (!NextPage(page))
                throw FormatError("video: the file ends before its stream does");
            if (ogg_page_serialno(&page) != stream.serialno)
                continue; // another stream of the file, such as sound
            if (ogg_stream_pagein(&stream, &page) != 0)
                throw FormatError("video: a page does not belong where it lies");
            streamEnded = ogg_page_eos(&page) != 0;
        }
    }

    /// Finds the Theora stream among the first pages and reads its three headers.
    void ReadHeaders() {
        ogg_page page;
        while (!streamOpen) {
            // Ogg puts the opening pages of all its streams before any other page, so the first
            // page without that mark ends the search.
            if (!NextPage(page) || !ogg_page_bos(&page))
                throw FormatError("video: no Theora stream");
            // Each opening page gets a trial stream of its own; a sound stream's first packet is
            // not accepted as a Theora header, and its trial stream is cleared.
            ogg_stream_state candidate;
            ogg_stream_init(&candidate, ogg_page_serialno(&page));
            ogg_stream_pagein(&candidate, &page);
            ogg_packet packet;
            if (ogg_stream_packetout(&candidate, &packet) == 1 &&
                th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
                // The plain copy takes over the candidate's buffers, so the candidate must not be
                // cleared on this path; the destructor frees them through stream.
                stream = candidate;
                streamOpen = true;
                streamEnded = ogg_page_eos(&page) != 0;
            } else {
                ogg_stream_clear(&candidate);
            }
        }
        for (;;) {
            ogg_packet packet;
            if (!NextPacket(packet))
                throw FormatError("video: the stream ends inside its headers");
            const int result = th_decode_headerin(&info, &comment, &setup, &packet);
            if (result < 0)
                throw FormatError("video: a header does not decode");
            // Zero means that the headers are complete and this packet is already picture data.
            // The packet points into the stream's buffer, so it stays valid only while no further
            // page or packet is read; Decode uses it before reading on.
            if (result == 0) {
                pending = packet;
                break;
            }
        }
        // Checked before the decoder allocates its frames. The coded frame comes in blocks of 16
        // pixels and may be larger than the visible picture, hence the extra 16: up to 4112 for a
        // side of 4096.
        if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > MaximumSide ||
            info.pic_height > MaximumSide || info.frame_width > MaximumSide + 16u ||
            info.frame_height > MaximumSide + 16u)
            throw FormatError("video: the picture size is out of range");
        // Refusing a zero here keeps FrameRate from dividing by zero, and its callers too.
        if (info.fps_numerator == 0 || info.fps_denominator == 0)
            throw FormatError("video: the stream has no frame rate");
        decoder = th_decode_alloc(&info, setup);
        if (!decoder)
            throw FormatError("video: the stream's set-up does not decode");
    }

    bool Decode(Bitmap& picture) {
        ogg_packet packet;
        if (pending) {
            packet = *pending;
            pending.reset();
        } else if (!NextPacket(packet)) {
            return false;
        }
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(decoder, &packet, &granule);
        // Only negative results are errors. A positive one marks a repeated frame: the previous
        // picture is given out again and counts as a frame, which keeps the timing right.
        if (result < 0)
            throw FormatError("video: a picture does not decode");
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(decoder, planes) != 0)
            throw FormatError("video: no picture to show");
        Convert(planes, picture);
        ++frames;
        return true;
    }

    /// Video-range YCbCr (ITU-R BT.601) to RGBA, over the visible part of the frame.
    void Convert(const th_ycbcr_buffer planes, Bitmap& picture) const {
        const int width = static_cast<int>(info.pic_width);
        const int height = static_cast<int>(info.pic_height);
        // A bitmap that already has the right shape is reused, so a caller passing the same one
        // avoids an allocation per picture.
        if (picture.width != width || picture.height != height || picture.channels != 4)
            picture = Bitmap(width, height, 4);
        // The low bit of the pixel format is set when colour has full width, the next bit when it
        // has full height. In 4:2:0 both are clear, so each colour sample covers 2 by 2 pixels and
        // frame column 7 reads sample 3.
        const int xShift = (info.pixel_fmt & 1) ? 0 : 1;
        const int yShift = (info.pixel_fmt & 2) ? 0 : 1;
        const int left = static_cast<int>(info.pic_x);
        const int top = static_cast<int>(info.pic_y);
        const auto clamp = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
        for (int y = 0; y < height; ++y) {
            const unsigned char* luma =
                planes[0].data + static_cast<std::ptrdiff_t>(top + y) * planes[0].stride;
            const std::ptrdiff_t chromaRow = static_cast<std::ptrdiff_t>((top + y) >> yShift);
            const unsigned char* blue = planes[1].data + chromaRow * planes[1].stride;
            const unsigned char* red = planes[2].data + chromaRow * planes[2].stride;
            std::uint8_t* out = picture.At(0, y);
            for (int x = 0; x < width; ++x) {
                const int column = (left + x) >> xShift;
                // Fixed-point arithmetic scaled by 256, where adding 128 rounds before the shift.
                // With neutral colour, luma 16 gives 0, and luma 235 gives 298 * 219 = 65262,
                // which comes out as 255. Values outside the video range are caught by the clamp.
                const int c = 298 * (luma[left + x] - 16);
                const int d = blue[column] - 128;
                const int e = red[column] - 128;
                out[0] = clamp((c + 409 * e + 128) >> 8);
                out[1] = clamp((c - 100 * d - 208 * e + 128) >> 8);
                out[2] = clamp((c + 516 * d + 128) >> 8);
                out[3] = 255;
                out += 4;
            }
        }
    }
};

VideoDecoder::VideoDecoder(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : data(std::move(bytes)) {
    if (!data)
        throw FormatError("video: no data");
    Rewind();
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return static_cast<int>(impl->info.pic_width); }
int VideoDecoder::Height() const { return static_cast<int>(impl->info.pic_height); }
double VideoDecoder::FrameRate() const {
    return static_cast<double>(impl->info.fps_numerator) / impl->info.fps_denominator;
}
bool VideoDecoder::Next(Bitmap& picture) { return impl->Decode(picture); }
std::int64_t VideoDecoder::FramesDecoded() const { return impl->frames; }

void VideoDecoder::Rewind() {
    // The new pass replaces the old one only once its headers are read, so an exception leaves the
    // current pass in place. The frame count starts again at 0 with it.
    auto fresh = std::make_unique<Impl>(*data);
    fresh->ReadHeaders();
    impl = std::move(fresh);
}

} // namespace Engine

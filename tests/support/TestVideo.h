#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ogg/ogg.h>
#include <stdexcept>
#include <theora/theoraenc.h>
#include <vector>

namespace TestSupport {

/// A short clip of our own, drawn here and encoded as Ogg Theora: a light aircraft crossing a
/// dusk sky from left to right, `stepPixels` further on in each picture, so that a decoder's order
/// of pictures can be read back from where the aircraft is.
struct TestVideo {
    static constexpr int Width = 100; // not a multiple of 16, so the frame is cropped on decoding
    static constexpr int Height = 60;
    static constexpr int StepPixels = 3;
    static constexpr int PlaneWidth = 16; // the aircraft's body

    /// Left edge of the aircraft's body in picture `index`.
    static int AircraftLeft(int index) { return 4 + index * StepPixels; }

    /// Red, green, blue of the drawn picture at (x, y), y from the top.
    static void Draw(int index, int x, int y, int rgb[3]) {
        const int sky = 40 + y * 2;
        rgb[0] = sky / 2;
        rgb[1] = sky / 2 + 10;
        rgb[2] = sky + 60;
        const int left = AircraftLeft(index);
        const bool body = x >= left && x < left + PlaneWidth && y >= 26 && y < 32;
        const bool wing = x >= left + 6 && x < left + 10 && y >= 18 && y < 40;
        const bool tail = x >= left && x < left + 3 && y >= 21 && y < 26;
        if (body || wing || tail) {
            rgb[0] = 240;
            rgb[1] = 236;
            rgb[2] = 220;
        }
    }

    /// The encoded clip of `frames` pictures at `rate` pictures a second.
    static std::vector<std::uint8_t> Encode(int frames, int rate = 12) {
        th_info info;
        th_info_init(&info);
        info.frame_width = 112;
        info.frame_height = 64;
        info.pic_width = Width;
        info.pic_height = Height;
        info.pic_x = 6;
        info.pic_y = 2;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.target_bitrate = 0;
        info.quality = 60;
        info.fps_numerator = static_cast<ogg_uint32_t>(rate);
        info.fps_denominator = 1;
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        th_enc_ctx* encoder = th_encode_alloc(&info);
        if (!encoder)
            throw std::runtime_error("the encoder refused its settings");
        th_comment comment;
        th_comment_init(&comment);
        ogg_stream_state stream;
        ogg_stream_init(&stream, 0x56AD);
        std::vector<std::uint8_t> out;
        const auto drain = [&](bool flush) {
            ogg_page page;
            while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
                out.insert(out.end(), page.header, page.header + page.header_len);
                out.insert(out.end(), page.body, page.body + page.body_len);
            }
        };
        ogg_packet packet;
        bool first = true;
        while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            if (first)
                drain(true); // the first header has a page of its own
            first = false;
        }
        drain(true);

        const int w = static_cast<int>(info.frame_width);
        const int h = static_cast<int>(info.frame_height);
        std::vector<unsigned char> luma(static_cast<std::size_t>(w * h));
        std::vector<unsigned char> blue(static_cast<std::size_t>(w * h / 4));
        std::vector<unsigned char> red(static_cast<std::size_t>(w * h / 4));
        for (int index = 0; index < frames; ++index) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int rgb[3];
                    Draw(index, x - static_cast<int>(info.pic_x), y - static_cast<int>(info.pic_y), rgb);
                    const double r = rgb[0], g = rgb[1], b = rgb[2];
                    luma[static_cast<std::size_t>(y * w + x)] = Byte(16 + 0.257 * r + 0.504 * g + 0.098 * b);
                    if (x % 2 == 0 && y % 2 == 0) {
                        const auto at = static_cast<std::size_t>((y / 2) * (w / 2) + x / 2);
                        blue[at] = Byte(128 - 0.148 * r - 0.291 * g + 0.439 * b);
                        red[at] = Byte(128 + 0.439 * r - 0.368 * g - 0.071 * b);
                    }
                }
            th_ycbcr_buffer planes;
            planes[0] = {w, h, w, luma.data()};
            planes[1] = {w / 2, h / 2, w / 2, blue.data()};
            planes[2] = {w / 2, h / 2, w / 2, red.data()};
            if (th_encode_ycbcr_in(encoder, planes) != 0)
                throw std::runtime_error("the encoder refused a picture");
            while (th_encode_packetout(encoder, index == frames - 1, &packet) > 0)
                ogg_stream_packetin(&stream, &packet);
            drain(false);
        }
        drain(true);
        ogg_stream_clear(&stream);
        th_comment_clear(&comment);
        th_encode_free(encoder);
        th_info_clear(&info);
        return out;
    }

    /// The column where a decoded RGBA picture (first row at the top) is brightest along the
    /// aircraft's body line: the middle of the body.
    static int FindAircraft(const std::vector<std::uint8_t>& rgba, int width) {
        int best = 0, bestSum = -1;
        for (int x = 0; x + PlaneWidth <= width; ++x) {
            int sum = 0;
            for (int dx = 0; dx < PlaneWidth; ++dx)
                sum += rgba[static_cast<std::size_t>((29 * width + x + dx) * 4)];
            if (sum > bestSum) {
                bestSum = sum;
                best = x;
            }
        }
        return best;
    }

private:
    static unsigned char Byte(double value) {
        return static_cast<unsigned char>(std::clamp(value + 0.5, 0.0, 255.0));
    }
};

} // namespace TestSupport

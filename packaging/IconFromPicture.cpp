// Makes the desktop icon from one of the game's own pictures: magenta becomes transparent,
// the picture is scaled with square pixels to fit a square PNG and centred in it. Written out by
// hand (stored deflate blocks) so the build needs nothing beyond SDL.
//
//   rotorstorm-icon picture.bmp icon.png size
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t adler32(const Bytes& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void putBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) blocks: an icon is a few kilobytes anyway.
Bytes zlibStored(const Bytes& raw) {
    constexpr size_t kBlock = 65535;
    Bytes out = {0x78, 0x01};
    size_t at = 0;
    do {
        const size_t length = std::min(kBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

// Whole-pixel scales keep the picture crisp once there is room for at least twice its size;
// smaller icons sample it at whatever scale fills them.
double iconScale(int pictureSide, int size) {
    const double fill = static_cast<double>(size) / pictureSide;
    return fill >= 2 ? static_cast<int>(fill) : fill;
}

// RGBA, row by row; transparent where the picture has magenta or nothing.
Bytes squareIcon(SDL_Surface* picture, int size) {
    SDL_Surface* rgb =
        SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_BlitSurface(picture, nullptr, rgb, nullptr);
    const double scale = iconScale(std::max(picture->w, picture->h), size);
    const int width = static_cast<int>(picture->w * scale),
              height = static_cast<int>(picture->h * scale);
    const int left = (size - width) / 2, top = (size - height) / 2;
    Bytes pixels(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int fromX = std::min(picture->w - 1, static_cast<int>(x / scale));
            const int fromY = std::min(picture->h - 1, static_cast<int>(y / scale));
            const Uint32 value = static_cast<Uint32*>(rgb->pixels)[fromY * rgb->pitch / 4 + fromX];
            const uint8_t r = value >> 16, g = value >> 8, b = value;
            const bool magenta = r == 255 && g == 0 && b == 255;
            uint8_t* out = &pixels[((top + y) * size + left + x) * 4];
            out[0] = r;
            out[1] = g;
            out[2] = b;
            out[3] = magenta ? 0 : 255;
        }
    }
    SDL_FreeSurface(rgb);
    return pixels;
}

Bytes png(const Bytes& rgba, int size) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBigEndian(header, size);
    putBigEndian(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    putChunk(out, "IHDR", header);
    Bytes rows;
    for (int y = 0; y < size; ++y) {
        rows.push_back(0); // no filter
        rows.insert(rows.end(), rgba.begin() + y * size * 4, rgba.begin() + (y + 1) * size * 4);
    }
    putChunk(out, "IDAT", zlibStored(rows));
    putChunk(out, "IEND", {});
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s picture.bmp icon.png size\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[3]);
    SDL_Surface* picture = SDL_LoadBMP(argv[1]);
    if (!picture || size <= 0) {
        std::fprintf(stderr, "%s: cannot read %s (%s)\n", argv[0], argv[1], SDL_GetError());
        return 1;
    }
    const Bytes file = png(squareIcon(picture, size), size);
    SDL_FreeSurface(picture);
    FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}

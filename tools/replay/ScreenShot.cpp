/*
 * Writes a surface to a picture file, building PNG by hand and leaving BMP to SDL. saveScreenShot
 * picks the surface and the format; savePng turns the pixels into RGB rows, wraps them with
 * storedZlib and frames each part with putChunk. The whole PNG is put together in memory before
 * the file is opened.
 */
#include "ScreenShot.h"

#include "sprites/Playfield.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction would wrap for a text shorter than end.
    // Case counts: ".PNG" is not ".png".
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void putBigEndian(std::vector<unsigned char>& out, uint32_t value) {
    // Highest byte first, as PNG and the zlib checksum want it: 320 becomes 00 00 01 40.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

uint32_t crc32Of(const unsigned char* data, std::size_t size) {
    uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // One bit at a time, without a table: 0 minus the low bit is all ones when that bit is
        // set, so the polynomial is mixed in only then.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t adler32Of(const std::vector<unsigned char>& data) {
    constexpr uint32_t kModulus = 65521;
    uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        // The bytes 1 and 2 take a from 1 to 2 to 4 and b from 0 to 2 to 6, giving 0x00060004.
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

// A zlib stream of stored (uncompressed) blocks: bigger files, but no library needed.
std::vector<unsigned char> storedZlib(const std::vector<unsigned char>& raw) {
    constexpr std::size_t kLargestBlock = 65535;
    std::vector<unsigned char> out = {0x78, 0x01};
    std::size_t offset = 0;
    // A block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the second
    // marked last. Length and complement go low byte first: 4465 is 71 11, then 8e ee. Empty input
    // still gets one empty last block, which the stream needs.
    do {
        const std::size_t length = std::min(kLargestBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<unsigned char>(length & 0xff));
        out.push_back(static_cast<unsigned char>(length >> 8));
        out.push_back(static_cast<unsigned char>(~length & 0xff));
        out.push_back(static_cast<unsigned char>((~length >> 8) & 0xff));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    putBigEndian(out, adler32Of(raw));
    return out;
}

void putChunk(std::vector<unsigned char>& png, const char* type,
              const std::vector<unsigned char>& data) {
    putBigEndian(png, static_cast<uint32_t>(data.size()));
    // An index, not a pointer, since the inserts may move the buffer. The checksum covers type and
    // data but not the length.
    const std::size_t typeStart = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putBigEndian(png, crc32Of(png.data() + typeStart, png.size() - typeStart));
}

// 8-bit RGB without filtering or compression: plain, and ImageMagick shrinks it anyway.
bool savePng(SDL_Surface* surface, const std::string& path) {
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(surface->h) * (1 + 3 * surface->w));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        raw.push_back(0); // filter: none
        // Reads two bytes per pixel, so the surface must be a 16-bit one.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(reinterpret_cast<const Uint16*>(row)[x], surface->format, &r, &g, &b);
            raw.insert(raw.end(), {r, g, b});
        }
    }
    SDL_UnlockSurface(surface);

    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<uint32_t>(surface->w));
    putBigEndian(header, static_cast<uint32_t>(surface->h));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", {});

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose comes first so that the file is closed even after a short write; buffered bytes may
    // also fail only here.
    return std::fclose(file) == 0 && written;
}
} // namespace

bool saveScreenShot(SDL_Surface* display, const std::string& path, bool playfieldOnly) {
    SDL_Surface* picture = display;
    if (playfieldOnly) {
        const SDL_PixelFormat* format = display->format;
        // The copy has the display's own pixel format, so savePng can read it the same way.
        picture =
            SDL_CreateRGBSurface(SDL_SWSURFACE, kPlayfieldWidth, display->h, format->BitsPerPixel,
                                 format->Rmask, format->Gmask, format->Bmask, format->Amask);
        SDL_Rect playfield = {kPlayfieldLeft, 0, kPlayfieldWidth, static_cast<Uint16>(display->h)};
        SDL_BlitSurface(display, &playfield, picture, nullptr);
    }
    const bool saved =
        endsWith(path, ".png") ? savePng(picture, path) : SDL_SaveBMP(picture, path.c_str()) == 0;
    if (picture != display)
        SDL_FreeSurface(picture);
    if (!saved)
        std::fprintf(stderr, "rotorstorm-replay: cannot write %s\n", path.c_str());
    return saved;
}

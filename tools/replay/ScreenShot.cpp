#include "ScreenShot.h"

#include <cstdio>
#include <vector>
#include <zlib.h>

namespace {
constexpr int kPlayfieldLeft = 64;
constexpr int kPlayfieldWidth = 192;

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void putBigEndian(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void putChunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data) {
    putBigEndian(png, static_cast<uint32_t>(data.size()));
    const std::size_t typeStart = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0, png.data() + typeStart, static_cast<uInt>(png.size() - typeStart));
    putBigEndian(png, static_cast<uint32_t>(crc));
}

// 8-bit RGB, no filtering: small enough for 320x240 and needs nothing but zlib.
bool savePng(SDL_Surface* surface, const std::string& path) {
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(surface->h) * (1 + 3 * surface->w));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        raw.push_back(0); // filter: none
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(reinterpret_cast<const Uint16*>(row)[x], surface->format, &r, &g, &b);
            raw.insert(raw.end(), {r, g, b});
        }
    }
    SDL_UnlockSurface(surface);

    std::vector<unsigned char> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<uint32_t>(surface->w));
    putBigEndian(header, static_cast<uint32_t>(surface->h));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}
} // namespace

bool saveScreenShot(SDL_Surface* display, const std::string& path, bool playfieldOnly) {
    SDL_Surface* picture = display;
    if (playfieldOnly) {
        const SDL_PixelFormat* format = display->format;
        picture = SDL_CreateRGBSurface(SDL_SWSURFACE, kPlayfieldWidth, display->h, format->BitsPerPixel,
                                       format->Rmask, format->Gmask, format->Bmask, format->Amask);
        SDL_Rect playfield = {kPlayfieldLeft, 0, kPlayfieldWidth, static_cast<Uint16>(display->h)};
        SDL_BlitSurface(display, &playfield, picture, nullptr);
    }
    const bool saved = endsWith(path, ".png") ? savePng(picture, path) : SDL_SaveBMP(picture, path.c_str()) == 0;
    if (picture != display)
        SDL_FreeSurface(picture);
    if (!saved)
        std::fprintf(stderr, "rotorstorm-replay: cannot write %s\n", path.c_str());
    return saved;
}

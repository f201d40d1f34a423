// Makes the desktop icon from the game's own pictures: the helicopter with its rotor laid
// over it, centred the way the game draws them, magenta transparent, scaled with square
// pixels into a square PNG with a margin. The PNG is written out by hand, with a small
// deflate compressor, so the build needs nothing beyond SDL.
//
//   rotorstorm-icon [--maskable RRGGBB] picture.bmp icon.png size [overlay.bmp...]
//   rotorstorm-icon --screenshot picture.bmp shot.png scale
//
// A maskable icon (an installed web app's) is opaque, in the colour given, with the picture
// inside the circle that every mask shape keeps. A screenshot is the whole picture, opaque,
// at a whole scale.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Deflate's bit stream: values go in from their lowest bit, Huffman codes from their highest.
class BitWriter {
  public:
    explicit BitWriter(Bytes& out) : out(out) {}
    void put(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i)
            putBit((value >> i) & 1u);
    }
    void putCode(uint32_t code, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            putBit((code >> i) & 1u);
    }
    void flush() {
        if (used > 0)
            out.push_back(pending);
        pending = 0;
        used = 0;
    }

  private:
    void putBit(uint32_t bit) {
        pending |= static_cast<uint8_t>(bit << used);
        if (++used == 8)
            flush();
    }
    Bytes& out;
    uint8_t pending = 0;
    int used = 0;
};

// The fixed Huffman code of a literal (0-255), the end of the block (256) or a length (257-285).
void putSymbol(BitWriter& bits, int symbol) {
    if (symbol < 144)
        bits.putCode(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.putCode(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.putCode(symbol - 256, 7);
    else
        bits.putCode(0xC0 + symbol - 280, 8);
}

constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void putMatch(BitWriter& bits, int length, int distance) {
    int code = 28;
    while (kLengthBase[code] > length)
        --code;
    putSymbol(bits, 257 + code);
    bits.put(length - kLengthBase[code], kLengthExtra[code]);
    code = 29;
    while (kDistanceBase[code] > distance)
        --code;
    bits.putCode(code, 5);
    bits.put(distance - kDistanceBase[code], kDistanceExtra[code]);
}

// One fixed-Huffman block with back-references: an icon is mostly transparent rows and rows
// that repeat the one above, which this shrinks to a few hundred bytes.
Bytes zlibCompressed(const Bytes& raw) {
    constexpr int kMinMatch = 3, kMaxMatch = 258, kWindow = 32768, kChainLimit = 64;
    constexpr int kHashSize = 1 << 15;
    Bytes out = {0x78, 0x01};
    BitWriter bits(out);
    bits.put(1, 1); // the last block
    bits.put(1, 2); // fixed Huffman codes
    std::vector<int> head(kHashSize, -1), previous(raw.size(), -1);
    const auto hashAt = [&](size_t at) {
        return ((raw[at] << 10) ^ (raw[at + 1] << 5) ^ raw[at + 2]) & (kHashSize - 1);
    };
    const auto remember = [&](size_t at) {
        if (at + kMinMatch > raw.size())
            return;
        const int hash = hashAt(at);
        previous[at] = head[hash];
        head[hash] = static_cast<int>(at);
    };
    size_t at = 0;
    while (at < raw.size()) {
        int bestLength = 0, bestDistance = 0;
        if (at + kMinMatch <= raw.size()) {
            const size_t longest = std::min<size_t>(kMaxMatch, raw.size() - at);
            int candidate = head[hashAt(at)];
            for (int tries = 0; candidate >= 0 && tries < kChainLimit &&
                                static_cast<int>(at) - candidate <= kWindow;
                 ++tries, candidate = previous[candidate]) {
                size_t length = 0;
                while (length < longest && raw[candidate + length] == raw[at + length])
                    ++length;
                if (static_cast<int>(length) > bestLength) {
                    bestLength = static_cast<int>(length);
                    bestDistance = static_cast<int>(at) - candidate;
                }
            }
        }
        if (bestLength >= kMinMatch) {
            putMatch(bits, bestLength, bestDistance);
            for (int i = 0; i < bestLength; ++i)
                remember(at + i);
            at += bestLength;
        } else {
            putSymbol(bits, raw[at]);
            remember(at);
            ++at;
        }
    }
    putSymbol(bits, 256);
    bits.flush();
    putBigEndian(out, adler32(raw));
    return out;
}

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The pictures stacked, each centred on the first, later ones on top; magenta is see-through.
struct Layered {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
    const Rgba& at(int x, int y) const { return pixels[y * width + x]; }
};

Layered stack(const std::vector<SDL_Surface*>& pictures) {
    Layered out;
    for (SDL_Surface* picture : pictures) {
        out.width = std::max(out.width, picture->w);
        out.height = std::max(out.height, picture->h);
    }
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (SDL_Surface* picture : pictures) {
        SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, 32, 0xFF0000,
                                                0xFF00, 0xFF, 0);
        SDL_BlitSurface(picture, nullptr, rgb, nullptr);
        const int left = (out.width - picture->w) / 2, top = (out.height - picture->h) / 2;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x) {
                const Uint32 value = static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x];
                const Rgba pixel = {static_cast<uint8_t>(value >> 16),
                                    static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
                                    255};
                if (!(pixel.r == 255 && pixel.g == 0 && pixel.b == 255))
                    out.pixels[(top + y) * out.width + left + x] = pixel;
            }
        SDL_FreeSurface(rgb);
    }
    return out;
}

// A sixteenth of the icon on every side stays empty, as desktop icon themes leave it.
constexpr int kMarginDivisor = 16;

// Whole-pixel scales keep the picture crisp wherever it fits at least once; a smaller icon
// averages each of its pixels over the part of the picture it covers.
double iconScale(int pictureSide, int room) {
    const double fill = static_cast<double>(room) / pictureSide;
    return fill >= 1 ? static_cast<int>(fill) : fill;
}

Rgba sampleArea(const Layered& picture, double left, double top, double side) {
    constexpr int kSamples = 4; // per axis
    int red = 0, green = 0, blue = 0, opaque = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const int x =
                std::min(picture.width - 1, static_cast<int>(left + (sx + 0.5) * side / kSamples));
            const int y =
                std::min(picture.height - 1, static_cast<int>(top + (sy + 0.5) * side / kSamples));
            const Rgba& pixel = picture.at(x, y);
            if (pixel.a == 0)
                continue;
            red += pixel.r;
            green += pixel.g;
            blue += pixel.b;
            ++opaque;
        }
    if (opaque == 0)
        return {};
    return {static_cast<uint8_t>(red / opaque), static_cast<uint8_t>(green / opaque),
            static_cast<uint8_t>(blue / opaque),
            static_cast<uint8_t>(255 * opaque / (kSamples * kSamples))};
}

// What a platform may cut away of a maskable icon: all but the centred circle whose diameter
// is 80 % of the side. The picture's corners stay inside it.
constexpr double kSafeZoneDiameter = 0.8;

struct Background {
    bool opaque = false;
    Rgba colour;
};

// RGBA, row by row.
Bytes squareIcon(const Layered& picture, int size, const Background& background) {
    const int room = size - 2 * (size / kMarginDivisor);
    const int diagonal = static_cast<int>(std::ceil(std::hypot(picture.width, picture.height)));
    const double scale =
        background.opaque ? iconScale(diagonal, static_cast<int>(kSafeZoneDiameter * size))
                          : iconScale(std::max(picture.width, picture.height), room);
    const int width = std::max(1, static_cast<int>(picture.width * scale)),
              height = std::max(1, static_cast<int>(picture.height * scale));
    const int left = (size - width) / 2, top = (size - height) / 2;
    Bytes pixels(static_cast<size_t>(size) * size * 4, 0);
    if (background.opaque)
        for (size_t at = 0; at < pixels.size(); at += 4) {
            pixels[at] = background.colour.r;
            pixels[at + 1] = background.colour.g;
            pixels[at + 2] = background.colour.b;
            pixels[at + 3] = 255;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba pixel =
                scale >= 1 ? picture.at(static_cast<int>(x / scale), static_cast<int>(y / scale))
                           : sampleArea(picture, x / scale, y / scale, 1 / scale);
            uint8_t* out = &pixels[((top + y) * size + left + x) * 4];
            if (pixel.a == 0)
                continue;
            out[0] = pixel.r;
            out[1] = pixel.g;
            out[2] = pixel.b;
            out[3] = pixel.a;
        }
    return pixels;
}

// The whole picture, every pixel a square of scale × scale, see-through parts black.
Bytes screenshot(const Layered& picture, int scale) {
    const int width = picture.width * scale, height = picture.height * scale;
    Bytes pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba& pixel = picture.at(x / scale, y / scale);
            uint8_t* out = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            out[0] = pixel.r;
            out[1] = pixel.g;
            out[2] = pixel.b;
            out[3] = 255;
        }
    return pixels;
}

Bytes png(const Bytes& rgba, int width, int height) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    putChunk(out, "IHDR", header);
    Bytes rows;
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0); // no filter
        rows.insert(rows.end(), rgba.begin() + y * stride, rgba.begin() + (y + 1) * stride);
    }
    putChunk(out, "IDAT", zlibCompressed(rows));
    putChunk(out, "IEND", {});
    return out;
}

// "0d1b3d" as a colour, or false.
bool parseColour(const char* text, Rgba& colour) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 16);
    if (std::strlen(text) != 6 || *end != '\0')
        return false;
    colour = {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
              static_cast<uint8_t>(value), 255};
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argv[0];
    Background background;
    bool asScreenshot = false;
    if (argc > 2 && std::strcmp(argv[1], "--maskable") == 0) {
        background.opaque = true;
        if (!parseColour(argv[2], background.colour)) {
            std::fprintf(stderr, "%s: the colour must be six hex digits, not '%s'\n", program,
                         argv[2]);
            return 2;
        }
        argc -= 2;
        argv += 2;
    } else if (argc > 1 && std::strcmp(argv[1], "--screenshot") == 0) {
        asScreenshot = true;
        --argc;
        ++argv;
    }
    if (argc < 4 || (asScreenshot && argc != 4)) {
        std::fprintf(stderr,
                     "usage: %s [--maskable RRGGBB] picture.bmp icon.png size [overlay.bmp...]\n"
                     "       %s --screenshot picture.bmp shot.png scale\n",
                     program, program);
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size <= 0) {
        std::fprintf(stderr, "%s: the size must be a positive number, not '%s'\n", program,
                     argv[3]);
        return 2;
    }
    std::vector<SDL_Surface*> pictures;
    for (int i = 1; i < argc; ++i) {
        if (i == 2 || i == 3)
            continue;
        SDL_Surface* picture = SDL_LoadBMP(argv[i]);
        if (!picture) {
            std::fprintf(stderr, "%s: cannot read %s (%s)\n", program, argv[i], SDL_GetError());
            return 1;
        }
        pictures.push_back(picture);
    }
    const Layered layered = stack(pictures);
    const Bytes file =
        asScreenshot ? png(screenshot(layered, size), layered.width * size, layered.height * size)
                     : png(squareIcon(layered, size, background), size, size);
    for (SDL_Surface* picture : pictures)
        SDL_FreeSurface(picture);
    FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, argv[2]);
        return 1;
    }
    return 0;
}

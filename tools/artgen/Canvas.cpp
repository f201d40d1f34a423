/*
 * Draws on a 24-bit SDL surface one pixel at a time. Painting goes through set, which drops points
 * outside the picture, so shapes may hang over an edge without clipping of their own. Reading
 * through get has no such check; isKey is the form that accepts outside points. Magenta marks an
 * undrawn pixel, and outline and stamp depend on that. A canvas is the sole owner of its surface:
 * a move hands it over and the destructor frees it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height),
      surface_(
          SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0x0000ff, 0x00ff00, 0xff0000, 0)) {
    // The other methods use surface_ without testing it, so a failed creation has to end the
    // program here.
    if (!surface_)
        std::abort();
    fillRect(0, 0, width, height, fill);
}

Canvas::~Canvas() {
    if (surface_)
        SDL_FreeSurface(surface_);
}

// The source keeps its size but loses its surface, so afterwards it may only be destroyed or
// assigned to.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        if (surface_)
            SDL_FreeSurface(surface_);
        width_ = other.width_;
        height_ = other.height_;
        surface_ = std::exchange(other.surface_, nullptr);
    }
    return *this;
}

void Canvas::set(int x, int y, Rgb colour) {
    if (!contains(x, y))
        return;
    // Rows are pitch bytes apart, not width * 3, because SDL may pad them.
    auto* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

// The point must lie inside the picture, as nothing is checked here.
Rgb Canvas::get(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
    return {p[0], p[1], p[2]};
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, colour);
}

void Canvas::frameRect(int x, int y, int w, int h, Rgb colour) {
    fillRect(x, y, w, 1, colour);
    fillRect(x, y + h - 1, w, 1, colour);
    fillRect(x, y, 1, h, colour);
    fillRect(x + w - 1, y, 1, h, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests must see the same error, hence the copy: one pass may step in x, in y or in
        // both. From (0,0) to (3,1), err starts at 2 and the pixels are (0,0), (1,0), (2,1),
        // (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Rgb colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The half pixel measures from pixel centres: centre 3 with radius 3 covers columns 0
            // to 5 evenly.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0)
                set(x, y, colour);
        }
}

void Canvas::ring(double cx, double cy, double rx, double ry, double thickness, Rgb colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(nx * nx + ny * ny);
            // Distance from the ellipse measured roughly in pixels along the smaller radius.
            const double r = std::min(rx, ry);
            // Half the thickness falls on either side of the curve.
            if (std::fabs(d - 1.0) * r <= thickness / 2.0)
                set(x, y, colour);
        }
}

void Canvas::outline(Rgb colour, bool corners) {
    // Pixels are gathered first and painted afterwards; painting during the scan would make each
    // new rim pixel count as drawn and spread the rim further. Neighbours off the canvas count as
    // transparent, so the rim needs a spare pixel around the drawing.
    std::vector<std::pair<int, int>> edge;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (!isKey(x, y))
                continue;
            bool touches =
                !isKey(x - 1, y) || !isKey(x + 1, y) || !isKey(x, y - 1) || !isKey(x, y + 1);
            if (corners)
                touches = touches || !isKey(x - 1, y - 1) || !isKey(x + 1, y - 1) ||
                          !isKey(x - 1, y + 1) || !isKey(x + 1, y + 1);
            if (touches)
                edge.emplace_back(x, y);
        }
    for (const auto& [x, y] : edge)
        set(x, y, colour);
}

void Canvas::swap(Rgb from, Rgb to) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (get(x, y) == from)
                set(x, y, to);
}

void Canvas::stamp(const Canvas& source, int x, int y, int scale) {
    for (int j = 0; j < source.height(); ++j)
        for (int i = 0; i < source.width(); ++i) {
            const Rgb c = source.get(i, j);
            if (c != kKey)
                fillRect(x + i * scale, y + j * scale, scale, scale, c);
        }
}

Canvas Canvas::mirrored() const {
    Canvas out(width_, height_);
    // Column 0 lands in column width_ - 1.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.set(width_ - 1 - x, y, get(x, y));
    return out;
}

bool Canvas::save(const std::string& path) const {
    return SDL_SaveBMP(surface_, path.c_str()) == 0;
}

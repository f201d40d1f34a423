#pragma once
// A picture being drawn: a 24-bit SDL surface with the few drawing tools the art needs.
// Fresh canvases are all magenta, the transparent colour of keyed pictures.
#include "Palette.h"

#include <SDL.h>
#include <string>

class Canvas {
  public:
    Canvas(int width, int height, Rgb fill = kKey);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void set(int x, int y, Rgb colour);
    Rgb get(int x, int y) const;
    bool isKey(int x, int y) const { return !contains(x, y) || get(x, y) == kKey; }

    void fillRect(int x, int y, int w, int h, Rgb colour);
    void frameRect(int x, int y, int w, int h, Rgb colour);
    void line(int x0, int y0, int x1, int y1, Rgb colour);
    // Centre and radii in pixel units; a centre on .5 gives an even-sized shape.
    void fillEllipse(double cx, double cy, double rx, double ry, Rgb colour);
    void ring(double cx, double cy, double rx, double ry, double thickness, Rgb colour);
    // Paints every transparent pixel that touches a drawn one (4-neighbours, or 8 with corners).
    void outline(Rgb colour, bool corners = false);
    // Repaints one colour with another wherever it stands.
    void swap(Rgb from, Rgb to);
    // Copies the drawn (non-magenta) pixels of source, each as a scale x scale block.
    void stamp(const Canvas& source, int x, int y, int scale = 1);
    Canvas mirrored() const;

    bool save(const std::string& path) const;
    SDL_Surface* surface() const { return surface_; }

  private:
    int width_;
    int height_;
    SDL_Surface* surface_;
};

#!/usr/bin/env python3
"""Takes a screenshot of an X display once the game's title fills it, and measures how the
picture sits on the screen.

    screen-shot.py DISPLAY TITLE_PICTURE OUT.png [SECONDS]

Waits up to SECONDS (default 300) for the title to show and hold still, saves the screenshot,
and prints one line of what it measured. The game's screen is 320x240: on a screen where
twice that fits, the picture must be the largest whole multiple that fits; on a smaller one,
as large as its shape allows. Either way it keeps its shape, is centred, shows every game
pixel of the title as drawn (nothing cropped) and no blended colour (sharp pixels). Exits 1
if any of that does not hold.
"""
import sys
import time

from PIL import Image, ImageGrab

GAME_WIDTH, GAME_HEIGHT = 320, 240
# Every game pixel's colour, sampled where its centre lands on the screen: on a screen that
# takes a fraction of the picture's size, its edge may fall inside a screen pixel, so the
# samples are tried at shifts of up to half a screen pixel and the best counts.
LEAST_MATCHING = 0.995
SHIFTS = (-0.5, -0.25, 0, 0.25, 0.5)


def colour(pixel):
    """The colour as the game's 16-bit screen holds it (5 bits red, 6 green, 5 blue)."""
    red, green, blue = pixel[:3]
    return red >> 3, green >> 2, blue >> 3


def game_pixels_matching(shot, box, title):
    left, top, right, bottom = box
    across, along = (right - left) / GAME_WIDTH, (bottom - top) / GAME_HEIGHT
    shown, drawn = shot.load(), title.load()
    drawn_colours = [[colour(drawn[x, y]) for x in range(GAME_WIDTH)] for y in range(GAME_HEIGHT)]

    def matching(shift_across, shift_along):
        def on_screen(position, low, high):
            return min(high - 1, max(low, int(position)))
        count = 0
        for y in range(GAME_HEIGHT):
            row = on_screen(top + (y + 0.5) * along + shift_along, top, bottom)
            for x in range(GAME_WIDTH):
                column = on_screen(left + (x + 0.5) * across + shift_across, left, right)
                count += colour(shown[column, row]) == drawn_colours[y][x]
        return count / (GAME_WIDTH * GAME_HEIGHT)

    return max(matching(shift_across, shift_along) for shift_across in SHIFTS for shift_along in SHIFTS)


def blended_colours(shot, box, title):
    """Screen pixels inside the picture whose colour the title does not have."""
    palette = {colour(pixel) for pixel in title.getdata()}
    return sum(1 for pixel in shot.crop(box).getdata() if colour(pixel) not in palette)


def wait_for_title(display, title, seconds):
    deadline = time.monotonic() + seconds
    previous = None
    while time.monotonic() < deadline:
        shot = ImageGrab.grab(xdisplay=display).convert("RGB")
        box = shot.getbbox()
        still = previous is not None and shot.tobytes() == previous.tobytes()
        if box and still and game_pixels_matching(shot, box, title) >= LEAST_MATCHING:
            return shot
        previous = shot
        time.sleep(1)
    return previous


def main():
    display, title_path, out = sys.argv[1:4]
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 300
    with Image.open(title_path) as opened:
        title = opened.convert("RGB")
    # The picture's edges are found where the black bars end: the title must reach every edge.
    assert title.getbbox() == (0, 0, GAME_WIDTH, GAME_HEIGHT), "the title picture has black edges"

    shot = wait_for_title(display, title, seconds)
    shot.save(out)
    width, height = shot.size
    box = shot.getbbox() or (0, 0, 0, 0)
    left, top, right, bottom = box
    shown_width, shown_height = right - left, bottom - top

    times = min(width // GAME_WIDTH, height // GAME_HEIGHT)
    if times >= 2:
        size_ok = (shown_width, shown_height) == (times * GAME_WIDTH, times * GAME_HEIGHT)
        scale = f"{times} times"
    else:
        size_ok = shown_width == width or shown_height == height
        scale = f"{shown_width / GAME_WIDTH:.2f} times, filling the {'width' if shown_width == width else 'height'}"
    shape_ok = abs(shown_width * GAME_HEIGHT - shown_height * GAME_WIDTH) <= GAME_WIDTH
    # Within a screen pixel of the middle: bars on both sides differ by 2 at most.
    centred = abs(left - (width - right)) <= 2 and abs(top - (height - bottom)) <= 2
    matching = game_pixels_matching(shot, box, title) if shown_width and shown_height else 0
    blended = blended_colours(shot, box, title) if shown_width and shown_height else -1

    print(f"{width}x{height}: picture {shown_width}x{shown_height} at ({left},{top}), {scale}; "
          f"bars {left}+{width - right} across, {top}+{height - bottom} along; "
          f"{matching:.1%} of the title's pixels as drawn; {blended} blended screen pixels")
    failures = [what for what, ok in (
        ("not the largest whole multiple that fits" if times >= 2 else "does not fill the screen", size_ok),
        ("shape not kept", shape_ok), ("not centred", centred),
        ("the title is not all there as drawn (cropped?)", matching >= LEAST_MATCHING),
        ("blended colours: not sharp pixels", blended == 0)) if not ok]
    for failure in failures:
        print(f"FAIL {width}x{height}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

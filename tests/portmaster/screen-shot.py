#!/usr/bin/env python3
"""Takes a screenshot of an X display once it shows the game's frame, and measures how the
picture sits on the screen.

    screen-shot.py DISPLAY FRAME OUT.png [SECONDS]

FRAME is the BMP file in which the game keeps the last frame it showed (ScreenProbe.c). Waits
up to SECONDS (default 300) for the display to show that frame, saves the screenshot, and
prints one line of what it measured. The game's screen is 320x240: on a screen where twice
that fits, the picture must be the largest whole multiple that fits; on a smaller one, as
large as its shape allows. Either way it keeps its shape, is centred, and shows every game
pixel of the frame as drawn (nothing cropped). Exits 1 if any of that does not hold.

(Under Xvfb, with no graphics driver, SDL 2 draws with its software renderer, which scales by
whole pixels whatever scale method is asked for: these screenshots cannot show a blur.)
"""
import sys
import time

from PIL import Image, ImageGrab

GAME_WIDTH, GAME_HEIGHT = 320, 240
GAME_PIXELS = GAME_WIDTH * GAME_HEIGHT
# Every game pixel's colour, sampled where its centre lands on the screen: on a screen that
# takes a fraction of the picture's size, its edge may fall inside a screen pixel, so the
# samples are tried at shifts of up to half a screen pixel and the best counts.
SHIFTS = (-0.5, -0.25, 0, 0.25, 0.5)


def colour(pixel):
    """The colour as the game's 16-bit screen holds it (5 bits red, 6 green, 5 blue)."""
    red, green, blue = pixel[:3]
    return red >> 3, green >> 2, blue >> 3


def game_pixels_matching(shot, box, frame):
    left, top, right, bottom = box
    across, along = (right - left) / GAME_WIDTH, (bottom - top) / GAME_HEIGHT
    shown, drawn = shot.load(), frame.load()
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
        return count

    return max(matching(shift_across, shift_along) for shift_across in SHIFTS for shift_along in SHIFTS)


def read_frame(path):
    try:
        with Image.open(path) as opened:
            return opened.convert("RGB")
    except OSError:
        return None


def wait_for_frame(display, frame_path, seconds):
    """The screenshot and the frame the game showed while it was taken."""
    deadline = time.monotonic() + seconds
    shot = frame = None
    while time.monotonic() < deadline:
        before = read_frame(frame_path)
        shot = ImageGrab.grab(xdisplay=display).convert("RGB")
        frame = read_frame(frame_path)
        box = shot.getbbox()
        same_frame = before is not None and frame is not None and before.tobytes() == frame.tobytes()
        if box and same_frame and game_pixels_matching(shot, box, frame) == GAME_PIXELS:
            break
        time.sleep(1)
    return shot, frame


def main():
    display, frame_path, out = sys.argv[1:4]
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 300
    shot, frame = wait_for_frame(display, frame_path, seconds)
    if frame is None:
        print(f"FAIL the game kept no frame in {frame_path}")
        return 1
    # The picture's edges are found where the black bars end: the frame must reach every edge.
    if frame.getbbox() != (0, 0, GAME_WIDTH, GAME_HEIGHT):
        print("FAIL the game's frame is black at an edge, so its edges on the screen cannot be found")
        return 1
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
    matching = game_pixels_matching(shot, box, frame) if shown_width and shown_height else 0

    print(f"{width}x{height}: picture {shown_width}x{shown_height} at ({left},{top}), {scale}; "
          f"bars {left}+{width - right} across, {top}+{height - bottom} along; "
          f"{matching} of the frame's {GAME_PIXELS} game pixels as drawn")
    failures = [what for what, ok in (
        ("not the largest whole multiple that fits" if times >= 2 else "does not fill the screen", size_ok),
        ("shape not kept", shape_ok), ("not centred", centred),
        ("the frame is not all there as drawn (cropped?)", matching == GAME_PIXELS)) if not ok]
    for failure in failures:
        print(f"FAIL {width}x{height}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

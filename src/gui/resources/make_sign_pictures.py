#!/usr/bin/env python3
"""Writes the twelve sign pictures (signs/<sign>.svg, 200 x 200).

Everything is drawn with paths, the lettering included, so the pictures look
the same whatever fonts a machine has. The build renders them to PNG with
rsvg-convert. Run it again after changing a glyph:

    python3 make_sign_pictures.py
"""

from pathlib import Path

SIZE = 200

# The background's gradient is centred far off the picture, so it only darkens
# a little towards the lower right, and the medallion's disc is one flat
# colour. That is how the program has always shown them: Qt's SVG renderer read
# the percentages of the former gradients as whole boxes ("50%" as 50 boxes).
# Written out in user units, every renderer draws the same.
BACK_CENTRE = (50 * SIZE, 42 * SIZE)
BACK_RADIUS = 70 * SIZE
DISC = "#3a0808"

# Element of each sign, tinting the medallion's ring.
FIRE, EARTH, AIR, WATER = "fire", "earth", "air", "water"
RING = {
    FIRE: "#c4402a",
    EARTH: "#a8743c",
    AIR: "#c8a67a",
    WATER: "#9a4a5e",
}

# The glyphs, drawn as strokes in a 100 x 100 box.
GLYPHS = {
    "Aries": (FIRE, [
        "M50 94 L50 46",
        "M50 46 C50 14 22 6 14 26 C8 42 22 54 32 44",
        "M50 46 C50 14 78 6 86 26 C92 42 78 54 68 44",
    ]),
    "Taurus": (EARTH, [
        "M50 40 A25 25 0 1 1 49.9 40",
        "M12 10 C16 32 32 40 50 40 C68 40 84 32 88 10",
    ]),
    "Gemini": (AIR, [
        "M18 12 C38 22 62 22 82 12",
        "M18 88 C38 78 62 78 82 88",
        "M38 19 L38 81",
        "M62 19 L62 81",
    ]),
    "Cancer": (WATER, [
        "M28 24 A12 12 0 1 0 28.1 24",
        "M28 24 C46 10 72 12 88 30",
        "M72 76 A12 12 0 1 0 71.9 76",
        "M72 76 C54 90 28 88 12 70",
    ]),
    "Leo": (FIRE, [
        "M27 52 A13 13 0 1 0 27.1 52",
        "M38 58 C28 38 34 12 58 12 C80 12 84 32 74 50 C66 64 62 80 72 88 C80 94 90 88 90 78",
    ]),
    "Virgo": (EARTH, [
        "M10 26 C14 26 16 30 16 36 L16 82",
        "M16 40 C16 22 34 22 34 40 L34 82",
        "M34 40 C34 22 52 22 52 40 L52 74 C52 86 60 92 68 90",
        "M52 62 C54 46 78 40 80 56 C82 72 66 84 44 92",
    ]),
    "Libra": (AIR, [
        "M12 84 L88 84",
        "M12 66 L34 66 C22 54 28 30 50 30 C72 30 78 54 66 66 L88 66",
    ]),
    "Scorpio": (WATER, [
        "M8 26 C12 26 14 30 14 36 L14 82",
        "M14 40 C14 22 32 22 32 40 L32 82",
        "M32 40 C32 22 50 22 50 40 L50 74 C50 86 60 90 70 82 L86 68",
        "M72 66 L86 68 L84 82",
    ]),
    "Sagittarius": (FIRE, [
        "M16 86 L84 16",
        "M56 16 L84 16 L84 44",
        "M28 46 L56 74",
    ]),
    "Capricorn": (EARTH, [
        "M10 22 C20 22 26 34 28 80",
        "M28 80 L36 34 C40 20 52 20 54 34 L58 72",
        "M58 72 C60 52 86 52 86 70 C86 86 64 88 58 74 C56 84 50 92 40 94",
    ]),
    "Aquarius": (AIR, [
        "M10 44 L26 30 L42 44 L58 30 L74 44 L90 30",
        "M10 72 L26 58 L42 72 L58 58 L74 72 L90 58",
    ]),
    "Pisces": (WATER, [
        "M20 12 C44 34 44 66 20 88",
        "M80 12 C56 34 56 66 80 88",
        "M24 50 L76 50",
    ]),
}

# A plain stroked capital alphabet on a 10 unit high grid: (advance, strokes).
LETTERS = {
    "A": (6.4, ["M0 10 L3.2 0 L6.4 10", "M1.2 6.6 L5.2 6.6"]),
    "B": (5.6, ["M0 10 L0 0 L3.2 0 C5.4 0 5.4 4.8 3.2 4.8 L0 4.8",
                "M3.2 4.8 L3.5 4.8 C6 4.8 6 10 3.5 10 L0 10"]),
    "C": (5.8, ["M5.8 1.8 C5 0.5 4 0 3 0 C1 0 0 2.4 0 5 C0 7.6 1 10 3 10 C4 10 5 9.5 5.8 8.2"]),
    "E": (5.0, ["M5 0 L0 0 L0 10 L5 10", "M0 4.9 L4 4.9"]),
    "G": (6.0, ["M5.8 1.8 C5 0.5 4 0 3 0 C1 0 0 2.4 0 5 C0 7.6 1 10 3 10 C4.6 10 6 9.3 6 7.6 L6 5.6 L3.6 5.6"]),
    "I": (0.0, ["M0 0 L0 10"]),
    "L": (4.8, ["M0 0 L0 10 L4.8 10"]),
    "M": (7.2, ["M0 10 L0 0 L3.6 7 L7.2 0 L7.2 10"]),
    "N": (6.0, ["M0 10 L0 0 L6 10 L6 0"]),
    "O": (6.6, ["M3.3 0 C1.2 0 0 2.3 0 5 C0 7.7 1.2 10 3.3 10 C5.4 10 6.6 7.7 6.6 5 C6.6 2.3 5.4 0 3.3 0 Z"]),
    "P": (5.4, ["M0 10 L0 0 L3.2 0 C5.8 0 5.8 5.4 3.2 5.4 L0 5.4"]),
    "Q": (6.6, ["M3.3 0 C1.2 0 0 2.3 0 5 C0 7.7 1.2 10 3.3 10 C5.4 10 6.6 7.7 6.6 5 C6.6 2.3 5.4 0 3.3 0 Z",
                "M4.2 7.4 L6.8 10.4"]),
    "R": (5.8, ["M0 10 L0 0 L3.2 0 C5.8 0 5.8 5.4 3.2 5.4 L0 5.4", "M2.8 5.4 L5.8 10"]),
    "S": (5.6, ["M5.4 1.6 C4.8 0.5 3.9 0 2.8 0 C1.2 0 0.2 1 0.2 2.5 C0.2 4.2 1.6 4.7 2.8 5 "
                "C4.3 5.3 5.6 6 5.6 7.5 C5.6 9 4.5 10 2.8 10 C1.6 10 0.6 9.5 0 8.4"]),
    "T": (6.0, ["M0 0 L6 0", "M3 0 L3 10"]),
    "U": (6.0, ["M0 0 L0 6.8 C0 8.9 1.3 10 3 10 C4.7 10 6 8.9 6 6.8 L6 0"]),
    "V": (6.4, ["M0 0 L3.2 10 L6.4 0"]),
}
LETTER_GAP = 2.6
LETTER_HEIGHT = 15.0  # pixels
LETTER_STROKE = 1.9   # pixels


def lettering(name, centre_x, top):
    """The name in capitals as stroked paths, centred on centre_x."""
    text = name.upper()
    scale = LETTER_HEIGHT / 10.0
    width = sum(LETTERS[c][0] for c in text) + LETTER_GAP * (len(text) - 1)
    x = centre_x - width * scale / 2
    paths = []
    for c in text:
        advance, strokes = LETTERS[c]
        for d in strokes:
            paths.append(f'<path transform="translate({x:.2f} {top:.2f}) scale({scale:.3f})" d="{d}"/>')
        x += (advance + LETTER_GAP) * scale
    return "\n    ".join(paths)


def picture(name):
    element, strokes = GLYPHS[name]
    ring = RING[element]
    glyph = "\n    ".join(f'<path d="{d}"/>' for d in strokes)
    # The glyph box is scaled to 84 px and centred in the medallion.
    glyph_transform = "translate(58 40) scale(0.84)"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <title>{name}</title>
  <defs>
    <radialGradient id="back" gradientUnits="userSpaceOnUse" cx="{BACK_CENTRE[0]}" cy="{BACK_CENTRE[1]}" r="{BACK_RADIUS}">
      <stop offset="0" stop-color="#7a3a22"/>
      <stop offset="0.6" stop-color="#562616"/>
      <stop offset="1" stop-color="#400000"/>
    </radialGradient>
  </defs>
  <rect x="0" y="0" width="{SIZE}" height="{SIZE}" fill="url(#back)"/>
  <rect x="3" y="3" width="{SIZE - 6}" height="{SIZE - 6}" fill="none" stroke="#8c1e14" stroke-width="2"/>
  <circle cx="100" cy="82" r="66" fill="{DISC}" stroke="{ring}" stroke-width="6"/>
  <circle cx="100" cy="82" r="58" fill="none" stroke="#e8d2b0" stroke-opacity="0.45" stroke-width="1.5"/>
  <g transform="{glyph_transform}" fill="none" stroke-linecap="round" stroke-linejoin="round">
    <g stroke="#200000" stroke-opacity="0.7" stroke-width="11" transform="translate(1.5 2)">
    {glyph}
    </g>
    <g stroke="#f0dcb8" stroke-width="8">
    {glyph}
    </g>
  </g>
  <g fill="none" stroke="#f0dcb8" stroke-width="{LETTER_STROKE / (LETTER_HEIGHT / 10.0):.3f}" stroke-linecap="round" stroke-linejoin="round">
    {lettering(name, 100, 166)}
  </g>
</svg>
"""


def main():
    folder = Path(__file__).resolve().parent / "signs"
    folder.mkdir(exist_ok=True)
    for name in GLYPHS:
        (folder / f"{name.lower()}.svg").write_text(picture(name), encoding="utf-8")


if __name__ == "__main__":
    main()

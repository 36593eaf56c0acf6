#!/usr/bin/python3
"""Draws the panel's bitmaps from their catalogue rows and writes them as palettized BMP files.

    generate_bitmaps.py [--catalogue FILE] --out DIR [--rc FILE] [--only N,N,...]

Every row of catalogue.tsv becomes DIR/<number>.bmp: 8 bits per pixel (256-colour palette) or 4 (16
colours), as the row's bits column says, bottom-up rows, no compression. Palette entry 0 is pure black
(0, 0, 0), the see-through colour: the simulator and torvik-host leave those pixels undrawn, so nothing
opaque is ever drawn in pure black (the darkest drawn colour is (1, 1, 1)). The catalogue is copied to
DIR/catalogue.tsv, where torvik-host reads the moving images' windows. With --rc the resource script that
carries every bitmap under its number in TORVIK.gau is written as well.

The output depends only on the catalogue, this script, Pillow and the Debian fonts it names: the files
carry no time stamps and the palette is built in a fixed order, so a run repeats bit for bit.
"""
import argparse
import math
import os
import shutil
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_layouts import DECIMAL_POINTS, LAYOUTS, MCP_WINDOW, READOUTS  # noqa: E402

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
             "/usr/share/fonts/truetype/dseg"]
FONT_FILES = {
    "sans": "DejaVuSansCondensed-Bold.ttf",
    "mono": "LiberationMono-Bold.ttf",
    "seven": "DSEG7Classic-Bold.ttf",
}
FONT_PACKAGES = "fonts-dejavu-core, fonts-liberation2 and fonts-dseg"

# Colours (red, green, blue).
PANEL = (82, 87, 92)
PANEL_NIGHT = (30, 32, 36)
PANEL_EDGE = (52, 55, 59)
LEGEND = (236, 236, 228)
LEGEND_NIGHT = (250, 212, 140)
BACKLIT = (255, 222, 150)
KNOB = (40, 42, 46)
KNOB_NIGHT = (20, 21, 24)
WINDOW = (10, 14, 18)
DISPLAY = (0, 50, 75)
BEZEL = (38, 40, 44)
WHITE = (250, 250, 250)
GREEN = (40, 240, 60)
AMBER = (255, 190, 0)
RED = (255, 30, 20)
MAGENTA = (255, 100, 255)
CYAN = (0, 230, 255)
SKY = (40, 120, 220)
GROUND = (150, 95, 40)
COLOURS = {"white": WHITE, "green": GREEN, "amber": AMBER, "red": RED, "magenta": MAGENTA, "cyan": CYAN,
           "lit": BACKLIT}

_fonts = {}


# ------------------------------------------------------------------------------------------------
# What a picture's drawing put where: every text and every drawn part, for the artwork's checks


class Sheet:
    """The texts and parts drawn into the bitmap being drawn, each with its box (x0, y0, x1, y1; x1 and y1
    one past the last pixel). Parts drawn inside `beyond_edges()` are meant to run past the picture's
    edges (a strip's rolling digits, a hatching cut by its frame) and are kept apart."""

    def __init__(self):
        self.texts = []   # (words, box, free)
        self.parts = []   # (what, box, the segments of a line or None)
        self.free = 0
        self.contrasts = []  # (words, contrast ratio with the colour it is written on)

    def part(self, what, box, segments=None):
        if not self.free:
            self.parts.append((what, box, segments, len(self.parts) + len(self.texts)))


_sheet = Sheet()


class beyond_edges:
    def __enter__(self):
        _sheet.free += 1

    def __exit__(self, *exc):
        _sheet.free -= 1


def _box_of(xy, spread=0.0):
    if len(xy) == 4 and all(isinstance(v, (int, float)) for v in xy):
        xs, ys = (xy[0], xy[2]), (xy[1], xy[3])
    else:
        points = list(xy)
        if points and not isinstance(points[0], (tuple, list)):
            points = list(zip(points[0::2], points[1::2]))
        xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (math.floor(min(xs) - spread), math.floor(min(ys) - spread), math.floor(max(xs) + spread) + 1,
            math.floor(max(ys) + spread) + 1)


class Draw(ImageDraw.ImageDraw):
    """Pillow's drawing, noting the box of everything drawn on the sheet."""

    def __init__(self, image):
        super().__init__(image)
        self.picture = image

    def rectangle(self, xy, fill=None, outline=None, width=1):
        _sheet.part("rectangle", _box_of(xy))
        return super().rectangle(xy, fill=fill, outline=outline, width=width)

    def rounded_rectangle(self, xy, radius=0, fill=None, outline=None, width=1, **kw):
        _sheet.part("rounded rectangle", _box_of(xy))
        return super().rounded_rectangle(xy, radius=radius, fill=fill, outline=outline, width=width, **kw)

    def ellipse(self, xy, fill=None, outline=None, width=1):
        _sheet.part("ellipse", _box_of(xy))
        return super().ellipse(xy, fill=fill, outline=outline, width=width)

    def arc(self, xy, start, end, fill=None, width=1):
        _sheet.part("arc", _box_of(xy))
        return super().arc(xy, start, end, fill=fill, width=width)

    def line(self, xy, fill=None, width=0, joint=None):
        # A wide line widens across its run only.
        box = _box_of(xy)
        half = int(max(width, 1) / 2 - 0.5 + 0.5) if width > 1 else 0
        vertical, horizontal = box[2] - box[0] <= 1, box[3] - box[1] <= 1
        box = (box[0] - (0 if horizontal else half), box[1] - (0 if vertical else half),
               box[2] + (0 if horizontal else half), box[3] + (0 if vertical else half))
        points = list(xy)
        if points and not isinstance(points[0], (tuple, list)):
            points = list(zip(points[0::2], points[1::2]))
        _sheet.part("line", box, (points, max(width, 1) / 2))
        return super().line(xy, fill=fill, width=width, joint=joint)

    def polygon(self, xy, fill=None, outline=None, width=1):
        _sheet.part("polygon", _box_of(xy))
        return super().polygon(xy, fill=fill, outline=outline, width=width)


def font(kind, size):
    key = (kind, size)
    if key not in _fonts:
        for folder in FONT_DIRS:
            path = os.path.join(folder, FONT_FILES[kind])
            if os.path.exists(path):
                _fonts[key] = ImageFont.truetype(path, size)
                break
        else:
            sys.exit(f"generate_bitmaps: the font {FONT_FILES[kind]} is missing (Debian: {FONT_PACKAGES})")
    return _fonts[key]


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = colour[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text(draw, cx, cy, words, size, colour, kind="sans"):
    if words.strip() and isinstance(draw, Draw):
        # The colour the text is written on: the most common opaque one in its box.
        box = draw.textbbox((cx, cy), words, font=font(kind, size), anchor="mm")
        region = draw.picture.crop(tuple(int(v) for v in box)).getdata()
        counts = {}
        for pixel in region:
            if len(pixel) < 4 or pixel[3] >= 128:
                counts[pixel[:3]] = counts.get(pixel[:3], 0) + 1
        if counts and sum(counts.values()) * 2 > len(region):
            beneath = max(sorted(counts), key=lambda c: counts[c])
            _sheet.contrasts.append((words, contrast(colour, beneath)))
    draw.text((cx, cy), words, fill=colour, font=font(kind, size), anchor="mm")
    if words.strip():
        box = draw.textbbox((cx, cy), words, font=font(kind, size), anchor="mm")
        _sheet.texts.append((words, tuple(int(v) for v in box), bool(_sheet.free), len(_sheet.parts) + len(_sheet.texts)))


def fitted_text(draw, box, words, colour, kind="sans", largest=None):
    x, y, w, h = box
    size = largest or max(5, int(h * 0.8))
    while size > 5 and draw.textlength(words, font=font(kind, size)) > w - 2:
        size -= 1
    text(draw, x + w / 2, y + h / 2, words, size, colour, kind)


def blank(row):
    return Image.new("RGBA", (row["width"], row["height"]), (0, 0, 0, 0))


def theme(row):
    night = row["variant"] == "night"
    return {"panel": PANEL_NIGHT if night else PANEL, "legend": LEGEND_NIGHT if night else LEGEND,
            "knob": KNOB_NIGHT if night else KNOB, "night": night}


def argument(row, index, default=""):
    parts = row["text"].split("|") if row["text"] else []
    return parts[index] if index < len(parts) else default


# ------------------------------------------------------------------------------------------------
# Panels and their lettering


def draw_layout(draw, layout, colours, lettering_only=False):
    legend = colours["legend"]
    for item in layout:
        kind = item[0]
        if kind == "label":
            _, cx, cy, words, size = item
            text(draw, cx, cy, words, size, legend)
        elif kind == "group":
            _, x, y, w, h, title = item
            if not lettering_only:
                draw.rectangle([x, y, x + w - 1, y + h - 1], outline=PANEL_EDGE)
            if title:
                text(draw, x + w / 2, y + 6, title, 8, legend)
        elif kind in ("button", "face"):
            _, x, y, w, h, label = item if kind == "button" else item + ("",)
            if not lettering_only:
                draw.rounded_rectangle([x + 1, y + 1, x + w - 2, y + h - 2], radius=3, fill=colours["knob"],
                                       outline=PANEL_EDGE)
            if label:
                size = 8 if h >= 20 else 6
                fitted_text(draw, (x + 2, y + h - size - 6, w - 4, size + 4), label, legend, largest=size)
        elif lettering_only:
            continue
        elif kind == "window":
            _, x, y, w, h = item[:5]
            if len(item) > 5:
                # A window of its figures' colour, edged just outside, where the figures' box may reach.
                draw.rectangle([x - 1, y - 1, x + w, y + h], outline=PANEL_EDGE)
                draw.rectangle([x, y, x + w - 1, y + h - 1], fill=item[5])
            else:
                draw.rectangle([x, y, x + w - 1, y + h - 1], fill=WINDOW, outline=PANEL_EDGE)
        elif kind == "knob":
            _, cx, cy, r = item[:4]
            draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=colours["knob"], outline=PANEL_EDGE)
            draw.ellipse([cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6], outline=PANEL_EDGE)
            if len(item) > 4:
                t = math.radians(item[4])
                draw.line([cx + math.sin(t) * r * 0.3, cy - math.cos(t) * r * 0.3, cx + math.sin(t) * r * 0.9,
                           cy - math.cos(t) * r * 0.9], fill=colours["legend"], width=3)
        elif kind == "bar":
            _, x, y, w, h = item
            # The night artwork leaves the glass see-through: the light drawn before it must show.
            draw.rectangle([x, y, x + w - 1, y + h - 1], fill=(0, 0, 0, 0) if colours["night"] else (24, 40, 28))
        elif kind == "plate":
            _, x, y, w, h = item
            draw.rectangle([x, y, x + w - 1, y + h - 1], fill=colours["panel"], outline=PANEL_EDGE)
        elif kind == "slot":
            _, x, y, w, h = item
            draw.rectangle([x, y, x + w - 1, y + h - 1], fill=WINDOW)
        elif kind == "wheel":
            _, x, y, w, h = item
            draw.rectangle([x, y, x + w - 1, y + h - 1], fill=colours["knob"])
            for ry in range(y + 3, y + h - 2, 6):
                draw.line([x + 2, ry, x + w - 3, ry], fill=PANEL_EDGE)
        elif kind == "line":
            _, x0, y0, x1, y1 = item
            draw.line([x0, y0, x1, y1], fill=legend)


def art_panel(row):
    colours = theme(row)
    image = Image.new("RGBA", (row["width"], row["height"]), colours["panel"] + (255,))
    draw = Draw(image)
    draw.rectangle([0, 0, row["width"] - 1, row["height"] - 1], outline=PANEL_EDGE)
    draw_layout(draw, LAYOUTS[row["text"]], colours)
    return image


def art_lettering(row):
    image = blank(row)
    draw_layout(Draw(image), LAYOUTS[row["text"]], {"legend": BACKLIT, "knob": KNOB, "panel": PANEL},
                lettering_only=True)
    return image


def art_mfdc_bar(row):
    image = blank(row)
    Draw(image).rectangle([86, 22, 116, 24], fill=GREEN)
    return image


# ------------------------------------------------------------------------------------------------
# Lights, legends, switches, knobs


def art_light_bar(row):
    image = blank(row)
    draw = Draw(image)
    draw.rounded_rectangle([0, 0, row["width"] - 1, row["height"] - 1], radius=2, fill=(30, 200, 60))
    draw.line([2, 1, row["width"] - 3, 1], fill=(170, 255, 170))
    return image


def art_window_legend(row):
    # On the mode control panel's windows, of the colour of the figures' boxes beside it.
    image = Image.new("RGBA", (row["width"], row["height"]), MCP_WINDOW + (255,))
    fitted_text(Draw(image), (0, 4, row["width"], row["height"] - 8), row["text"], LEGEND, largest=11)
    return image


def art_lit_legend(row):
    image = blank(row)
    draw = Draw(image)
    colour = COLOURS.get(argument(row, -1), LEGEND)
    words = row["text"].split("|")[:-1]
    if len(words) == 1:
        fitted_text(draw, (0, 0, row["width"], row["height"]), words[0], colour)
    else:
        half = row["height"] / len(words)
        for k, word in enumerate(words):
            fitted_text(draw, (0, k * half, row["width"], half), word, colour)
    return image


def art_toggle(row):
    """A lever switch on its plate: picture 0 lever down, 1 lever up, legends above and below."""
    colours = theme(row)
    position, up_word, down_word = row["text"].split("|")
    image = Image.new("RGBA", (row["width"], row["height"]), colours["panel"] + (255,))
    draw = Draw(image)
    w, h = row["width"], row["height"]
    text(draw, w / 2, 6, up_word, 8, colours["legend"])
    text(draw, w / 2, h - 6, down_word, 8, colours["legend"])
    cx, cy = w / 2, h / 2
    draw.ellipse([cx - 8, cy - 8, cx + 8, cy + 8], fill=colours["knob"], outline=PANEL_EDGE)
    tip = cy - h * 0.28 if position == "1" else cy + h * 0.28
    draw.line([cx, cy, cx, tip], fill=(200, 200, 196), width=5)
    draw.ellipse([cx - 4, tip - 4, cx + 4, tip + 4], fill=(220, 220, 214))
    return image


def art_toggle_row(row):
    """One or more lever switches side by side, all off (0, lever down) or all on (1, lever up)."""
    colours = theme(row)
    position, count = row["text"].split("|")
    count = int(count)
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"], row["height"]
    for k in range(count):
        cx = w * (k + 0.5) / count
        cy = h / 2
        draw.ellipse([cx - 6, cy - 6, cx + 6, cy + 6], fill=colours["knob"], outline=PANEL_EDGE)
        tip = cy - h * 0.32 if position == "1" else cy + h * 0.32
        draw.line([cx, cy, cx, tip], fill=(200, 200, 196), width=4)
        draw.ellipse([cx - 3, tip - 3, cx + 3, tip + 3], fill=(225, 225, 220))
    return image


def art_lever3(row):
    colours = theme(row)
    position = int(row["text"])
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"], row["height"]
    cx, cy = w / 2, h / 2
    draw.ellipse([cx - 6, cy - 6, cx + 6, cy + 6], fill=colours["knob"], outline=PANEL_EDGE)
    tip = cy + (position - 1) * h * 0.36
    draw.line([cx, cy, cx, tip], fill=(200, 200, 196), width=4)
    draw.ellipse([cx - 3, tip - 3, cx + 3, tip + 3], fill=(225, 225, 220))
    return image


KNOB_ANGLES = {
    # pointer directions in degrees, clockwise from straight up, by picture
    "abk": [-70, -40, 40, 70, 95, 125, 180, 0],
    "mode": [-45, 0, 45],
    "range": [-75, -55, -30, -10, 10, 30, 55, 75],
    "mins": [-40, 40],
    "three": [-50, 0, 50],
}


def art_knob(row):
    """A round selector knob with a pointer line; the backlit variant is the lit pointer line alone."""
    picture, family = row["text"].split("|")
    angle = math.radians(KNOB_ANGLES[family][int(picture)])
    w, h = row["width"], row["height"]
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 2
    image = blank(row)
    draw = Draw(image)
    backlit = row["variant"] == "backlit"
    colours = theme(row)
    if not backlit:
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=colours["knob"], outline=PANEL_EDGE)
        draw.ellipse([cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55], fill=(60, 63, 68) if not colours["night"] else (34, 36, 40))
    pointer = BACKLIT if backlit or colours["night"] else WHITE
    x0, y0 = cx + math.sin(angle) * r * 0.35, cy - math.cos(angle) * r * 0.35
    x1, y1 = cx + math.sin(angle) * r * 0.95, cy - math.cos(angle) * r * 0.95
    draw.line([x0, y0, x1, y1], fill=pointer, width=3)
    if family == "abk" and int(picture) == 7:
        fitted_text(draw, (cx - r * 0.5, cy - 4, r, 8), "DISARM", AMBER)
    return image


def art_bank_ring(row):
    labels = row["text"].split("|")
    colours = theme(row)
    picture = int(row["picture"].split("/")[0])
    w, h = row["width"], row["height"]
    cx, cy = w / 2, h / 2 + 4
    image = blank(row)
    draw = Draw(image)
    draw.ellipse([cx - 18, cy - 18, cx + 18, cy + 18], outline=colours["knob"], width=4)
    angle = math.radians(-50 + 20 * picture)
    x, y = cx + math.sin(angle) * 16, cy - math.cos(angle) * 16
    draw.polygon([(x - 3, y - 3), (x + 3, y - 3), (x + 3, y + 3), (x - 3, y + 3)], fill=colours["legend"])
    text(draw, cx, 4, labels[picture], 7, colours["legend"])
    return image


def art_button_face(row):
    image = blank(row)
    draw = Draw(image)
    fill = KNOB_NIGHT if row["text"] == "night" else KNOB
    draw.rounded_rectangle([0, 0, row["width"] - 1, row["height"] - 1], radius=3, fill=fill, outline=PANEL_EDGE)
    return image


def art_master_lights(row):
    night = row["text"] == "night"
    image = Image.new("RGBA", (row["width"], row["height"]), (PANEL_NIGHT if night else PANEL) + (255,))
    draw = Draw(image)
    for box, word in (((1, 0, 40, 19), "WARNING"), ((1, 20, 40, 40), "CAUTION")):
        draw.rectangle(box, fill=(44, 30, 30) if word == "WARNING" else (46, 40, 24), outline=PANEL_EDGE)
        fitted_text(draw, (box[0], box[1], box[2] - box[0], box[3] - box[1]), word,
                    (150, 112, 100) if not night else (170, 136, 92))
    return image


def art_master_lens(row):
    word, colour, panel = row["text"].split("|")
    image = Image.new("RGBA", (row["width"], row["height"]), COLOURS[colour] + (255,))
    draw = Draw(image)
    draw.rectangle([0, 0, row["width"] - 1, row["height"] - 1], outline=BACKLIT if panel == "backlit" else PANEL_EDGE)
    # Light letters on the red lens, dark ones on the amber, as the lit lenses read.
    fitted_text(draw, (0, 0, row["width"], row["height"]), word, WHITE if colour == "red" else (20, 8, 4))
    return image


def art_gear_lever(row):
    colours = theme(row)
    down = row["text"] == "1"
    image = blank(row)
    draw = Draw(image)
    y = 128 if down else 24
    draw.rectangle([19, 40 if not down else 40, 26, y], fill=(180, 180, 176)) if not down else \
        draw.rectangle([19, 40, 26, y], fill=(180, 180, 176))
    draw.ellipse([8, y - 14, 36, y + 14], fill=(236, 236, 230) if not colours["night"] else (150, 140, 120),
                 outline=PANEL_EDGE)
    return image


def art_thrust_lever(row):
    colours = theme(row)
    side, reverse = row["text"].split("|")
    reverse = int(reverse)
    image = blank(row)
    draw = Draw(image)
    grip = (224, 224, 218) if not colours["night"] else (140, 132, 116)
    draw.rectangle([24, 20, 35, 149], fill=(150, 150, 146))
    draw.rounded_rectangle([4, 4, 55, 22], radius=6, fill=grip, outline=PANEL_EDGE)
    fitted_text(draw, (4, 4, 52, 18), "L" if side == "left" else "R", (40, 40, 40))
    if reverse >= 0:
        rise = 4 + 3 * reverse
        draw.rectangle([14, 40 - rise, 45, 48 - rise], fill=(200, 60, 50) if not colours["night"] else (120, 50, 40),
                       outline=PANEL_EDGE)
    return image


def art_flap_lever(row):
    colours = theme(row)
    detent = int(row["text"])
    image = blank(row)
    draw = Draw(image)
    y = 15 + detent * 38
    draw.rectangle([28, y, 39, y + 40], fill=(150, 150, 146))
    # Narrow enough to pass the stabilizer trim scale beside the slot.
    draw.rounded_rectangle([13, y - 10, 53, y + 10], radius=4, fill=(236, 236, 230) if not colours["night"] else (150, 140, 120),
                           outline=PANEL_EDGE)
    return image


def art_speedbrake_lever(row):
    colours = theme(row)
    position = int(row["text"])
    image = blank(row)
    draw = Draw(image)
    y = (40, 149, 281)[position]
    draw.rectangle([27, y, 38, y + 30], fill=(150, 150, 146))
    draw.rounded_rectangle([4, y - 12, 61, y + 12], radius=5, fill=(236, 236, 230) if not colours["night"] else (150, 140, 120),
                           outline=PANEL_EDGE)
    return image


def art_fuel_control(row):
    colours = theme(row)
    run_position = row["text"] == "1"
    image = blank(row)
    draw = Draw(image)
    y = 12 if run_position else 46
    draw.rectangle([12, 20, 17, 46], fill=(150, 150, 146))
    draw.rounded_rectangle([3, y - 8, 26, y + 8], radius=4, fill=(200, 40, 30) if not colours["night"] else (120, 40, 30),
                           outline=PANEL_EDGE)
    return image


def art_trim_switch(row):
    colours = theme(row)
    image = blank(row)
    draw = Draw(image)
    draw.rounded_rectangle([2, 4, 47, 31], radius=5, fill=colours["knob"], outline=PANEL_EDGE)
    draw.rectangle([20, 8, 29, 27], fill=(200, 200, 196))
    return image


def art_park_brake(row):
    """Released: the handle up, grey. Set: pulled down, red, its legend lit."""
    colours = theme(row)
    set_position = row["text"] == "1"
    image = blank(row)
    draw = Draw(image)
    y = 20 if not set_position else 56
    draw.rectangle([22, 10, 27, 70], fill=(120, 120, 116))
    if set_position:
        draw.rounded_rectangle([4, y - 10, 45, y + 10], radius=4, fill=(200, 40, 30) if not colours["night"] else (130, 34, 26),
                               outline=PANEL_EDGE)
        fitted_text(draw, (4, y - 8, 41, 16), "PARK", WHITE)
    else:
        draw.rounded_rectangle([4, y - 10, 45, y + 10], radius=4, fill=(150, 150, 144) if not colours["night"] else (116, 116, 110),
                               outline=PANEL_EDGE)
        fitted_text(draw, (4, y - 8, 41, 16), "PARK", (20, 20, 20))
    return image


def art_trim_scale(row):
    image = Image.new("RGBA", (row["width"], row["height"]), WINDOW + (255,))
    draw = Draw(image)
    draw.rectangle([20, 40, 24, 70], fill=GREEN)
    for k in range(0, 15, 2):
        y = 8 + k * 6
        draw.line([14, y, 22, y], fill=WHITE)
        text(draw, 7, y, str(k), 6, WHITE)
    text(draw, 18, 3, "DN", 6, WHITE)
    text(draw, 18, 97, "UP", 6, WHITE)
    return image


def art_surface_pointer(row):
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"] - 1, row["height"] - 1
    shape = {"right": [(0, 0), (w, h / 2), (0, h)], "left": [(w, 0), (0, h / 2), (w, h)],
             "up": [(0, h), (w / 2, 0), (w, h)]}[row["text"]]
    draw.polygon(shape, fill=WHITE)
    return image


def art_bar_pointer(row):
    image = blank(row)
    draw = Draw(image)
    w = row["width"] - 1
    shape = [(0, 0), (w, 4), (0, 8)] if row["text"] == "left" else [(w, 0), (0, 4), (w, 8)]
    draw.polygon(shape, fill=WHITE)
    return image


# ------------------------------------------------------------------------------------------------
# Displays: the upper and lower EICAS


def dial_scale(draw, cx, cy, r, red_from=None, pointer=None, amber_at=None):
    """210 degrees clockwise from 3 o'clock, the direction the pointers turn. A dial's pointer comes in
    parts, each turned by its own rule over part of the sweep and resting at that part's end beyond
    it (0 and 115 degrees; the EGT's amber part at 190): each part is a short bar at the rim, and the
    scale carries the same bar at those rests, so that a resting part lies on its mark and the dial
    shows one moving pointer."""
    draw.arc([cx - r, cy - r, cx + r, cy + r], 0, 210, fill=WHITE, width=1)
    for a in list(range(0, 211, 21)) + [115]:
        t = math.radians(a)
        draw.line([cx + math.cos(t) * (r - 4), cy + math.sin(t) * (r - 4), cx + math.cos(t) * r,
                   cy + math.sin(t) * r], fill=WHITE)
    if red_from is not None:
        draw.arc([cx - r, cy - r, cx + r, cy + r], red_from, 210, fill=RED, width=3)
    if pointer is not None:
        for a, colour in [(0, WHITE), (115, WHITE)] + ([(amber_at, AMBER)] if amber_at else []):
            t = math.radians(a)
            draw.line([cx + math.cos(t) * (pointer - POINTER_BAR), cy + math.sin(t) * (pointer - POINTER_BAR),
                       cx + math.cos(t) * (pointer - 1), cy + math.sin(t) * (pointer - 1)], fill=colour, width=3)


POINTER_BAR = 10


def art_display_frame(row):
    image = Image.new("RGBA", (row["width"], row["height"]), BEZEL + (255,))
    draw = Draw(image)
    draw.rectangle([3, 3, row["width"] - 4, row["height"] - 4], fill=DISPLAY)
    return image


def art_eicas_primary(row):
    image = blank(row)
    draw = Draw(image)
    for cx in (66, 189):
        dial_scale(draw, cx, 68, 34, red_from=200, pointer=32)
    for cx in (64, 188):
        dial_scale(draw, cx, 160, 34, red_from=200, pointer=32)
    for cx in (64, 187):
        dial_scale(draw, cx, 255, 44, red_from=199, pointer=42, amber_at=190)
    text(draw, 131, 73, "EPR", 9, CYAN)
    text(draw, 130, 166, "N1", 9, CYAN)
    text(draw, 127, 246, "EGT", 11, CYAN)
    text(draw, 30, 14, "TAT", 9, CYAN)
    text(draw, 320, 338, "TOTAL FUEL", 9, CYAN)
    text(draw, 296, 386, "TEMP", 8, CYAN)
    text(draw, 310, 226, "FLAPS", 8, CYAN)
    text(draw, 322, 208, "GEAR", 8, CYAN)
    draw.rectangle([306, 240, 320, 302], outline=WHITE)
    draw.line([240, 120, 394, 120], fill=CYAN)
    return image


def art_eicas_secondary(row):
    image = blank(row)
    draw = Draw(image)
    for cx in (61, 186):
        dial_scale(draw, cx, 36, 32, red_from=200, pointer=32)
    text(draw, 127, 42, "N2", 9, CYAN)
    text(draw, 124, 118, "FF", 10, CYAN)
    for y, words in ((175, "OIL PRESS"), (247, "OIL TEMP"), (302, "OIL QTY"), (358, "VIB")):
        text(draw, 124, y, words, 8, CYAN)
    for y0, y1 in ((160, 202), (230, 272), (340, 385)):
        for x in (100, 147):
            draw.line([x, y0, x, y1], fill=WHITE)
    return image


def art_needle_marker(row):
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"] - 1, row["height"] - 1
    colour = GREEN if row["text"] == "green" else WHITE
    if row["text"] == "white-bar":
        draw.rectangle([2, 1, w - 2, h - 1], fill=WHITE)
    else:
        draw.polygon([(0, h / 2), (w, 0), (w, h)], fill=colour)
    return image


def art_arc_pointer(row):
    """A pointer segment at the rim of a dial, pointing at the dial's zero (3 o'clock) before it turns."""
    colour, radius = row["text"].split("|")
    radius = int(radius)
    image = blank(row)
    draw = Draw(image)
    cx, cy = row["width"] / 2, row["height"] / 2
    draw.line([cx + radius - POINTER_BAR, cy, cx + radius - 1, cy], fill=COLOURS[colour], width=3)
    return image


def art_readout_box(row):
    parts = row["text"].split("|")
    colour = COLOURS[parts[0]]
    x, y, w, h = (int(v) for v in parts[1].split(","))
    image = blank(row)
    draw = Draw(image)
    draw.rectangle([x, y, x + w - 1, y + h - 1], outline=colour, width=2)
    if len(parts) > 2:
        draw.rectangle([x + 3, y + h - 4, x + w - 4, y + h - 3], fill=colour)
    return image


def art_flap_label(row):
    colour, label = row["text"].split("|")
    image = blank(row)
    draw = Draw(image)
    half = 0 if colour == "magenta" else row["width"] // 2
    fitted_text(draw, (half, 0, row["width"] // 2, row["height"]), label, COLOURS[colour], largest=11)
    return image


def art_flap_bar(row):
    image = blank(row)
    draw = Draw(image)
    draw.rectangle([1, 0, row["width"] - 2, 59], fill=GREEN)
    return image


def art_gear_box(row):
    image = blank(row)
    draw = Draw(image)
    if row["text"] == "transit":
        for k in range(3):
            draw.rectangle([2 + k * 20, 2, 16 + k * 20, 13], outline=AMBER, width=2)
            draw.line([2 + k * 20, 13, 16 + k * 20, 2], fill=AMBER, width=1)
    else:
        colour = GREEN if row["text"] == "DOWN" else WHITE
        draw.rectangle([0, 0, row["width"] - 1, row["height"] - 1], outline=colour)
        fitted_text(draw, (0, 0, row["width"], row["height"]), row["text"], colour)
    return image


def art_door_page(row):
    image = blank(row)
    draw = Draw(image)
    draw.rounded_rectangle([172, 50, 228, 340], radius=26, outline=WHITE)
    draw.polygon([(172, 160), (60, 210), (60, 222), (172, 200)], outline=WHITE)
    draw.polygon([(228, 160), (340, 210), (340, 222), (228, 200)], outline=WHITE)
    for y, name in ((83, "ENTRY 1"), (134, "ENTRY 2"), (281, "ENTRY 3"), (321, "ENTRY 4")):
        text(draw, 130, y, name + "L", 8, CYAN)
        text(draw, 270, y, name + "R", 8, CYAN)
    text(draw, 262, 104, "FWD CARGO", 7, CYAN)
    text(draw, 262, 256, "AFT CARGO", 7, CYAN)
    text(draw, 262, 300, "BULK CARGO", 7, CYAN)
    return image


def art_door_mark(row):
    image = blank(row)
    draw = Draw(image)
    boxes = [tuple(int(v) for v in part.split(",")) for part in row["text"].split("|")] if row["text"] else \
        [(0, 0, row["width"], row["height"])]
    for x, y, w, h in boxes:
        draw.rectangle([x, y, x + w - 1, y + h - 1], fill=AMBER)
    return image


def art_door_letters(row):
    image = blank(row)
    draw = Draw(image)
    for y in (10, 61, 208, 248):
        fitted_text(draw, (0, y - 6, row["width"], 12), row["text"], WHITE)
    return image


def art_elec_page(row):
    image = blank(row)
    draw = Draw(image)
    # The generators' names beside their circles, clear of the networks' lines that leave them.
    for x, name, dx in ((40, "L GEN", 36), (190, "APU GEN", 44), (340, "R GEN", -36)):
        draw.ellipse([x - 14, 14, x + 14, 42], outline=WHITE)
        text(draw, x + dx, 28, name, 8, CYAN)
    draw.line([20, 110, 376, 110], fill=WHITE, width=2)
    text(draw, 100, 100, "L MAIN AC", 8, CYAN)
    text(draw, 300, 100, "R MAIN AC", 8, CYAN)
    text(draw, 64, 334, "MAIN BAT", 8, CYAN)
    text(draw, 336, 334, "APU BAT", 8, CYAN)
    for x in (40, 312):
        text(draw, x, 358, "V", 8, CYAN)
        text(draw, x, 372, "A", 8, CYAN)
    return image


def art_elec_lines(row):
    image = blank(row)
    draw = Draw(image)
    if row["text"] == "left":
        draw.line([27, 8, 27, 76], fill=GREEN, width=3)
        draw.line([7, 76, 180, 76], fill=GREEN, width=3)
    elif row["text"] == "right":
        draw.line([327, 8, 327, 76], fill=GREEN, width=3)
        draw.line([180, 76, 360, 76], fill=GREEN, width=3)
    else:
        draw.line([176, 38, 176, 90], fill=GREEN, width=3)
        draw.line([60, 90, 290, 90], fill=GREEN, width=3)
    return image


def art_legend_box(row):
    parts = row["text"].split("|")
    image = blank(row)
    draw = Draw(image)
    colour = COLOURS[parts[1]]
    if len(parts) < 3:
        draw.rectangle([0, 0, row["width"] - 1, row["height"] - 1], outline=colour)
    fitted_text(draw, (0, 0, row["width"], row["height"]), parts[0], colour)
    return image


FCTL_SURFACES = [(30, 120, 30, 70), (92, 120, 30, 70), (283, 122, 30, 70), (345, 122, 30, 70),
                 (92, 292, 30, 70), (279, 292, 30, 70), (160, 326, 80, 22)]


def art_fctl_page(row):
    image = blank(row)
    draw = Draw(image)
    for x, y, w, h in FCTL_SURFACES:
        draw.rectangle([x, y, x + w - 1, y + h - 1], outline=WHITE)
    draw.line([20, 64, 150, 64], fill=WHITE)
    draw.line([246, 66, 376, 66], fill=WHITE)
    for cx, cy, name in ((45, 112, "L AIL"), (107, 112, "L FLPRN"), (298, 114, "R FLPRN"), (360, 114, "R AIL"),
                         (107, 284, "L ELEV"), (294, 284, "R ELEV"), (200, 318, "RUDDER"), (57, 230, "STAB"),
                         (332, 230, "RUDDER TRIM"), (200, 20, "FLT CONT MODE NORMAL")):
        text(draw, cx, cy, name, 8, CYAN)
    return image


def art_fctl_crosses(row):
    image = blank(row)
    draw = Draw(image)
    for x, y, w, h in FCTL_SURFACES:
        draw.rectangle([x, y, x + w - 1, y + h - 1], outline=AMBER, width=2)
        draw.line([x, y, x + w - 1, y + h - 1], fill=AMBER, width=2)
        draw.line([x, y + h - 1, x + w - 1, y], fill=AMBER, width=2)
    return image


def art_spoilers(row):
    image = blank(row)
    draw = Draw(image)
    for k in range(5):
        draw.rectangle([4 + k * 19, 22, 18 + k * 19, 38], fill=WHITE)
    return image


def art_fuel_page(row):
    image = blank(row)
    draw = Draw(image)
    for box, name in (((16, 130, 128, 210), "L MAIN"), ((252, 130, 364, 210), "R MAIN"), ((140, 250, 256, 320), "CENTER")):
        draw.rectangle(box, outline=WHITE)
        text(draw, (box[0] + box[2]) / 2, box[3] - 10, name, 8, CYAN)
    text(draw, 160, 128, "CROSSFEED", 8, CYAN)
    text(draw, 120, 50, "TOTAL FUEL LBS x1000", 7, CYAN)
    text(draw, 100, 360, "MIN FUEL TEMP", 7, CYAN)
    text(draw, 120, 380, "FUEL TEMP", 7, CYAN)
    return image


def art_fuel_pumps(row):
    """A tank's two pumps, clear of the tank's quantity readout, their lines joining where the engine's
    feed line comes down (the left pumps at x 21, the right ones at x 199 of the page)."""
    image = blank(row)
    draw = Draw(image)
    if "right" in row["element"]:
        centres, radius, joint = (63, 83), 9, 42
    else:
        centres, radius, joint = (15, 88), 11, 15
    for cx in centres:
        draw.ellipse([cx - radius, 20, cx + radius, 20 + 2 * radius], outline=GREEN, width=2)
    if "lines" in row["text"]:
        for cx in centres:
            draw.line([cx, 20, cx, 2], fill=GREEN, width=3)
        draw.line([min(joint, centres[0]), 2, centres[1], 2], fill=GREEN, width=3)
    return image


def art_fuel_line(row):
    image = blank(row)
    draw = Draw(image)
    cx = row["width"] // 2
    draw.line([cx, 0, cx, row["height"] - 1], fill=GREEN, width=3)
    return image


def art_crossfeed(row):
    image = blank(row)
    draw = Draw(image)
    for cx in (20, 60):
        draw.ellipse([cx - 9, 6, cx + 9, 24], outline=GREEN, width=2)
        draw.line([cx - 7, 15, cx + 7, 15], fill=GREEN, width=2)
    if "line" in row["text"].split("|")[1:]:
        draw.line([0, 15, 79, 15], fill=GREEN, width=3)
    return image


def art_gear_page(row):
    image = blank(row)
    draw = Draw(image)
    for cx, cy in ((86, 250), (310, 250), (200, 120)):
        for dx in (-16, 16):
            draw.rounded_rectangle([cx + dx - 10, cy - 20, cx + dx + 10, cy + 20], radius=4, outline=WHITE)
            text(draw, cx + dx, cy - 6, "180", 7, WHITE)
            text(draw, cx + dx, cy + 8, "1.0", 7, GREEN)
    for x, y in ((49, 354), (272, 354), (163, 69)):
        draw.rectangle([x, y, x + 75, y + 21], outline=WHITE)
        text(draw, x + 38, y + 11, "CLOSED", 8, WHITE)
    text(draw, 200, 20, "TIRE PRESS  BRAKE TEMP", 8, CYAN)
    return image


def art_hatched_box(row):
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"], row["height"]
    draw.rectangle([0, 0, w - 1, h - 1], fill=(20, 20, 20), outline=AMBER)
    with beyond_edges():
        for x in range(-h, w, 6):
            draw.line([x, h - 1, x + h - 1, 0], fill=AMBER)
    return image


def art_hyd_page(row):
    image = blank(row)
    draw = Draw(image)
    for cx, name in ((44, "L"), (200, "C"), (354, "R")):
        draw.rectangle([cx - 18, 80, cx + 18, 120], outline=WHITE)
        text(draw, cx, 70, name, 10, CYAN)
        draw.ellipse([cx - 12, 200, cx + 12, 224], outline=WHITE)
    text(draw, 125, 330, "QTY", 8, CYAN)
    text(draw, 125, 363, "PRESS", 8, CYAN)
    return image


def art_hyd_lines(row):
    image = blank(row)
    draw = Draw(image)
    cx = {"left": 35, "right": 35, "centre": 115}[row["text"]]
    draw.line([cx, 6, cx, 240], fill=GREEN, width=3)
    draw.line([cx - 20, 126, cx + 20, 126], fill=GREEN, width=3)
    return image


def art_stat_page(row):
    image = blank(row)
    draw = Draw(image)
    text(draw, 200, 22, "HYDRAULIC", 9, CYAN)
    for x, name in ((127, "L"), (227, "C"), (334, "R")):
        text(draw, x, 40, name, 8, CYAN)
    text(draw, 50, 64, "QTY", 8, CYAN)
    text(draw, 50, 93, "PRESS", 8, CYAN)
    text(draw, 200, 130, "APU", 9, CYAN)
    text(draw, 110, 158, "RPM", 8, CYAN)
    text(draw, 290, 158, "EGT", 8, CYAN)
    text(draw, 60, 181, "OIL PRESS", 7, CYAN)
    text(draw, 200, 181, "OIL TEMP", 7, CYAN)
    text(draw, 312, 181, "QTY", 7, CYAN)
    text(draw, 200, 236, "OXYGEN", 9, CYAN)
    text(draw, 160, 260, "CREW PRESS", 8, CYAN)
    return image


# ------------------------------------------------------------------------------------------------
# Displays: the primary flight display and the standby instruments


def art_pfd_frame(row):
    image = Image.new("RGBA", (row["width"], row["height"]), (20, 20, 20, 255))
    draw = Draw(image)
    draw.rectangle([4, 47, 37, 230], fill=(60, 60, 66))
    draw.rectangle([228, 47, 257, 230], fill=(60, 60, 66))
    draw.line([0, 36, 306, 36], fill=(90, 90, 90))
    return image


def art_sphere(row):
    image = Image.new("RGBA", (row["width"], row["height"]), SKY + (255,))
    draw = Draw(image)
    h = row["height"]
    draw.rectangle([0, h // 2, row["width"] - 1, h - 1], fill=GROUND)
    draw.line([0, h // 2, row["width"] - 1, h // 2], fill=WHITE, width=2)
    return image


def art_pitch_ladder(row):
    image = blank(row)
    draw = Draw(image)
    cx, cy = row["width"] / 2, row["height"] / 2
    for degrees in range(-80, 81, 5):
        if degrees == 0:
            continue
        y = cy - degrees * 3
        half = 24 if degrees % 10 == 0 else 10
        draw.line([cx - half, y, cx + half, y], fill=WHITE)
        if degrees % 10 == 0:
            text(draw, cx - half - 9, y, str(abs(degrees)), 8, WHITE)
            text(draw, cx + half + 9, y, str(abs(degrees)), 8, WHITE)
    return image


def art_aircraft_symbol(row):
    image = blank(row)
    draw = Draw(image)
    cx, cy = 57, 80
    draw.rectangle([cx - 36, cy - 2, cx - 12, cy + 2], fill=(250, 250, 250), outline=(1, 1, 1))
    draw.rectangle([cx + 12, cy - 2, cx + 36, cy + 2], fill=(250, 250, 250), outline=(1, 1, 1))
    draw.rectangle([cx - 2, cy - 2, cx + 2, cy + 2], fill=(250, 250, 250), outline=(1, 1, 1))
    for degrees in (-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60):
        t = math.radians(degrees - 90)
        r0, r1 = (54, 62) if degrees % 30 == 0 else (57, 62)
        draw.line([cx + math.cos(t) * r0, cy + math.sin(t) * r0, cx + math.cos(t) * r1, cy + math.sin(t) * r1],
                  fill=WHITE)
    return image


def art_dev_scale(row):
    """Deviation dots one and two dots either side of the centre mark. The centre mark lies where the
    pointer's centre stands at zero deviation: the pointer's picture is placed by its top-left corner,
    so its centre is half a pointer below (the glideslope) or right of (the localizer) the slider's
    position, which the scale's place and size follow."""
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"], row["height"]
    if row["text"] == "vertical":
        # At x 206, y 101 on the display; the 10 x 12 pointer at x 209, y 143: its centre at 214, 149.
        cx, cy, spacing = 7.5, 48, 16
        for k in (-2, -1, 1, 2):
            y = cy + k * spacing
            draw.ellipse([cx - 2, y - 2, cx + 2, y + 2], outline=WHITE)
        draw.line([2, cy, w - 1, cy], fill=WHITE)
    else:
        # At x 86, y 228; the 12 x 10 pointer at x 122, y 231 (229 expanded): its centre at 128, 236.
        cx, spacing = w / 2, 19
        cy = 6 if row["text"] == "expanded" else 7.5
        for k in (-2, -1, 1, 2):
            x = cx + k * spacing
            if row["text"] == "expanded":
                draw.rectangle([x - 3, cy - 2, x + 3, cy + 2], outline=WHITE)
            else:
                draw.ellipse([x - 2, cy - 2, x + 2, cy + 2], outline=WHITE)
        draw.line([cx, 0, cx, h - 1], fill=WHITE)
    return image


def art_diamond(row):
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"] - 1, row["height"] - 1
    shape = [(w / 2, 0), (w, h / 2), (w / 2, h), (0, h / 2)]
    if "fill" in row["text"]:
        draw.polygon(shape, fill=MAGENTA)
    else:
        draw.polygon(shape, outline=MAGENTA)
    return image


def art_bar(row):
    return Image.new("RGBA", (row["width"], row["height"]), COLOURS[row["text"]] + (255,))


def rose_points(r, degrees):
    t = math.radians(degrees - 90)
    return math.cos(t) * r, math.sin(t) * r


def art_rose(row):
    image = blank(row)
    draw = Draw(image)
    c = row["width"] / 2
    draw.ellipse([c - 120, c - 120, c + 120, c + 120], fill=(60, 60, 66), outline=WHITE)
    for degrees in range(0, 360, 5):
        x0, y0 = rose_points(120 - (10 if degrees % 10 == 0 else 5), degrees)
        x1, y1 = rose_points(120, degrees)
        draw.line([c + x0, c + y0, c + x1, c + y1], fill=WHITE)
        if degrees % 30 == 0:
            x, y = rose_points(100, degrees)
            label = {0: "N", 90: "E", 180: "S", 270: "W"}.get(degrees, str(degrees // 10))
            text(draw, c + x, c + y, label, 10, WHITE)
    return image


def art_rose_bug(row):
    image = blank(row)
    draw = Draw(image)
    c = row["width"] / 2
    draw.rectangle([c - 6, c - 121, c + 6, c - 114], outline=MAGENTA, width=2)
    return image


def art_triangle_down(row):
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"] - 1, row["height"] - 1
    draw.polygon([(0, 0), (w, 0), (w / 2, h)], fill=WHITE)
    return image


def art_text(row):
    words, colour = row["text"].split("|")
    image = blank(row)
    fitted_text(Draw(image), (0, 0, row["width"], row["height"]), words, COLOURS[colour])
    return image


def window_of(row):
    w, h = row["window"].split("x")
    return int(w), int(h)


def art_speed_tape(row):
    scale = float(row["text"])
    image = blank(row)
    draw = Draw(image)
    _, window_h = window_of(row)
    for knots in range(0, 961, 10):
        y = (960 - knots) * scale + window_h / 2
        draw.line([row["width"] - 7, y, row["width"] - 1, y], fill=WHITE)
        if knots % 20 == 0 and knots >= 30:
            text(draw, 13, y, str(knots), 9, WHITE)
    return image


def art_altitude_tape(row):
    scale = float(row["text"])
    image = blank(row)
    draw = Draw(image)
    _, window_h = window_of(row)
    for feet in range(0, 45701, 100):
        y = (45700 - feet) * scale + window_h / 2
        draw.line([0, y, 5, y], fill=WHITE)
        if feet % 200 == 0:
            text(draw, 18, y, str(feet // 100) if feet < 10000 else str(feet // 1000), 8, WHITE)
    return image


def art_readout_window(row):
    image = blank(row)
    draw = Draw(image)
    w, h = row["width"] - 1, row["height"] - 1
    if row["text"] == "right":
        shape = [(0, 0), (w - 5, 0), (w - 5, h / 2 - 4), (w, h / 2), (w - 5, h / 2 + 4), (w - 5, h), (0, h)]
    else:
        shape = [(5, 0), (w, 0), (w, h), (5, h), (5, h / 2 + 4), (0, h / 2), (5, h / 2 - 4)]
    draw.polygon(shape, fill=(1, 1, 1), outline=WHITE)
    return image


def art_drum(row):
    """A rolling digit drum: the still positions of the digits from the strip's top are 0, 9, 8 ... 1, 0
    (the twenties drum: 00, 80, 60, 40, 20, 00), one pitch apart, centred in the window. The figures are
    smaller than the pitch and the window a little taller than it, so that a figure at rest shows whole
    and the next one rolls in at the window's edge. Text: steps|pitch|font size[|twenties]."""
    parts = row["text"].split("|")
    steps, pitch, size = int(parts[0]), int(parts[1]), int(parts[2])
    twenties = "twenties" in parts[3:]
    image = Image.new("RGBA", (row["width"], row["height"]), (1, 1, 1, 255))
    draw = Draw(image)
    _, window_h = window_of(row)
    # The figures above the first still position and below the last roll in from outside the strip.
    with beyond_edges():
        for k in range(-1, steps + 2):
            if twenties:
                label = f"{((steps - k) % steps) * 20:02d}"
            else:
                label = str((steps - k) % steps)
            cy = k * pitch + window_h / 2
            text(draw, row["width"] / 2, cy, label, size, WHITE, kind="mono")
    return image


def art_barber_pole(row):
    scale, limit = (float(v) for v in row["text"].split("|"))
    image = blank(row)
    draw = Draw(image)
    _, window_h = window_of(row)
    edge = int(limit * scale + window_h / 2)
    for y in range(0, edge, 8):
        draw.rectangle([0, y, row["width"] - 1, min(y + 3, edge - 1)], fill=RED)
        draw.rectangle([0, y + 4, row["width"] - 1, min(y + 7, edge - 1)], fill=(1, 1, 1))
    return image


def art_speed_bug(row):
    image = blank(row)
    draw = Draw(image)
    draw.polygon([(0, 5), (7, 0), (7, 9)], fill=MAGENTA)
    return image


def art_ground_band(row):
    image = blank(row)
    draw = Draw(image)
    top = int(row["text"])
    draw.rectangle([0, top, row["width"] - 1, row["height"] - 1], fill=(120, 80, 20))
    with beyond_edges():
        for y in range(top, row["height"] + row["width"], 6):
            draw.line([0, y, row["width"] - 1, y - row["width"]], fill=AMBER)
    draw.rectangle([0, 0, row["width"] - 1, top - 1], fill=(0, 0, 0, 0))
    return image


def art_altitude_bug(row):
    scale, limit = (float(v) for v in row["text"].split("|"))
    image = blank(row)
    draw = Draw(image)
    _, window_h = window_of(row)
    y = limit * scale + window_h / 2
    draw.rectangle([0, y - 5, row["width"] - 1, y + 5], fill=MAGENTA)
    return image


# The vertical-speed needle turns about a pivot at x 311, y 152 of the display, just right of its
# edge, by the angle the flight display's rule gives for the rate (degrees from pointing left, up for a
# climb): 0.052 per ft/min to 1000, then 0.014 to 2000, then 0.0015. The scale's marks stand where the
# needle then crosses the scale's column, which starts at x 277, y 78.
VS_PIVOT = (311, 152)
VS_SCALE_AT = (277, 78)


def vs_needle_angle(fpm):
    rate = min(abs(fpm), 6000)
    if rate <= 1000:
        angle = rate * 0.052
    elif rate <= 2000:
        angle = 52 + (rate - 1000) * 0.014
    elif rate <= 4000:
        angle = 66 + (rate - 2000) * 0.0015
    else:
        angle = 69 + (rate - 4000) * 0.0015
    return angle if fpm >= 0 else -angle


def art_vs_scale(row):
    image = blank(row)
    draw = Draw(image)
    tick_x = 12  # the column (in the scale's picture) where the needle's visible part begins
    for fpm, label in ((0, ""), (500, ""), (1000, "1"), (1500, ""), (2000, "2"), (6000, "6")):
        for sign in ((1,) if fpm == 0 else (1, -1)):
            angle = math.radians(vs_needle_angle(sign * fpm))
            reach = VS_PIVOT[0] - (VS_SCALE_AT[0] + tick_x)
            y = VS_PIVOT[1] - VS_SCALE_AT[1] - reach * math.tan(angle)
            long = label or fpm == 0
            draw.line([tick_x - (4 if long else 2), y, tick_x + 2, y], fill=WHITE, width=2 if long else 1)
            if label:
                text(draw, 4, y, label, 8, WHITE)
    return image


def art_vs_needle(row):
    """The needle from its pivot (the picture's centre) to beyond the scale's marks at every angle."""
    image = blank(row)
    draw = Draw(image)
    c = row["width"] / 2
    draw.line([c, c, 1, c], fill=WHITE, width=2)
    return image


def art_marker(row):
    words, colour = row["text"].split("|")
    image = Image.new("RGBA", (row["width"], row["height"]), (1, 1, 1, 255))
    draw = Draw(image)
    draw.rectangle([0, 0, row["width"] - 1, row["height"] - 1], outline=COLOURS[colour])
    fitted_text(draw, (0, 0, row["width"], row["height"]), words, COLOURS[colour])
    return image


def art_fma(row):
    """An annunciation, boxed or plain; a fourth field keeps that many columns at the left clear."""
    parts = row["text"].split("|")
    words, colour, style = parts[:3]
    left = int(parts[3]) if len(parts) > 3 else 0
    image = blank(row)
    draw = Draw(image)
    if style == "box":
        draw.rectangle([left, 0, row["width"] - 1, row["height"] - 1], outline=WHITE)
    fitted_text(draw, (left + 2, 1, row["width"] - left - 4, row["height"] - 2), words, COLOURS[colour])
    return image


def art_fma_frame(row):
    image = blank(row)
    draw = Draw(image)
    for x in (101, 169, 237):
        draw.line([x, 0, x, 33], fill=WHITE)
    return image


def art_outline_box(row):
    image = blank(row)
    Draw(image).rectangle([0, 0, row["width"] - 1, row["height"] - 1], outline=COLOURS[row["text"]], width=2)
    return image


def dial_face(row, figures):
    image = Image.new("RGBA", (row["width"], row["height"]), (1, 1, 1, 255))
    draw = Draw(image)
    draw.ellipse([0, 0, 78, 78], fill=(14, 14, 16), outline=(90, 90, 96))
    for x, y, label in figures:
        text(draw, x, y, label, 7, WHITE)
    return image, draw


def art_balt_face(row):
    figures = []
    for k in range(10):
        t = math.radians(k * 36 - 90)
        figures.append((39.5 + math.cos(t) * 32, 39.5 + math.sin(t) * 32, str(k)))
    image, draw = dial_face(row, figures)
    text(draw, 26, 22, "HPA", 5, WHITE)
    text(draw, 52, 22, "IN", 5, WHITE)
    draw.rectangle([25, 44, 57, 56], outline=WHITE)
    return image


BASI_POINTS = [(30, 38, 1), (80, 56, 3), (100, 70, 14), (120, 77, 30), (140, 77, 47), (160, 71, 65), (200, 38, 77),
               (250, 3, 56), (300, 1, 39), (350, 1, 26), (400, 7, 12), (450, 17, 3)]


def art_basi_face(row):
    figures = []
    for knots, x, y in BASI_POINTS:
        if knots in (80, 120, 160, 200, 250, 300, 400):
            figures.append((39.5 + (x - 39.5) * 0.75, 39.5 + (y - 39.5) * 0.75, str(knots // 10)))
    image, draw = dial_face(row, figures)
    text(draw, 39, 50, "KNOTS", 5, WHITE)
    draw.rectangle([27, 16, 50, 30], outline=WHITE)
    return image


def art_needle(row):
    colour, pivot = row["text"].split("|")
    pivot = int(pivot)
    image = blank(row)
    draw = Draw(image)
    h = row["height"]
    draw.polygon([(0, pivot - 1), (row["width"] - 1, pivot), (0, pivot + 1)], fill=COLOURS[colour])
    draw.line([0, pivot, row["width"] - 1, pivot], fill=COLOURS[colour], width=2)
    draw.ellipse([pivot - 2.5, pivot - 2.5, pivot + 2.5, pivot + 2.5], fill=(200, 200, 200))
    del h
    return image


def art_radio_page(row):
    image = blank(row)
    draw = Draw(image)
    for x, y, words in ((250, 28, "NAV 1"), (290, 14, "NAV RADIO"), (326, 28, "NAV 2"), (239, 57, "CRS"),
                        (292, 56, "RADIAL"), (240, 86, "ADF"), (340, 86, "ADF"), (60, 118, "ATC")):
        text(draw, x, y, words, 7, GREEN)
    return image


RECIPES = {name[4:].replace("_", "-"): function for name, function in list(globals().items()) if name.startswith("art_")}


# ------------------------------------------------------------------------------------------------
# Palettes and BMP files


def palettize(image, bits):
    """Index 0 is the see-through black; opaque pixels take the other 255 (or 15) entries."""
    entries = (1 << bits) - 1
    rgba = image.convert("RGBA")
    width, height = rgba.size
    pixels = list(rgba.getdata())
    opaque = [(r, g, b) if (r, g, b) != (0, 0, 0) else (1, 1, 1) for r, g, b, a in pixels if a >= 128]
    if not opaque:
        return [(0, 0, 0)], bytes(width * height)
    distinct = sorted(set(opaque))
    if len(distinct) <= entries:
        palette = distinct
        lookup = {colour: k + 1 for k, colour in enumerate(palette)}
        indices = bytes(lookup[(r, g, b) if (r, g, b) != (0, 0, 0) else (1, 1, 1)] if a >= 128 else 0
                        for r, g, b, a in pixels)
        return [(0, 0, 0)] + palette, indices
    filler = opaque[0]
    rgb = Image.new("RGB", (width, height))
    rgb.putdata([(r, g, b) if a >= 128 and (r, g, b) != (0, 0, 0) else ((1, 1, 1) if a >= 128 else filler)
                 for r, g, b, a in pixels])
    quantized = rgb.quantize(colors=entries, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = quantized.getpalette()[: 3 * entries]
    palette = [tuple(flat[3 * k: 3 * k + 3]) for k in range(len(flat) // 3)]
    palette = [colour if colour != (0, 0, 0) else (1, 1, 1) for colour in palette]
    indices = bytes(q + 1 if a >= 128 else 0 for q, (r, g, b, a) in zip(quantized.getdata(), pixels))
    return [(0, 0, 0)] + palette, indices


def bmp_bytes(width, height, bits, palette, indices):
    entries = 1 << bits
    palette = list(palette) + [(0, 0, 0)] * (entries - len(palette))
    row_bytes = ((width * bits + 31) // 32) * 4
    body = bytearray()
    for y in range(height - 1, -1, -1):
        line = indices[y * width:(y + 1) * width]
        if bits == 8:
            packed = bytes(line)
        else:
            packed = bytes((line[x] << 4) | (line[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
        body += packed + bytes(row_bytes - len(packed))
    offset = 14 + 40 + 4 * entries
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body), 2835, 2835, entries, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + info + colours + bytes(body)


# ------------------------------------------------------------------------------------------------


def read_catalogue(path):
    rows = []
    with open(path, encoding="utf-8") as source:
        header = None
        for line in source:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            row = dict(zip(header, cells))
            for key in ("number", "width", "height", "bits"):
                row[key] = int(row[key])
            rows.append(row)
    return rows


def draw_row(row):
    """The row's picture, and the sheet of what its drawing put where."""
    global _sheet
    recipe = RECIPES.get(row["art"])
    if recipe is None:
        sys.exit(f"generate_bitmaps: bitmap {row['number']}: no recipe '{row['art']}'")
    _sheet = Sheet()
    image = recipe(row)
    if row["number"] in READOUTS or row["number"] in DECIMAL_POINTS:
        draw = Draw(image)
        for x, y, w, h, colour in READOUTS.get(row["number"], []):
            draw.rectangle([max(x - 2, 0), max(y - 2, 0), min(x + w + 1, row["width"] - 1), min(y + h + 1, row["height"] - 1)],
                           fill=colour)
        for x, y, w, h in DECIMAL_POINTS.get(row["number"], []):
            draw.rectangle([x, y, x + w - 1, y + h - 1], fill=WHITE)
    if image.size != (row["width"], row["height"]):
        sys.exit(f"generate_bitmaps: bitmap {row['number']}: drawn {image.size}, catalogued "
                 f"{row['width']} x {row['height']}")
    return image, _sheet


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def inside(box, width, height):
    return box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height


def sheet_problems(row, sheet):
    """What a reader would see as misdrawn: two texts over each other, a text or a part cut at an edge."""
    problems = []
    number, width, height = row["number"], row["width"], row["height"]
    texts = sheet.texts
    for i, (words, box, free, _) in enumerate(texts):
        if not free and not inside(box, width, height):
            problems.append(f"{number}: the text '{words}' {box} runs past the {width} x {height} picture")
        for other, other_box, _, _ in texts[i + 1:]:
            if overlap(box, other_box):
                problems.append(f"{number}: the texts '{words}' {box} and '{other}' {other_box} overlap")
    for words, ratio in sheet.contrasts:
        if ratio < 3:
            problems.append(f"{number}: the text '{words}' stands out from what it is written on by {ratio:.1f} to 1 only")
    for what, box, segments, _ in sheet.parts:
        if not inside(box, width, height):
            problems.append(f"{number}: a {what} {box} runs past the {width} x {height} picture")
    for words, text_box, _, order in texts:
        # What lies under the part the text stands on is hidden by that part.
        beneath = max([part_order for _, box, segments, part_order in sheet.parts
                       if part_order < order and segments is None and contains(box, text_box)], default=-1)
        for what, box, segments, part_order in sheet.parts:
            if part_order > beneath and crosses(text_box, box, segments):
                problems.append(f"{number}: a {what} {box} crosses the text '{words}' {text_box}")
    return problems


PANEL_ARTS = ("panel", "display-frame", "pfd-frame")


def overlay_problems(drawn):
    """A whole-gauge overlay (lit legends, a display's page) lies over its gauge's panel artwork at 0, 0:
    its texts may not cross the panel's parts either."""
    problems = []
    by_gauge = {}
    for row, sheet in drawn:
        by_gauge.setdefault(row["gauge"], []).append((row, sheet))
    for pictures in by_gauge.values():
        panels = [(row, sheet) for row, sheet in pictures if row["art"] in PANEL_ARTS and row["variant"] != "night"]
        for panel, panel_sheet in panels:
            for row, sheet in pictures:
                if row["art"] in PANEL_ARTS or (row["width"], row["height"]) != (panel["width"], panel["height"]):
                    continue
                for words, text_box, _, _ in sheet.texts:
                    for what, box, segments, _ in panel_sheet.parts:
                        if crosses(text_box, box, segments):
                            problems.append(f"{row['number']}: the text '{words}' {text_box} crosses a {what} {box} "
                                            f"of {panel['number']} under it")
    return problems


def crosses(text_box, box, segments):
    """A text may stand on a part (a label on its button, a legend on its plate) but not across its
    edge, and no line may run through it."""
    if not overlap(text_box, box):
        return False
    if segments is None:
        return not (box[0] <= text_box[0] and box[1] <= text_box[1] and text_box[2] <= box[2] and text_box[3] <= box[3])
    points, half = segments
    x0, y0, x1, y1 = text_box
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        steps = int(max(abs(bx - ax), abs(by - ay)) * 2) + 1
        for k in range(steps + 1):
            x, y = ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps
            if x0 <= x + half and x - half < x1 and y0 <= y + half and y - half < y1:
                return True
    return False


def contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def write_rc(rows, path, bitmap_dir):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("// The panel's bitmaps, each under the number the gauge definitions use. Made by generate_bitmaps.py.\n")
        for row in rows:
            out.write(f'{row["number"]} BITMAP "{bitmap_dir}/{row["number"]}.bmp"\n')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Draws the panel's bitmaps from the catalogue.")
    parser.add_argument("--catalogue", default=os.path.join(here, "catalogue.tsv"))
    parser.add_argument("--out", required=True, help="folder for <number>.bmp")
    parser.add_argument("--rc", help="also write the resource script that carries the bitmaps in TORVIK.gau")
    parser.add_argument("--only", help="comma-separated numbers: draw only these")
    parser.add_argument("--check", action="store_true",
                        help="fail when two texts of a bitmap overlap or a text or part runs past its edges")
    arguments = parser.parse_args()

    rows = read_catalogue(arguments.catalogue)
    wanted = {int(n) for n in arguments.only.split(",")} if arguments.only else None
    os.makedirs(arguments.out, exist_ok=True)
    problems = []
    legends = []
    sheets = {}
    for row in rows:
        if wanted is not None and row["number"] not in wanted:
            continue
        image, sheet = draw_row(row)
        sheets[row["number"]] = (row, sheet)
        problems += sheet_problems(row, sheet)
        legends += [(row["number"], box, words) for words, box, free, _ in sheet.texts if not free]
        palette, indices = palettize(image, row["bits"])
        data = bmp_bytes(row["width"], row["height"], row["bits"], palette, indices)
        target = os.path.join(arguments.out, f"{row['number']}.bmp")
        with open(target + ".part", "wb") as out:
            out.write(data)
        os.replace(target + ".part", target)
    problems += overlay_problems(sheets.values())
    shutil.copyfile(arguments.catalogue, os.path.join(arguments.out, "catalogue.tsv"))
    with open(os.path.join(arguments.out, "legends.tsv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# Every text the bitmaps carry: bitmap, its box in the picture (x0 y0 x1 y1, the last two one "
                  "past its ink), the words.\n")
        for number, box, words in legends:
            out.write(f"{number}\t{box[0]}\t{box[1]}\t{box[2]}\t{box[3]}\t{words}\n")
    if arguments.check and problems:
        for problem in problems:
            print(f"generate_bitmaps: {problem}", file=sys.stderr)
        sys.exit(f"generate_bitmaps: {len(problems)} problems in the drawing")
    if arguments.rc:
        write_rc(rows, arguments.rc, os.path.abspath(arguments.out).replace("\\", "/"))


if __name__ == "__main__":
    main()

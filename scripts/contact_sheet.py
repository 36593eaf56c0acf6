#!/usr/bin/python3
"""Lays whole-panel pictures side by side, each under its moment, scaled down, into one PNG.

    contact_sheet.py OUT.png TITLE PICTURE:LABEL ...

Used by make_reference_pictures.sh; Pillow (python3-pil) and DejaVu Sans, as the artwork generator."""
import sys

from PIL import Image, ImageDraw, ImageFont

SCALE = 0.5
GAP = 8
HEADER = 22
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def main():
    out, title, shots = sys.argv[1], sys.argv[2], sys.argv[3:]
    pictures = []
    for shot in shots:
        path, label = shot.rsplit(":", 1)
        image = Image.open(path).convert("RGB")
        size = (max(1, round(image.width * SCALE)), max(1, round(image.height * SCALE)))
        pictures.append((image.resize(size, Image.LANCZOS), label))
    width = GAP + sum(p.width + GAP for p, _ in pictures)
    height = HEADER * 2 + max(p.height for p, _ in pictures) + GAP
    sheet = Image.new("RGB", (width, height), (40, 40, 40))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 14)
    draw.text((GAP, 3), title, fill=(235, 235, 235), font=font)
    x = GAP
    for picture, label in pictures:
        draw.text((x, HEADER + 2), label, fill=(200, 200, 200), font=font)
        sheet.paste(picture, (x, HEADER * 2))
        x += picture.width + GAP
    sheet.save(out, optimize=True)


if __name__ == "__main__":
    main()

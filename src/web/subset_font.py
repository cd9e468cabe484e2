#!/usr/bin/python3
"""The menus' font for the page: the glyphs of the desktop's menu font that the page's texts use.

usage: subset_font.py FONT OUT.woff TEXT-FILE...

A subset is a derived font: under the font's licence it carries a name of its own, so the family
and every name record are renamed before it is written.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Morvandelsik Menu Gothic"


def used_text(paths):
    chars = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(f.read())
    # Every printable ASCII character, so that anything a player types or a number shows is there.
    chars.update(chr(c) for c in range(0x20, 0x7F))
    return "".join(sorted(c for c in chars if c.isprintable()))


def rename(font):
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 21):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")
        elif record.nameID == 3:
            record.string = FAMILY + " subset"


def main():
    font_path, out_path, *texts = sys.argv[1:]
    options = subset.Options()
    options.flavor = "woff"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = TTFont(font_path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=used_text(texts))
    subsetter.subset(font)
    rename(font)
    font.flavor = "woff"
    font.save(out_path)


if __name__ == "__main__":
    main()

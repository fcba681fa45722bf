# SPDX-License-Identifier: GPL-3.0-or-later
"""The folding by which Tolvan matches a typed text to unit names and aliases
(the same rules as src/find/fold.cpp): letters lose their accents (Å -> A,
ß -> ss, Æ -> AE), spaces, dots, hyphens, apostrophes and middle dots are
dropped, superscript and subscript digits become digits, º becomes °, the
Greek mu the micro sign, and ℃ ℉ Å K the letters they stand for.  `cased`
keeps letter case, `key` is it with A-Z in lower case.
"""

LATIN1 = "AAAAAA*CEEEEIIIIDNOOOOO*OUUUUY**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y"  # U+00C0..U+00FF
LATIN1_SPECIAL = {"Æ": "AE", "æ": "ae", "×": "×", "÷": "÷", "Þ": "TH", "þ": "th", "ß": "ss"}
EXTENDED_A = ("aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllllllln"
              "nnnnnnnnoooooo**rrrrrrsssssssstttttt" "uuuuuuuuuuuuwwyyyzzzzzzs")  # U+0100..U+017F
EXTENDED_A_SPECIAL = {"Ĳ": "IJ", "ĳ": "ij", "Œ": "OE", "œ": "oe"}
DROPPED = set(" \t\r\n\u00a0\u2009\u202f.-'_\u00b7\u22c5\u2010\u2011\u2012\u2013\u2014\u2015"
              "\u2018\u2019\u2212")
OTHER = {"º": "°", "²": "2", "³": "3", "¹": "1", "μ": "µ", "℃": "°C", "℉": "°F", "Å": "A",
         "K": "K"}
for i in range(10):
    OTHER[chr(0x2080 + i)] = str(i)
    if i not in (1, 2, 3):
        OTHER[chr(0x2070 + i)] = str(i)

assert len(LATIN1) == 64 and len(EXTENDED_A) == 128


def cased(text):
    out = []
    for ch in text:
        cp = ord(ch)
        if ch in DROPPED:
            continue
        if ch in OTHER:
            out.append(OTHER[ch])
        elif 0xC0 <= cp <= 0xFF:
            out.append(LATIN1_SPECIAL.get(ch) or LATIN1[cp - 0xC0])
        elif 0x100 <= cp <= 0x17F:
            base = EXTENDED_A_SPECIAL.get(ch) or EXTENDED_A[cp - 0x100]
            out.append(base.upper() if ch.isupper() else base)
        else:
            out.append(ch)
    return "".join(out)


def key(text):
    return "".join(c.lower() if "A" <= c <= "Z" else c for c in cased(text))

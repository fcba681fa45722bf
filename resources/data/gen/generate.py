#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Tolvan's default conversion data from the definitions in this folder.

    python3 resources/data/gen/generate.py [--check]

Writes resources/data/*.tvl (one conversion file per category), levels.usl,
SOURCES.md, the tables world_time_zones.tsv (the IANA zone of every World
Time place), currency_codes.tsv (ISO 4217 code to unit name) and
unit_aliases.tsv (the other names of each unit, from aliases.py), and
tests/dataset/units_map.tsv, the table the data set test checks every unit
against.  --check also compares every unit that GNU units knows with it
(relative 1e-12), and every zone's standard offset in the system's time-zone
database with the offset the data ships.  The build does not need Python: it imports
the written .tvl and .usl files with tolvan-tool.
"""
from decimal import Decimal, getcontext
from fractions import Fraction as F
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import aliases as alias_defs
import fold
import model
import defs_a  # noqa: F401  (registers its kinds)
import defs_b  # noqa: F401
from currency_codes import CODES
from sources import SOURCES
from zones import ZONES

getcontext().prec = 80
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(DATA))
DIGITS = 21


def number(value):
    """Exact decimal when it terminates within DIGITS digits, else DIGITS significant digits."""
    value = F(value)
    if value == 0:
        return "0"
    d = Decimal(value.numerator) / Decimal(value.denominator)
    den = value.denominator
    for p in (2, 5):
        while den % p == 0:
            den //= p
    exact = den == 1 and len(d.normalize().as_tuple().digits) <= DIGITS
    if not exact:
        d = Decimal(format(d, f".{DIGITS - 1}e"))
    d = d.normalize()
    sign, digits, exp = d.as_tuple()
    text_digits = "".join(map(str, digits))
    point = len(text_digits) + exp  # position of the decimal point
    if -4 <= point - 1 < 16:
        if point <= 0:
            body = "0." + "0" * (-point) + text_digits
        elif point >= len(text_digits):
            body = text_digits + "0" * (point - len(text_digits))
        else:
            body = text_digits[:point] + "." + text_digits[point:]
    else:
        mant = text_digits[0] + ("." + text_digits[1:] if len(text_digits) > 1 else "")
        body = f"{mant}e{point - 1}"
    text = ("-" if sign else "") + body
    assert F(Decimal(text)) == value or not exact, (value, text)
    assert len(text) <= 30, text
    return text


def mask(level):
    return sum(1 << (n - 1) for n in range(level, 5))


def affine(kind):
    """name -> (a, b) with reference value = x * a - b, for every unit of the kind."""
    out = {kind.ref: (F(1), F(0))}
    for u in kind.units:
        A, B = out[u.parent]
        if u.reverse:
            out[u.name] = (A / u.rate, B - u.offset * A / u.rate)
        else:
            out[u.name] = (u.rate * A, u.offset * A + B)
    return out


def respell(name, country):
    pairs = ([("metre", "meter"), ("Metre", "Meter"), ("litre", "liter"), ("Litre", "Liter")]
             if country == 1 else
             [("meter", "metre"), ("Meter", "Metre"), ("liter", "litre"), ("Liter", "Litre")])
    if "diameter" in name or "Diameter" in name:
        return name
    for a, b in pairs:
        name = name.replace(a, b, 1)
    return name


def validate():
    errors = []
    for cat in range(9):
        kinds = [k for k in model.KINDS if k.category == cat]
        names = [u.name for k in kinds for u in k.all_units()]
        if len(set(names)) != len(names):
            errors.append(f"{model.CATEGORIES[cat]}: duplicate names")
        if len({n.lower() for n in names}) != len(set(names)):
            errors.append(f"{model.CATEGORIES[cat]}: names that differ only in letter case")
        for country in (1, 44):
            if len({respell(n, country) for n in names}) != len(names):
                errors.append(f"{model.CATEGORIES[cat]}: names collide when respelled for {country}")
        for n in names:
            if not (1 <= len(n) <= 30) or n[0] == " " or '"' in n or not n.isascii():
                errors.append(f"bad name {n!r}")
            for w in ("metre", "Metre", "litre", "Litre", "meter", "liter"):
                if n.count(w) > 1:
                    errors.append(f"{n!r} holds {w} twice")
        if len(names) - len(kinds) > 799:
            errors.append(f"{model.CATEGORIES[cat]}: too many conversions")
    for k in model.KINDS:
        for level in range(1, 5):
            shown = [u.name for u in k.all_units() if u.level <= level]
            if len(shown) == 1:
                errors.append(f"{k.title}: Level {level} shows {shown[0]} alone")
        for u in k.all_units():
            if u.src not in SOURCES:
                errors.append(f"{u.name}: unknown source {u.src}")
    errors += validate_tables()
    if errors:
        sys.exit("\n".join(errors))


def validate_tables():
    """The zone table names every World Time place once; the code table's
    units exist where the data has them and collide with none where not."""
    errors = []
    places = [u.name for u in defs_a.WORLD_TIME.units if u.name != "<Current Time>"]
    if set(places) != set(ZONES):
        errors.append(f"zones.py and the World Time places differ: {set(places) ^ set(ZONES)}")
    for place, zone in ZONES.items():
        if zone is not None and not (zone.count("/") >= 1 and zone.isascii() and " " not in zone):
            errors.append(f"{place}: bad zone {zone!r}")
    cur = [u for k in model.KINDS if k.category == model.CUR for u in k.all_units()]
    names = {u.name for u in cur}
    lower = {n.lower(): n for n in names}
    linked = {u.name for k in model.KINDS if k.category == model.CUR and k.ref == "Euro"
              for u in k.units if u.parent == "Euro"}
    codes = [c for c, _, _ in CODES]
    units = [n for _, n, _ in CODES]
    if len(set(codes)) != len(codes) or len(set(units)) != len(units):
        errors.append("currency_codes.py: a code or unit twice")
    for code, name, how in CODES:
        if not (len(code) == 3 and code.isalpha() and code.isupper()):
            errors.append(f"bad code {code!r}")
        if how not in ("published", "fixed"):
            errors.append(f"{code}: {how!r} is neither published nor fixed")
        if not (1 <= len(name) <= 30) or '"' in name or not name.isascii():
            errors.append(f"{code}: bad unit name {name!r}")
        if how == "fixed" and name != "Euro" and name not in linked:
            errors.append(f"{code}: {name} is fixed but has no record to Euro in the data")
        if name not in names and name.lower() in lower:
            errors.append(f"{code}: {name} differs from {lower[name.lower()]} only in letter case")
    return errors


def records(cat):
    for k in model.KINDS:
        if k.category != cat:
            continue
        for u in k.units:
            a, b = (u.parent, u.name) if u.reverse else (u.name, u.parent)
            yield a, b, u.rate, u.offset


def write(path, lines):
    with open(path, "wb") as f:
        f.write("\r\n".join(lines).encode("ascii") + b"\r\n")


def write_tvl():
    for cat, stem in enumerate(model.FILES):
        lines = ["[Tolvan V2.00]", "", f"[{model.CATEGORIES[cat]}]"]
        for a, b, rate, offset in records(cat):
            if cat == model.CUR:
                assert offset == 0 and rate > 0
                nums = number(rate)
            elif cat == model.WOR:
                nums = number(offset)
            else:
                nums = f"{number(rate)},{number(offset)}"
            line = f'"{a}","{b}",{nums}'
            assert len(line) <= 255
            lines.append(line)
        write(os.path.join(DATA, stem + ".tvl"), lines)
        size = os.path.getsize(os.path.join(DATA, stem + ".tvl"))
        assert size < 65536, (stem, size)


def write_usl():
    lines = ["[Tolvan V2.00 User Levels]"]
    for cat in range(9):
        lines += ["", f"[{model.CATEGORIES[cat]}]"]
        for k in model.KINDS:
            if k.category == cat:
                for u in k.all_units():
                    levels = "".join(f",{n}" for n in range(u.level, 5))
                    lines.append(f'"{u.name}"{levels}')
    write(os.path.join(DATA, "levels.usl"), lines)


def write_tables():
    rows = ["# The IANA time zone of each World Time place of the default data. Updating",
            "# World Time sets the offset of each place named here from the system's",
            "# time-zone database; \"-\": the place keeps its fixed offset.",
            "# place<TAB>zone. Generated by resources/data/gen/generate.py."]
    for u in defs_a.WORLD_TIME.units:
        if u.name in ZONES:
            rows.append(f"{u.name}\t{ZONES[u.name] or '-'}")
    with open(os.path.join(DATA, "world_time_zones.tsv"), "w") as f:
        f.write("\n".join(rows) + "\n")
    rows = ["# ISO 4217 currency codes and the unit of Currency & Commodities each stands",
            "# for: a published euro reference rate sets the unit's record to Euro",
            "# (\"published\"), or the unit's rate is fixed by law and kept (\"fixed\").",
            "# code<TAB>unit<TAB>published or fixed. Generated by resources/data/gen/generate.py."]
    rows += [f"{c}\t{n}\t{h}" for c, n, h in CODES]
    with open(os.path.join(DATA, "currency_codes.tsv"), "w") as f:
        f.write("\n".join(rows) + "\n")


# The reference units of kinds whose units appear in more than one category
# under one alias: their quantity and size in SI units, so that the check
# can tell that Currency's "Kilogram" (commodity weights, counted in grams)
# is Weight's.
REF_SI = {
    "Gram": ("mass", F(1, 1000)), "Kilogram": ("mass", F(1)),
    "Litre": ("volume", F(1, 1000)), "Cubic metre": ("volume", F(1)),
    "Megajoule": ("energy", F(10 ** 6)), "Joule": ("energy", F(1)),
}


def plural(name):
    """The plural of a plain name, or None: "Mile per hour" -> "miles per hour"."""
    if name in alias_defs.PLURAL_NAMES:
        return alias_defs.PLURAL_NAMES[name]
    if "(" in name or name in alias_defs.NO_PLURAL:
        return None
    words = name.split(" ")
    at = len(words) - 1
    for joint in ("per", "of"):
        if joint in words[1:]:
            at = words.index(joint, 1) - 1
            break
    word = words[at]
    low = word.lower()
    if (len(word) > 1 and word.isupper()) or low in alias_defs.INVARIANT_WORDS \
            or low.endswith("hertz") or low.endswith("s") or not word.isalpha():
        return None
    if low in alias_defs.PLURAL_WORDS:
        new = alias_defs.PLURAL_WORDS[low]
        new = new[0].upper() + new[1:] if word[0].isupper() else new
    elif low.endswith(("ch", "sh", "x", "z")):
        new = word + "es"
    elif low.endswith("y") and low[-2:-1] not in "aeiou":
        new = word[:-1] + "ies"
    else:
        new = word + "s"
    words[at] = new
    return " ".join(words)


def alias_definitions():
    """(category, unit) -> the aliases written in aliases.py, in their order."""
    out = {}
    for cat, block in alias_defs.BLOCKS.items():
        for line in block.strip().splitlines():
            if not line.strip():
                continue
            name, _, rest = line.partition(": ")
            key = (cat, name.strip())
            if key in out:
                sys.exit(f"aliases.py: {name} twice")
            out[key] = [a.strip() for a in rest.split(";") if a.strip()]
    return out


def alias_rows():
    """The rows of unit_aliases.tsv: (category, unit, aliases), checked."""
    defined = alias_definitions()
    codes = {name: code for code, name, _ in CODES}
    units = []  # (category, name, kind or None)
    for k in model.KINDS:
        units += [(k.category, u.name, k) for u in k.all_units()]
    known = {(c, n) for c, n, _ in units}
    units += [(model.CUR, n, None) for n in codes if (model.CUR, n) not in known]
    errors = [f"aliases.py: {model.CATEGORIES[c]} has no unit {n!r}"
              for c, n in defined if (c, n) not in {(c2, n2) for c2, n2, _ in units}]
    rows = []
    for cat, name, _ in units:
        extra = [respell(name, 1)] if respell(name, 1) != name else []
        names = [name] + extra
        written = ([codes[name]] if cat == model.CUR and name in codes else []) + \
            defined.get((cat, name), [])
        made = extra + ([p for p in map(plural, names) if p] if cat != model.WOR else [])
        made += [a.replace("²", "^2").replace("³", "^3") for a in written if "²" in a or "³" in a]
        # Written aliases differ in letter case on purpose ("kB", "KB"); made
        # ones are dropped when one differing only in case is there.
        kept = []
        for a in written + made:
            if "\t" in a or len(a.encode()) > 60 or not fold.key(a):
                errors.append(f"{name}: bad alias {a!r}")
                continue
            same = fold.key if a in made else fold.cased
            if fold.key(a) != fold.key(name) and all(same(a) != same(b) for b in kept):
                kept.append(a)
        if kept:
            rows.append((cat, name, kept))
    errors += check_aliases(rows, units)
    if errors:
        sys.exit("\n".join(errors))
    return rows


def check_aliases(rows, units):
    """An alias, in its letter case, names one unit of a category, and units
    of different categories only when they are the same quantity."""
    size = {}
    for cat, name, k in units:
        if k is not None and k.ref in REF_SI:
            dim, f = REF_SI[k.ref]
            a, b = affine(k)[name]
            size[(cat, name)] = (dim, a * f, b * f)
    owners = {}  # cased key -> {(category, unit): is an alias}
    for cat, name, _ in units:
        for n in {name, respell(name, 1)}:
            owners.setdefault(fold.cased(n), {})[(cat, name)] = False
    for cat, name, aliases in rows:
        for a in aliases:
            owners.setdefault(fold.cased(a), {}).setdefault((cat, name), True)
    errors = []
    for key, named in owners.items():
        if len(named) < 2 or not any(named.values()):
            continue
        cats = [c for c, _ in named]
        same = len({size.get(u) for u in named}) == 1 and None not in {size.get(u) for u in named}
        if len(set(cats)) < len(cats) or not same:
            errors.append(f"alias {key!r} names " + ", ".join(
                f"{n} ({model.CATEGORIES[c]})" for c, n in sorted(named)))
    return errors


def write_aliases():
    rows = ["# Other names of the units of the default data (symbols, abbreviations, plurals",
            "# and other spellings as people write them), for finding a unit by what people",
            "# call it and for typed questions such as \"5 mi to km\". Matching ignores letter",
            "# case, accents, spaces, dots, hyphens and apostrophes; an exact match in letter",
            "# case ranks first, so \"MB\" is the megabyte and \"Mb\" the megabit. An alias",
            "# that would name two different units (\"gallon\", \"$\", \"F\") is left out;",
            "# units the user makes are found by their names only.",
            "# category<TAB>unit<TAB>alias<TAB>alias... Generated by resources/data/gen/generate.py."]
    rows += ["\t".join([model.CATEGORIES[c], n] + a) for c, n, a in alias_rows()]
    with open(os.path.join(DATA, "unit_aliases.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")


def check_zones():
    """Each zone's standard offset in the system's database is the data's."""
    import datetime
    import zoneinfo
    shipped = {u.name: int(u.offset) for u in defs_a.WORLD_TIME.units}
    bad = 0
    for place, zone in ZONES.items():
        if zone is None:
            continue
        try:
            z = zoneinfo.ZoneInfo(zone)
        except zoneinfo.ZoneInfoNotFoundError:
            print(f"zone unknown to the system: {place}: {zone}")
            bad += 1
            continue
        minutes = [z.utcoffset(datetime.datetime(2026, m, 15, 12)) // datetime.timedelta(minutes=1)
                   for m in (1, 7)]
        if min(minutes) != shipped[place]:
            print(f"differs: {place}: {zone} {minutes}, data {shipped[place]}")
            bad += 1
    print(f"{sum(z is not None for z in ZONES.values())} zones checked against the system's "
          f"time-zone database, {bad} problems")
    return bad == 0


def frac(v):
    return f"{v.numerator}/{v.denominator}" if v.denominator != 1 else str(v.numerator)


def write_map():
    rows = ["# category\treference\tunit\tlowest level\ta\tb\tunits expression\treference expression",
            "# reference value = value x a - b (exact fractions); '-' where GNU units has no name;",
            "# an expression ending in () is a GNU units function such as tempF.",
            "# Generated by resources/data/gen/generate.py."]
    for k in model.KINDS:
        tf = affine(k)
        for u in k.all_units():
            a, b = tf[u.name]
            rows.append("\t".join([str(k.category), k.ref, u.name, str(u.level), frac(a), frac(b),
                                   u.units or "-", k.ref_unit.units or "-"]))
    with open(os.path.join(ROOT, "tests", "dataset", "units_map.tsv"), "w") as f:
        f.write("\n".join(rows) + "\n")


def write_sources():
    head = open(os.path.join(HERE, "sources_head.md")).read()
    out = [head.rstrip(), "", "## Sources", ""]
    for key in sorted(SOURCES):
        out.append(f"- **{key}**: {SOURCES[key]}")
    out += ["", "## Units", ""]
    for cat in range(9):
        kinds = [k for k in model.KINDS if k.category == cat]
        count = sum(len(k.all_units()) for k in kinds)
        out += [f"### {model.CATEGORIES[cat]} ({count} units)", ""]
        for k in kinds:
            tf = affine(k)
            out += [f"*{k.title}* (reference: {k.ref})", "",
                        "| Unit | 1 unit, or x units, in the reference unit | Levels | Source |",
                    "|---|---|---|---|"]
            for u in k.all_units():
                a, b = tf[u.name]
                if cat == model.WOR:
                    rel = "reference" if u.name == k.ref else f"GMT = time - {number(b)} min"
                elif b == 0:
                    rel = number(a)
                else:
                    rel = f"x * {number(a)} - ({number(b)})"
                levels = "4" if u.level == 4 else f"{u.level}-4"
                out.append(f"| {u.name} | {rel} | {levels} | {u.src} |")
            out.append("")
    with open(os.path.join(DATA, "SOURCES.md"), "w") as f:
        f.write("\n".join(out))


def check_units():
    """Compares every unit GNU units knows with units itself (one process for all)."""
    items, feed = [], []
    for k in model.KINDS:
        if not k.ref_unit.units:
            continue
        tf = affine(k)
        for u in k.units:
            if not u.units:
                continue
            a, b = tf[u.name]
            x = F("1234.5")
            have = f"{u.units[:-2]}(1234.5)" if u.units.endswith("()") else f"1234.5 {u.units}"
            items.append((u.name, float(x * a - b)))
            feed += [have, k.ref_unit.units]
    bad = 0
    for (name, ours), have, want in zip(items, feed[0::2], feed[1::2]):
        line = subprocess.run(["units", "-t", "-o", "%.17g", have, want],
                              capture_output=True, text=True).stdout.strip()
        try:
            theirs = float(line)
        except ValueError:
            print(f"units: {name}: {have} -> {want}: {line}")
            bad += 1
            continue
        if abs(ours - theirs) > 1e-12 * abs(theirs):
            print(f"differs: {name}: ours {ours!r} units {theirs!r}")
            bad += 1
    print(f"{len(items)} units checked against GNU units, {bad} problems")
    return bad == 0


def main():
    validate()
    write_tvl()
    write_usl()
    write_map()
    write_sources()
    write_tables()
    write_aliases()
    total = 0
    for cat in range(9):
        n = sum(len(k.all_units()) for k in model.KINDS if k.category == cat)
        total += n
        print(f"{model.CATEGORIES[cat]}: {n} units")
    print(f"total: {total} units")
    if "--check" in sys.argv and not (check_units() & check_zones()):
        sys.exit(1)


if __name__ == "__main__":
    main()

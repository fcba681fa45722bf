# SPDX-License-Identifier: GPL-3.0-or-later
"""Definitions model: units grouped in kinds, each kind a small tree of records."""
from fractions import Fraction as F

CATEGORIES = [
    "Currency & Commodities", "Distance", "Time", "World Time",
    "Science & Technology", "Weight", "Area & Volume", "Speed", "Miscellaneous",
]
FILES = ["currency", "distance", "time", "world_time", "science", "weight",
         "area_volume", "speed", "miscellaneous"]
(CUR, DIS, TIM, WOR, SCI, WEI, ARE, SPE, MIS) = range(9)

# pi to 40 digits; the tables need 21.
PI = F("3.141592653589793238462643383279502884197")


class Unit:
    """One unit and the record that links it to its parent.

    forward: record unit -> parent, parent = unit * rate - offset
    reverse: record parent -> unit, unit = parent * rate - offset
    """

    def __init__(self, name, rate, offset, units, src, level, parent, reverse):
        # A float (say DAY / 1000) would carry its binary rounding into the
        # exact tables; every value must be an int, a Fraction or a decimal text.
        for value in (rate, offset):
            if isinstance(value, float):
                raise TypeError(f"{name}: {value!r} is a float")
        self.name, self.rate, self.offset = name, F(rate), F(offset)
        self.units, self.src, self.level = units, src, level
        self.parent, self.reverse = parent, reverse


class Kind:
    def __init__(self, category, title, ref, units, src, level):
        self.category, self.title, self.ref = category, title, ref
        self.ref_unit = Unit(ref, 1, 0, units, src, level, None, False)
        self.units = []

    def add(self, name, value, units, src, level, parent=None, offset=0):
        """name -> parent with rate `value` (1 name = value parent)."""
        self.units.append(Unit(name, value, offset, units, src, level,
                               parent or self.ref, False))
        return self

    def per(self, name, rate, units, src, level, parent=None, offset=0):
        """parent -> name with rate `rate` (1 parent = rate name)."""
        self.units.append(Unit(name, rate, offset, units, src, level,
                               parent or self.ref, True))
        return self

    def all_units(self):
        return [self.ref_unit] + self.units


KINDS = []


def kind(category, title, ref, units, src, level=1):
    k = Kind(category, title, ref, units, src, level)
    KINDS.append(k)
    return k

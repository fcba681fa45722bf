# SPDX-License-Identifier: GPL-3.0-or-later
"""Currency & Commodities, Distance, Time and World Time."""
from fractions import Fraction as F
from model import kind, CUR, DIS, TIM, WOR, PI
from constants import *  # noqa: F401,F403

# ---- Currency & Commodities: only relations fixed by definition or law ----
k = kind(CUR, "Euro and its fixed rates", "Euro", None, "EUR", 1)
k.add("Euro cent", F("0.01"), None, "EUR", 1)
k.add("ECU", 1, None, "EUR", 3)
for name, rate, lvl in [
        ("Austrian schilling", "13.7603", 3), ("Belgian franc", "40.3399", 3),
        ("Croatian kuna", "7.53450", 3), ("Cypriot pound", "0.585274", 3),
        ("Dutch guilder", "2.20371", 3), ("Estonian kroon", "15.6466", 3),
        ("Finnish markka", "5.94573", 3), ("French franc", "6.55957", 2),
        ("German mark", "1.95583", 2), ("Greek drachma", "340.750", 3),
        ("Irish pound", "0.787564", 3), ("Italian lira", "1936.27", 2),
        ("Latvian lats", "0.702804", 3), ("Lithuanian litas", "3.45280", 3),
        ("Luxembourg franc", "40.3399", 3), ("Maltese lira", "0.429300", 3),
        ("Portuguese escudo", "200.482", 3), ("Slovak koruna", "30.1260", 3),
        ("Slovenian tolar", "239.640", 3), ("Spanish peseta", "166.386", 2),
        ("Monegasque franc", "6.55957", 4), ("Sammarinese lira", "1936.27", 4),
        ("Vatican lira", "1936.27", 4)]:
    k.per(name, F(rate), None, "EUR", lvl)
for name, rate, src in [
        ("CFA franc (West Africa)", "655.957", "CFA"),
        ("CFA franc (Central Africa)", "655.957", "CFA"),
        ("Comorian franc", "491.96775", "CFA"),
        ("CFP franc", F(100000, 838), "CFP"),
        ("Cape Verdean escudo", "110.265", "CVE"),
        ("Bulgarian lev", "1.95583", "BGN"),
        ("Bosnian convertible mark", "1.95583", "BAM"),
        ("Sao Tome and Principe dobra", "24.5", "STN")]:
    k.per(name, F(rate), None, src, 2 if src == "BGN" else 4)

k = kind(CUR, "Pound sterling, decimal and pre-decimal", "Pound sterling", None, "GBP", 1)
k.add("Penny (decimal)", F("0.01"), None, "GBP", 1)
k.add("Halfpenny (decimal)", F("0.005"), None, "GBP", 3)
k.per("Penny (pre-decimal)", 240, None, "LSD", 3)
k.per("Halfpenny (pre-decimal)", 480, None, "LSD", 3)
k.per("Farthing", 960, None, "LSD", 3)
k.per("Threepence", 80, None, "LSD", 3)
k.per("Sixpence", 40, None, "LSD", 3)
k.per("Groat (fourpence)", 60, None, "LSD", 4)
k.add("Shilling", F("0.05"), None, "LSD", 3)
k.add("Florin (two shillings)", F("0.1"), None, "LSD", 3)
k.add("Half crown", F("0.125"), None, "LSD", 3)
k.add("Double florin", F("0.2"), None, "LSD", 4)
k.add("Crown", F("0.25"), None, "LSD", 3)
k.add("Half sovereign", F("0.5"), None, "LSD", 4)
k.add("Sovereign", 1, None, "LSD", 3)
k.add("Guinea", F("1.05"), None, "LSD", 3)
k.add("Half guinea", F("0.525"), None, "LSD", 4)
k.per("Noble (6s 8d)", 3, None, "LSD", 4)
k.per("Mark (13s 4d)", F("1.5"), None, "LSD", 4)

k = kind(CUR, "US dollar and its coins", "US dollar", None, "USD", 1)
k.add("Cent (US)", F("0.01"), None, "USD", 1)
k.add("Mill (US)", F("0.001"), None, "USD", 4)
k.add("Nickel (5 cents)", F("0.05"), None, "USD", 2)
k.add("Dime (10 cents)", F("0.1"), None, "USD", 2)
k.add("Quarter (25 cents)", F("0.25"), None, "USD", 2)
k.add("Half dollar", F("0.5"), None, "USD", 4)
k.add("Half eagle (5 dollars)", 5, None, "USD", 4)
k.add("Eagle (10 dollars)", 10, None, "USD", 4)
k.add("Double eagle (20 dollars)", 20, None, "USD", 4)

k = kind(CUR, "Commodity weights", "Gram", "g", "SI", 1)
k.add("Troy ounce", TROY_OZ * 1000, "troyounce", "Y59", 1)
k.add("Kilogram", 1000, "kg", "SI", 1)
k.add("Tonne", 1000000, "tonne", "SI", 2)
k.add("Troy pound", 12 * TROY_OZ * 1000, "troypound", "Y59", 3)
k.add("Pennyweight", 24 * GRAIN * 1000, "pennyweight", "Y59", 3)
k.add("Grain", GRAIN * 1000, "grain", "Y59", 3)
k.add("Ounce (avoirdupois)", OZ * 1000, "ounce", "Y59", 1)
k.add("Pound (avoirdupois)", LB * 1000, "lb", "Y59", 1)
k.add("Short ton", 2000 * LB * 1000, "shortton", "Y59", 2)
k.add("Long ton", 2240 * LB * 1000, "longton", "Y59", 2)
k.add("Carat (metric)", F("0.2"), "carat", "SI", 2)
k.add("Tola", 180 * GRAIN * 1000, None, "TOLA", 3)
k.add("Tael (Hong Kong)", F("604.78982") / 16, None, "HK", 3)
k.add("Gold bar (400 troy ounces)", 400 * TROY_OZ * 1000, None, "LBMA", 3)
k.add("Bushel of wheat (60 lb)", 60 * LB * 1000, None, "USDA", 3)
k.add("Bushel of soybeans (60 lb)", 60 * LB * 1000, None, "USDA", 4)
k.add("Bushel of maize (56 lb)", 56 * LB * 1000, None, "USDA", 3)
k.add("Bushel of barley (48 lb)", 48 * LB * 1000, None, "USDA", 4)
k.add("Bushel of oats (32 lb)", 32 * LB * 1000, None, "USDA", 4)
k.add("Bale of cotton (480 lb)", 480 * LB * 1000, None, "USDA", 3)
k.add("Bag of coffee (60 kg)", 60000, None, "ICO", 3)
k.add("Flask of mercury (76 lb)", 76 * LB * 1000, None, "FLASK", 4)

k = kind(CUR, "Commodity volumes", "Litre", "l", "SI", 1)
k.add("Barrel (oil)", 42 * GAL_US * 1000, "bbl", "API", 1)
k.add("Gallon (US)", GAL_US * 1000, "usgallon", "NIST44", 1)
k.add("Gallon (imperial)", GAL_UK * 1000, "brgallon", "UK85", 1)
k.add("Cubic metre", 1000, "m^3", "SI", 2)
k.add("Cubic foot", FT ** 3 * 1000, "ft^3", "Y59", 3)
k.add("Bushel (US)", BU_US * 1000, "bushel", "NIST44", 3)
k.add("Bushel (imperial)", 8 * GAL_UK * 1000, "brbushel", "UK85", 4)
k.add("Hectolitre", 100, "hectoliter", "SI", 3)
k.add("Barrel (US beer)", 31 * GAL_US * 1000, "31 usgallon", "NIST44", 4)
k.add("Thousand barrels (oil)", 42000 * GAL_US * 1000, "1000 bbl", "API", 4)

k = kind(CUR, "Energy commodities", "Megajoule", "MJ", "SI", 1)
k.add("Kilowatt hour", F("3.6"), "kWh", "SI", 1)
k.add("Megawatt hour", 3600, "MWh", "SI", 2)
k.add("Gigajoule", 1000, "GJ", "SI", 2)
k.add("Therm (US)", F("105.4804"), "UStherm", "THERM", 2)
k.add("Therm (EC)", F("105.506"), "ECtherm", "THERM", 3)
k.add("Million BTU (IT)", BTU_IT, "1e6 btu_IT", "SP811", 3)
k.add("Barrel of oil equivalent", F("5.8e6") * BTU_IT / 1000000, None, "BOE", 3)
k.add("Tonne of oil equivalent", 41868, "toe", "IEA", 3)
k.add("Tonne of coal equivalent", F("29307.6"), None, "IEA", 4)

# ---- Distance ----
k = kind(DIS, "Length", "Metre", "m", "SI", 1)
for name, e, u, lvl in [
        ("Femtometre", -15, "femtometer", 3), ("Picometre", -12, "picometer", 3),
        ("Nanometre", -9, "nanometer", 3), ("Micrometre", -6, "micrometer", 2),
        ("Millimetre", -3, "millimeter", 1), ("Centimetre", -2, "centimeter", 1),
        ("Decimetre", -1, "decimeter", 2), ("Decametre", 1, "decameter", 3),
        ("Hectometre", 2, "hectometer", 3), ("Kilometre", 3, "kilometer", 1),
        ("Megametre", 6, "megameter", 4), ("Gigametre", 9, "gigameter", 4)]:
    k.add(name, F(10) ** e, u, "SI", lvl)
k.add("Angstrom", F("1e-10"), "angstrom", "SI", 3)
k.add("Scandinavian mile", 10000, "10 km", "CONV", 2)
k.add("Thou (mil)", IN / 1000, "thou", "Y59", 3)
k.add("Inch", IN, "inch", "Y59", 1)
k.add("Foot", FT, "foot", "Y59", 1)
k.add("Yard", YD, "yard", "Y59", 1)
k.add("Mile", MI, "mile", "Y59", 1)
k.add("Hand", 4 * IN, "hand", "Y59", 2)
k.add("Span (9 inches)", 9 * IN, "9 inch", "Y59", 4)
k.add("Barleycorn", IN / 3, "1|3 inch", "Y59", 4)
k.add("Nail (cloth, 1/16 yard)", YD / 16, "1|16 yard", "Y59", 4)
k.add("Ell (English, 45 inches)", 45 * IN, "45 inch", "Y59", 4)
k.add("Cubit (18 inches)", 18 * IN, "18 inch", "CONV", 4)
k.add("Link", FT * F("0.66"), "link", "Y59", 3)
k.add("Rod (pole, perch)", YD * F("5.5"), "rod", "Y59", 3)
k.add("Chain", 22 * YD, "chain", "Y59", 3)
k.add("Furlong", 220 * YD, "furlong", "Y59", 2)
k.add("League", 3 * MI, "league", "Y59", 3)
k.add("Fathom", 6 * FT, "fathom", "Y59", 2)
k.add("US survey inch", USFT / 12, "surveyinch", "USS", 4)
k.add("US survey foot", USFT, "surveyfoot", "USS", 3)
k.add("US survey yard", 3 * USFT, "surveyyard", "USS", 4)
k.add("US survey link", USFT * F("0.66"), "surveyorslink", "USS", 4)
k.add("US survey rod", USFT * F("16.5"), "surveyorspole", "USS", 4)
k.add("US survey chain", 66 * USFT, "surveyorschain", "USS", 4)
k.add("US survey furlong", 660 * USFT, "660 surveyfoot", "USS", 4)
k.add("US survey mile", 5280 * USFT, "surveymile", "USS", 3)
k.add("Nautical mile", 1852, "nauticalmile", "SI", 2)
k.add("Cable (international)", F("185.2"), "cable", "SI", 3)
k.add("Nautical league", 3 * 1852, "3 nauticalmile", "SI", 4)
k.add("Nautical mile (Admiralty)", 6080 * FT, "6080 ft", "ADM", 3)
k.add("Cable (Admiralty)", 608 * FT, "608 ft", "ADM", 4)
k.add("Cable (US Navy)", 720 * FT, "720 ft", "USN", 4)
k.add("Shackle (15 fathoms)", 90 * FT, "15 fathom", "ADM", 4)
k.add("Point (DTP, 1/72 inch)", IN / 72, "computerpoint", "TYPO", 2)
k.add("Pica (DTP, 1/6 inch)", IN / 6, "computerpica", "TYPO", 2)
k.add("Point (TeX, 1/72.27 inch)", IN * 100 / 7227, "texpoint", "TYPO", 3)
k.add("Pica (TeX)", IN * 1200 / 7227, "12 texpoint", "TYPO", 4)
k.add("Point (ATA, 0.013837 inch)", IN * F("0.013837"), None, "TYPO", 4)
k.add("Didot point", F("0.376065e-3"), "didotpoint", "TYPO", 4)
k.add("Cicero", 12 * F("0.376065e-3"), "cicero", "TYPO", 4)
k.add("Twip", IN / 1440, "twip", "TYPO", 4)
k.add("Pixel (CSS, 1/96 inch)", IN / 96, "1|96 inch", "CSS", 3)
k.add("Line (1/12 inch)", IN / 12, "1|12 inch", "TYPO", 4)
k.add("Astronomical unit", AU, "au", "IAU12", 2)
k.add("Light second", C, "lightsecond", "IAUJ", 3)
k.add("Light minute", 60 * C, "lightminute", "IAUJ", 3)
k.add("Light hour", 3600 * C, "c hour", "IAUJ", 3)
k.add("Light day", 86400 * C, "c day", "IAUJ", 3)
k.add("Light year", C * JYEAR, "lightyear", "IAUJ", 2)
k.add("Parsec", AU * 648000 / PI, "648000 au / pi", "IAUPC", 3)
k.add("Kiloparsec", AU * 648000000 / PI, "648000000 au / pi", "IAUPC", 4)
k.add("Megaparsec", AU * 648000000000 / PI, "648000000000 au / pi", "IAUPC", 4)
k.add("Gigaparsec", AU * 648000000000000 / PI, "648000000000000 au / pi", "IAUPC", 4)
k.add("Earth radius (nominal)", 6378100, "6378.1 km", "IAU15", 3)
k.add("Jupiter radius (nominal)", 71492000, "jupiterradius", "IAU15", 4)
k.add("Solar radius (nominal)", 695700000, "695700 km", "IAU15", 3)
k.add("Lunar distance (mean)", 384400000, "moondist", "CONV", 3)
k.add("Bohr radius", F("5.29177210903e-11"), "bohrradius", "CODATA", 4)
k.add("Planck length", F("1.616255e-35"), "1.616255e-35 m", "CODATA", 4)
k.add("Verst (Russian)", 3500 * FT, "verst", "RU", 4)
k.add("Sazhen (Russian)", 7 * FT, "sazhen", "RU", 4)
k.add("Arshin (Russian)", 28 * IN, "arshin", "RU", 4)
k.add("Li (Chinese)", 500, "500 m", "CN", 4)
k.add("Chi (Chinese)", F(1, 3), "1|3 m", "CN", 4)
k.add("Cun (Chinese)", F(1, 30), "1|30 m", "CN", 4)
k.add("Shaku (Japanese)", F(10, 33), "shaku", "JP", 4)
k.add("Sun (Japanese)", F(1, 33), "1|10 shaku", "JP", 4)
k.add("Ken (Japanese)", F(60, 33), "6 shaku", "JP", 4)
k.add("Ri (Japanese)", F(129600, 33), "ri", "JP", 4)
k.add("Marathon", 42195, "42195 m", "WA", 2)
k.add("Smoot", 67 * IN, "smoot", "CONV", 4)
k.add("Football field (100 yards)", 100 * YD, "usfootballfield", "CONV", 4)

# ---- Time ----
k = kind(TIM, "Time", "Second", "s", "SI", 1)
for name, e, u, lvl in [
        ("Picosecond", -12, "picosecond", 3), ("Nanosecond", -9, "nanosecond", 3),
        ("Microsecond", -6, "microsecond", 2), ("Millisecond", -3, "millisecond", 1)]:
    k.add(name, F(10) ** e, u, "SI", lvl)
k.add("Shake", F("1e-8"), "shake", "CONV", 4)
k.add("Minute", MINUTE, "minute", "SI", 1)
k.add("Hour", HOUR, "hour", "SI", 1)
k.add("Day", DAY, "day", "SI", 1)
k.add("Week", 7 * DAY, "week", "CAL", 1)
k.add("Fortnight", 14 * DAY, "fortnight", "CAL", 1)
k.add("Month (30 days)", 30 * DAY, "30 day", "CAL", 2)
k.add("Month (Julian, mean)", JYEAR / 12, "1|12 julianyear", "CAL", 3)
k.add("Month (Gregorian, mean)", GYEAR / 12, "1|12 gregorianyear", "CAL", 1)
k.add("Quarter (Gregorian, mean)", GYEAR / 4, "1|4 gregorianyear", "CAL", 3)
k.add("Year (common, 365 days)", 365 * DAY, "365 day", "CAL", 1)
k.add("Year (leap, 366 days)", 366 * DAY, "366 day", "CAL", 2)
k.add("Year (Julian)", JYEAR, "julianyear", "CAL", 2)
k.add("Year (Gregorian, mean)", GYEAR, "gregorianyear", "CAL", 1)
k.add("Decade", 10 * GYEAR, "10 gregorianyear", "CAL", 1)
k.add("Century", 100 * GYEAR, "100 gregorianyear", "CAL", 1)
k.add("Millennium", 1000 * GYEAR, "1000 gregorianyear", "CAL", 1)
k.add("Julian century", 100 * JYEAR, "100 julianyear", "CAL", 3)
k.add("Olympiad (4 Julian years)", 4 * JYEAR, "4 julianyear", "CAL", 4)
k.add("Lustrum (5 Julian years)", 5 * JYEAR, "5 julianyear", "CAL", 4)
k.add("Sidereal day", F("86164.09054"), "siderealday", "ASTRO", 3)
k.add("Sidereal hour", F("86164.09054") / 24, "siderealhour", "ASTRO", 4)
k.add("Tropical year", F("365.24219") * DAY, "365.24219 day", "ASTRO", 3)
k.add("Sidereal year", F("365.256363004") * DAY, "365.256363004 day", "ASTRO", 3)
k.add("Anomalistic year", F("365.259636") * DAY, "365.259636 day", "ASTRO", 4)
k.add("Lunar month (synodic)", F("29.530589") * DAY, "29.530589 day", "ASTRO", 2)
k.add("Sidereal month", F("27.321661") * DAY, "siderealmonth", "ASTRO", 3)
k.add("Tropical month", F("27.321582") * DAY, "27.321582 day", "ASTRO", 4)
k.add("Anomalistic month", F("27.554550") * DAY, "27.554550 day", "ASTRO", 4)
k.add("Draconic month", F("27.212221") * DAY, "27.212221 day", "ASTRO", 4)
k.add("Lunar year (12 lunations)", 12 * F("29.530589") * DAY, "354.367068 day", "ASTRO", 3)
k.add("Islamic year (tabular mean)", F(10631, 30) * DAY, "10631|30 day", "CAL", 3)
k.add("Islamic year (common)", 354 * DAY, "354 day", "CAL", 4)
HEBREW_MONTH = (29 + F(12, 24) + F(793, 25920)) * DAY
k.add("Hebrew month (molad)", HEBREW_MONTH, "(29 + 1|2 + 793|25920) day", "CAL", 4)
k.add("Hebrew year (mean)", HEBREW_MONTH * 235 / 19, "235|19 (29 + 1|2 + 793|25920) day", "CAL", 4)
k.add("Saros", F("6585.3211") * DAY, "6585.3211 day", "ASTRO", 4)
k.add("Decimal hour (French)", F(DAY, 10), "1|10 day", "CAL", 4)
k.add("Decimal minute (French)", F(DAY, 1000), "1|1000 day", "CAL", 4)
k.add("Decimal second (French)", F(DAY, 100000), "1|100000 day", "CAL", 4)
k.add("Ke (Chinese, 1/100 day)", F(DAY, 100), "1|100 day", "CAL", 4)
k.add("Moment (medieval, 90 s)", 90, "90 s", "CAL", 4)
k.add("Svedberg", F("1e-13"), "svedberg", "CONV", 4)
k.add("Atomic unit of time", F("2.4188843265857e-17"), "2.4188843265857e-17 s", "CODATA", 4)
k.add("Planck time", F("5.391247e-44"), "5.391247e-44 s", "CODATA", 4)

# ---- World Time: standard (winter) offsets from GMT in minutes ----
WORLD_TIME = kind(WOR, "World Time", "GMT", None, "TZ", 1)
PLACES = [
    # (place or zone, standard offset east of GMT in minutes, level)
    ("UTC", 0, 2), ("London", 0, 1), ("Dublin", 0, 1), ("Lisbon", 0, 2),
    ("Reykjavik", 0, 2), ("Accra", 0, 3), ("Dakar", 0, 3),
    ("Western European Time (WET)", 0, 3),
    ("Paris", 60, 1), ("Berlin", 60, 1), ("Rome", 60, 1), ("Madrid", 60, 1),
    ("Amsterdam", 60, 2), ("Brussels", 60, 2), ("Vienna", 60, 2),
    ("Zurich", 60, 2), ("Stockholm", 60, 2), ("Oslo", 60, 2),
    ("Copenhagen", 60, 2), ("Warsaw", 60, 2), ("Prague", 60, 2),
    ("Budapest", 60, 2), ("Belgrade", 60, 3), ("Lagos", 60, 2),
    ("Algiers", 60, 3), ("Tunis", 60, 3), ("Kinshasa", 60, 3),
    ("Central European Time (CET)", 60, 3),
    ("Athens", 120, 1), ("Helsinki", 120, 2), ("Kyiv", 120, 2),
    ("Bucharest", 120, 2), ("Sofia", 120, 3), ("Riga", 120, 3),
    ("Vilnius", 120, 3), ("Tallinn", 120, 3), ("Cairo", 120, 1),
    ("Johannesburg", 120, 1), ("Harare", 120, 3), ("Jerusalem", 120, 2),
    ("Beirut", 120, 3), ("Eastern European Time (EET)", 120, 3),
    ("Moscow", 180, 1), ("Istanbul", 180, 1), ("Minsk", 180, 3),
    ("Riyadh", 180, 2), ("Baghdad", 180, 3), ("Kuwait City", 180, 3),
    ("Doha", 180, 2), ("Nairobi", 180, 2), ("Addis Ababa", 180, 3),
    ("Tehran", 210, 2), ("Dubai", 240, 1), ("Abu Dhabi", 240, 3),
    ("Muscat", 240, 3), ("Baku", 240, 3), ("Tbilisi", 240, 3),
    ("Yerevan", 240, 3), ("Port Louis", 240, 3), ("Kabul", 270, 3),
    ("Karachi", 300, 2), ("Tashkent", 300, 3), ("Male", 300, 3),
    ("Yekaterinburg", 300, 4), ("New Delhi", 330, 1), ("Mumbai", 330, 1),
    ("Kolkata", 330, 2), ("Colombo", 330, 2), ("Kathmandu", 345, 2),
    ("Dhaka", 360, 2), ("Thimphu", 360, 4), ("Bishkek", 360, 4),
    ("Omsk", 360, 4), ("Yangon", 390, 3), ("Bangkok", 420, 1),
    ("Jakarta", 420, 2), ("Hanoi", 420, 2), ("Phnom Penh", 420, 3),
    ("Novosibirsk", 420, 4), ("Beijing", 480, 1), ("Shanghai", 480, 2),
    ("Hong Kong", 480, 1), ("Singapore", 480, 1), ("Kuala Lumpur", 480, 2),
    ("Manila", 480, 2), ("Taipei", 480, 2), ("Perth", 480, 2),
    ("Irkutsk", 480, 4), ("Tokyo", 540, 1), ("Seoul", 540, 1),
    ("Pyongyang", 540, 4), ("Yakutsk", 540, 4), ("Adelaide", 570, 2),
    ("Darwin", 570, 2), ("Sydney", 600, 1), ("Melbourne", 600, 1),
    ("Brisbane", 600, 2), ("Canberra", 600, 2), ("Hobart", 600, 3),
    ("Guam", 600, 3), ("Port Moresby", 600, 3), ("Vladivostok", 600, 3),
    ("Lord Howe Island", 630, 4), ("Noumea", 660, 3), ("Honiara", 660, 4),
    ("Magadan", 660, 4), ("Auckland", 720, 1), ("Wellington", 720, 2),
    ("Suva", 720, 3), ("Petropavlovsk-Kamchatsky", 720, 4),
    ("Chatham Islands", 765, 4), ("Nuku'alofa", 780, 3), ("Apia", 780, 4),
    ("Kiritimati", 840, 4),
    ("Azores", -60, 3), ("Praia", -60, 3), ("South Georgia", -120, 4),
    ("Fernando de Noronha", -120, 4), ("Sao Paulo", -180, 1),
    ("Rio de Janeiro", -180, 1), ("Buenos Aires", -180, 1),
    ("Montevideo", -180, 2), ("Cayenne", -180, 4), ("Paramaribo", -180, 4),
    ("St. John's (Newfoundland)", -210, 3), ("Halifax", -240, 2),
    ("Santiago", -240, 2), ("Caracas", -240, 2), ("La Paz", -240, 3),
    ("San Juan (Puerto Rico)", -240, 3), ("Santo Domingo", -240, 3),
    ("Bermuda", -240, 3), ("Manaus", -240, 4),
    ("Atlantic Standard Time (AST)", -240, 3),
    ("New York", -300, 1), ("Washington DC", -300, 1), ("Toronto", -300, 1),
    ("Montreal", -300, 2), ("Boston", -300, 2), ("Miami", -300, 2),
    ("Atlanta", -300, 2), ("Lima", -300, 2), ("Bogota", -300, 2),
    ("Panama City", -300, 3), ("Havana", -300, 3), ("Kingston (Jamaica)", -300, 3),
    ("Quito", -300, 3), ("Cancun", -300, 3),
    ("Eastern Standard Time (EST)", -300, 2),
    ("Chicago", -360, 1), ("Dallas", -360, 2), ("Houston", -360, 2),
    ("Mexico City", -360, 1), ("Winnipeg", -360, 3), ("Guatemala City", -360, 3),
    ("San Jose (Costa Rica)", -360, 3), ("San Salvador", -360, 4),
    ("Central Standard Time (CST)", -360, 2),
    ("Denver", -420, 1), ("Phoenix", -420, 2), ("Calgary", -420, 3),
    ("Salt Lake City", -420, 3), ("Mountain Standard Time (MST)", -420, 2),
    ("Los Angeles", -480, 1), ("San Francisco", -480, 1), ("Seattle", -480, 2),
    ("Vancouver", -480, 2), ("Las Vegas", -480, 2),
    ("Pacific Standard Time (PST)", -480, 2),
    ("Anchorage", -540, 2), ("Marquesas Islands", -570, 4),
    ("Honolulu", -600, 1), ("Papeete (Tahiti)", -600, 3),
    ("Pago Pago", -660, 4), ("Niue", -660, 4), ("Baker Island", -720, 4),
]
WORLD_TIME.add("<Current Time>", 1, None, "CLOCK", 1, offset=0)
for place, minutes, lvl in PLACES:
    WORLD_TIME.add(place, 1, None, "TZ", lvl, offset=minutes)

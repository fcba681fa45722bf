# SPDX-License-Identifier: GPL-3.0-or-later
"""Science & Technology, Weight, Area & Volume, Speed and Miscellaneous."""
from fractions import Fraction as F
from model import kind, SCI, WEI, ARE, SPE, MIS, PI
from constants import *  # noqa: F401,F403


def prefixed(k, stem, units_stem, src, table):
    for prefix, e, lvl in table:
        name = prefix + stem.lower() if prefix else stem
        k.add(name, F(10) ** e, prefix.lower() + units_stem, src, lvl)


# ---- Science & Technology: one star (or small tree) per physical kind ----
k = kind(SCI, "Temperature", "Kelvin", "K", "SI", 1)
# Every scale is linked directly to Celsius, so that any two scales are at
# most two records apart and the fixed points come out exact.
k.add("Celsius", 1, "tempC()", "SI", 1, offset=F("-273.15"))
k.per("Rankine", F("1.8"), "tempR()", "TEMP", 3, parent="Celsius", offset=F("-491.67"))
k.per("Fahrenheit", F("1.8"), "tempF()", "TEMP", 1, parent="Celsius", offset=F("-32"))
k.per("Reaumur", F("0.8"), "tempreaumur()", "TEMP", 3, parent="Celsius")
k.per("Romer", F("0.525"), None, "TEMP", 4, parent="Celsius", offset=F("-7.5"))
k.per("Delisle", F("-1.5"), None, "TEMP", 4, parent="Celsius", offset=F("-150"))
k.per("Degree Newton", F("0.33"), None, "TEMP", 4, parent="Celsius")
k.add("Gas mark", 25, None, "GAS", 2, parent="Fahrenheit", offset=-250)
k.add("Millikelvin", F("0.001"), None, "SI", 4)

k = kind(SCI, "Pressure", "Pascal", "Pa", "SI", 2)
prefixed(k, "Pascal", "pascal", "SI", [("Hecto", 2, 2), ("Kilo", 3, 1), ("Mega", 6, 3), ("Giga", 9, 4)])
k.add("Bar", 100000, "bar", "SI", 1)
k.add("Millibar", 100, "millibar", "SI", 1)
k.add("Atmosphere (standard)", ATM, "atm", "SP811", 2)
k.add("Atmosphere (technical)", 10000 * G_N, "at", "SP811", 4)
k.add("Torr", F(ATM, 760), "torr", "SP811", 3)
k.add("Millimetre of mercury", MMHG, "mmHg", "SP811", 2)
k.add("Centimetre of mercury", 10 * MMHG, "10 mmHg", "SP811", 4)
k.add("Inch of mercury", F("25.4") * MMHG, "inHg", "SP811", 2)
k.add("Millimetre of water", G_N, "mmH2O", "SP811", 4)
k.add("Centimetre of water", 10 * G_N, "10 mmH2O", "SP811", 3)
k.add("Inch of water", F("25.4") * G_N, "inH2O", "SP811", 3)
k.add("Foot of water", F("304.8") * G_N, "12 inH2O", "SP811", 4)
k.add("Pound per square inch", LBF / IN ** 2, "psi", "SP811", 1)
k.add("Pound per square foot", LBF / FT ** 2, "lbf/ft^2", "SP811", 4)
k.add("Kip per square inch", 1000 * LBF / IN ** 2, "ksi", "SP811", 4)
k.add("Kilogram-force per square cm", 10000 * G_N, "kgf/cm^2", "SP811", 3)
k.add("Dyne per square centimetre", F("0.1"), "dyne/cm^2", "SP811", 4)
k.add("Pieze", 1000, "pieze", "MTS", 4)

k = kind(SCI, "Energy", "Joule", "J", "SI", 1)
prefixed(k, "Joule", "joule", "SI", [("Milli", -3, 4), ("Kilo", 3, 1), ("Mega", 6, 2),
                                     ("Giga", 9, 3), ("Tera", 12, 4)])
k.add("Erg", F("1e-7"), "erg", "SP811", 3)
k.add("Calorie (th)", CAL_TH, "calorie_th", "SP811", 3)
k.add("Calorie (IT)", CAL_IT, "calorie_IT", "SP811", 3)
k.add("Calorie (15 degC)", F("4.18580"), "calorie_15", "SP811", 4)
k.add("Kilocalorie (th)", 1000 * CAL_TH, "kilocalorie_th", "SP811", 3)
k.add("Kilocalorie (IT)", 1000 * CAL_IT, "kilocalorie_IT", "SP811", 3)
k.add("Food Calorie (kcal)", 4184, "kilocalorie", "FOOD", 1)
k.add("Watt hour", 3600, "Wh", "SI", 2)
k.add("Kilowatt hour", 3600000, "kWh", "SI", 1)
k.add("Megawatt hour", F("3.6e9"), "MWh", "SI", 3)
k.add("Gigawatt hour", F("3.6e12"), "GWh", "SI", 4)
k.add("Terawatt hour", F("3.6e15"), "TWh", "SI", 4)
k.add("Electronvolt", EV, "eV", "SI", 3)
k.add("Kiloelectronvolt", 1000 * EV, "keV", "SI", 4)
k.add("Megaelectronvolt", 1000000 * EV, "MeV", "SI", 3)
k.add("Gigaelectronvolt", 1000000000 * EV, "GeV", "SI", 4)
k.add("Teraelectronvolt", 10 ** 12 * EV, "TeV", "SI", 4)
k.add("Hartree", F("4.3597447222071e-18"), "hartree", "CODATA", 4)
k.add("Rydberg", F("4.3597447222071e-18") / 2, "rydberg", "CODATA", 4)
k.add("Btu (IT)", BTU_IT, "btu_IT", "SP811", 2)
k.add("BTU (thermochemical)", BTU_TH, "btu_th", "SP811", 4)
k.add("Therm (US)", F("105480400"), "UStherm", "THERM", 3)
k.add("Therm (EC)", F("105506000"), "ECtherm", "THERM", 4)
k.add("Quad", F("1e15") * BTU_IT, "quad", "SP811", 4)
k.add("Foot-pound force", FT * LBF, "ft lbf", "SP811", 3)
k.add("Inch-pound force", IN * LBF, "in lbf", "SP811", 4)
k.add("Foot-poundal", FT * LB * FT, "ft poundal", "SP811", 4)
k.add("Horsepower hour", 550 * FT * LBF * 3600, "hp hr", "SP811", 4)
k.add("Metric horsepower hour", 75 * G_N * 3600, "metrichorsepower hr", "SP811", 4)
k.add("Litre-atmosphere", ATM * LITRE, "liter atm", "SP811", 4)
k.add("Tonne of TNT", F("4.184e9"), "ton tnt", "SP811", 3)
k.add("Kiloton of TNT", F("4.184e12"), "kiloton tnt", "SP811", 4)
k.add("Megaton of TNT", F("4.184e15"), "megaton tnt", "SP811", 4)

k = kind(SCI, "Power", "Watt", "W", "SI", 1)
prefixed(k, "Watt", "watt", "SI", [("Milli", -3, 3), ("Kilo", 3, 1), ("Mega", 6, 2),
                                   ("Giga", 9, 3), ("Tera", 12, 4)])
k.add("Horsepower (mechanical)", 550 * FT * LBF, "hp", "SP811", 1)
k.add("Horsepower (metric)", 75 * G_N, "metrichorsepower", "SP811", 2)
k.add("Horsepower (electric)", 746, "electrichorsepower", "SP811", 3)
k.add("Horsepower (boiler)", F("9809.50"), "9809.50 W", "SP811", 4)
k.add("BTU (IT) per hour", BTU_IT / 3600, "btu_IT/hr", "SP811", 2)
k.add("BTU (IT) per second", BTU_IT, "btu_IT/s", "SP811", 4)
k.add("Ton of refrigeration", 12000 * BTU_IT / 3600, "tonref", "SP811", 3)
k.add("Erg per second", F("1e-7"), "erg/s", "SP811", 4)
k.add("Calorie (th) per second", CAL_TH, "calorie_th/s", "SP811", 4)
k.add("Kilocalorie (IT) per hour", 1000 * CAL_IT / 3600, "kilocalorie_IT/hr", "SP811", 4)
k.add("Foot-pound force per second", FT * LBF, "ft lbf/s", "SP811", 4)
k.add("Solar luminosity (nominal)", F("3.828e26"), "3.828e26 W", "IAU15", 4)

k = kind(SCI, "Data size", "Byte", "byte", "IEC", 1)
k.add("Bit", F(1, 8), "bit", "IEC", 2)
k.add("Nibble", F(1, 2), "nibble", "IEC", 4)
for prefix, e, lvl in [("Kilo", 1, 1), ("Mega", 2, 1), ("Giga", 3, 1), ("Tera", 4, 1),
                       ("Peta", 5, 3), ("Exa", 6, 4), ("Zetta", 7, 4), ("Yotta", 8, 4)]:
    k.add(prefix + "byte", F(1000) ** e, prefix.lower() + "byte", "IEC", lvl)
    k.add(prefix + "bit", F(1000) ** e / 8, prefix.lower() + "bit", "IEC", lvl + 1 if lvl < 4 else 4)
for prefix, e, lvl in [("Kibi", 1, 2), ("Mebi", 2, 2), ("Gibi", 3, 2), ("Tebi", 4, 3),
                       ("Pebi", 5, 4), ("Exbi", 6, 4), ("Zebi", 7, 4), ("Yobi", 8, 4)]:
    k.add(prefix + "byte", F(1024) ** e, prefix.lower() + "byte", "IEC", lvl)
    k.add(prefix + "bit", F(1024) ** e / 8, prefix.lower() + "bit", "IEC", 4)

k = kind(SCI, "Data rate", "Bit per second", "bit/s", "IEC", 2)
for name, value, u, lvl in [
        ("Kilobit per second", 1000, "kbit/s", 2), ("Megabit per second", 10 ** 6, "Mbit/s", 2),
        ("Gigabit per second", 10 ** 9, "Gbit/s", 2), ("Terabit per second", 10 ** 12, "Tbit/s", 4),
        ("Byte per second", 8, "byte/s", 3), ("Kilobyte per second", 8000, "kB/s", 3),
        ("Megabyte per second", 8 * 10 ** 6, "MB/s", 3), ("Gigabyte per second", 8 * 10 ** 9, "GB/s", 4),
        ("Mebibyte per second", 8 * 1024 ** 2, "MiB/s", 4)]:
    k.add(name, value, u, "IEC", lvl)

k = kind(SCI, "Force", "Newton", "N", "SI", 2)
prefixed(k, "Newton", "newton", "SI", [("Milli", -3, 4), ("Kilo", 3, 2), ("Mega", 6, 4)])
k.add("Dyne", F("1e-5"), "dyne", "SP811", 3)
k.add("Kilogram-force", G_N, "kgf", "SP811", 2)
k.add("Gram-force", G_N / 1000, "gram force", "SP811", 4)
k.add("Tonne-force", 1000 * G_N, "tonne force", "SP811", 4)
k.add("Pound-force", LBF, "lbf", "SP811", 2)
k.add("Ounce-force", LBF / 16, "1|16 lbf", "SP811", 4)
k.add("Poundal", LB * FT, "poundal", "SP811", 4)
k.add("Kip", 1000 * LBF, "kip", "SP811", 4)
k.add("Short ton-force", 2000 * LBF, "2000 lbf", "SP811", 4)
k.add("Long ton-force", 2240 * LBF, "2240 lbf", "SP811", 4)
k.add("Sthene", 1000, "sthene", "MTS", 4)

k = kind(SCI, "Angle", "Degree", "degree", "SI", 1)
k.add("Radian", 1 / DEG, "radian", "SI", 1)
k.add("Milliradian", 1 / DEG / 1000, "milliradian", "SI", 3)
k.add("Arcminute", F(1, 60), "arcmin", "SI", 2)
k.add("Arcsecond", F(1, 3600), "arcsec", "SI", 2)
k.add("Milliarcsecond", F(1, 3600000), "milliarcsec", "SI", 4)
k.add("Gradian", F("0.9"), "gon", "ANGLE", 3)
k.add("Turn (revolution)", 360, "turn", "ANGLE", 1)
k.add("Right angle (quadrant)", 90, "90 degree", "ANGLE", 2)
k.add("Sextant (60 degrees)", 60, "60 degree", "ANGLE", 4)
k.add("Octant (45 degrees)", 45, "45 degree", "ANGLE", 4)
k.add("Sign (30 degrees)", 30, "30 degree", "ANGLE", 4)
k.add("Point (compass)", F("11.25"), "1|32 turn", "ANGLE", 3)
k.add("Mil (NATO, 1/6400 turn)", F(360, 6400), "1|6400 turn", "NATO", 3)
k.add("Hour angle", 15, "15 degree", "ANGLE", 4)

k = kind(SCI, "Torque", "Newton metre", "N m", "SI", 2)
k.add("Kilonewton metre", 1000, "kN m", "SI", 4)
k.add("Dyne centimetre", F("1e-7"), "dyne cm", "SP811", 4)
k.add("Kilogram-force metre", G_N, "kgf m", "SP811", 3)
k.add("Pound-force foot", LBF * FT, "lbf ft", "SP811", 2)
k.add("Pound-force inch", LBF * IN, "lbf in", "SP811", 3)
k.add("Ounce-force inch", LBF * IN / 16, "1|16 lbf in", "SP811", 4)

k = kind(SCI, "Frequency", "Hertz", "Hz", "SI", 2)
prefixed(k, "Hertz", "hertz", "SI", [("Kilo", 3, 2), ("Mega", 6, 2), ("Giga", 9, 2), ("Tera", 12, 4)])
k.add("Revolution per minute", F(1, 60), "1|60 Hz", "SP811", 2)
k.add("Revolution per second", 1, "Hz", "SP811", 4)

k = kind(SCI, "Radioactivity", "Becquerel", "Bq", "SI", 3)
prefixed(k, "Becquerel", "becquerel", "SI", [("Kilo", 3, 4), ("Mega", 6, 4), ("Giga", 9, 4)])
k.add("Curie", F("3.7e10"), "curie", "SP811", 3)
k.add("Millicurie", F("3.7e7"), "millicurie", "SP811", 4)
k.add("Microcurie", F("3.7e4"), "microcurie", "SP811", 4)
k.add("Rutherford", 1000000, "rutherford", "OLD", 4)

k = kind(SCI, "Absorbed dose", "Gray", "Gy", "SI", 3)
k.add("Milligray", F("0.001"), "milligray", "SI", 3)
k.add("Rad (absorbed dose)", F("0.01"), "rad", "SP811", 4)

k = kind(SCI, "Dose equivalent", "Sievert", "Sv", "SI", 3)
k.add("Millisievert", F("0.001"), "millisievert", "SI", 3)
k.add("Microsievert", F("1e-6"), "microsievert", "SI", 3)
k.add("Rem", F("0.01"), "rem", "SP811", 3)
k.add("Millirem", F("1e-5"), "millirem", "SP811", 4)

k = kind(SCI, "Electric charge", "Coulomb", "C", "SI", 3)
k.add("Ampere hour", 3600, "A hr", "SI", 2)
k.add("Milliampere hour", F("3.6"), "mA hr", "SI", 2)
k.add("Faraday (charge)", NA * EV, "N_A e mol", "SI", 4)
k.add("Elementary charge", EV, "e", "SI", 4)
k.add("Statcoulomb", F(1, 10 * C), "statcoulomb", "SP811", 4)
k.add("Abcoulomb", 10, "abcoulomb", "SP811", 4)

k = kind(SCI, "Magnetic flux density", "Tesla", "T", "SI", 3)
prefixed(k, "Tesla", "tesla", "SI", [("Milli", -3, 4), ("Micro", -6, 4), ("Nano", -9, 4)])
k.add("Gauss", F("1e-4"), "gauss", "SP811", 3)
k.add("Gamma (1 nT)", F("1e-9"), "nT", "SP811", 4)

k = kind(SCI, "Illuminance", "Lux", "lux", "SI", 3)
k.add("Foot-candle", 1 / FT ** 2, "footcandle", "SP811", 3)
k.add("Phot", 10000, "phot", "SP811", 4)

k = kind(SCI, "Dynamic viscosity", "Pascal second", "Pa s", "SI", 4)
k.add("Poise", F("0.1"), "poise", "SP811", 4)
k.add("Centipoise", F("0.001"), "centipoise", "SP811", 4)
k.add("Pound per foot second", LB / FT, "lb/(ft s)", "SP811", 4)

k = kind(SCI, "Kinematic viscosity", "Square metre per second", "m^2/s", "SI", 4)
k.add("Stokes", F("1e-4"), "stokes", "SP811", 4)
k.add("Centistokes", F("1e-6"), "centistokes", "SP811", 4)
k.add("Square foot per second", FT ** 2, "ft^2/s", "SP811", 4)

# ---- Weight ----
k = kind(WEI, "Mass", "Kilogram", "kg", "SI", 1)
for name, e, u, lvl in [
        ("Microgram", -9, "microgram", 3), ("Milligram", -6, "milligram", 1),
        ("Centigram", -5, "centigram", 4), ("Decigram", -4, "decigram", 4),
        ("Gram", -3, "gram", 1), ("Decagram", -2, "decagram", 4),
        ("Hectogram", -1, "hectogram", 4), ("Tonne", 3, "tonne", 1),
        ("Kilotonne", 6, "kilotonne", 4), ("Megatonne", 9, "megatonne", 4)]:
    k.add(name, F(10) ** e, u, "SI", lvl)
k.add("Quintal (100 kg)", 100, "quintal", "CONV", 4)
k.add("Grain", GRAIN, "grain", "Y59", 3)
k.add("Dram (avoirdupois)", LB / 256, "dram", "Y59", 4)
k.add("Ounce", OZ, "ounce", "Y59", 1)
k.add("Pound", LB, "pound", "Y59", 1)
k.add("Stone", 14 * LB, "stone", "Y59", 1)
k.add("Quarter (28 pounds)", 28 * LB, "28 lb", "Y59", 4)
k.add("Hundredweight (long)", 112 * LB, "brhundredweight", "Y59", 2)
k.add("Hundredweight (short)", 100 * LB, "shorthundredweight", "Y59", 2)
k.add("Ton (long)", 2240 * LB, "longton", "Y59", 2)
k.add("Ton (short)", 2000 * LB, "shortton", "Y59", 2)
k.add("Pennyweight", 24 * GRAIN, "pennyweight", "Y59", 3)
k.add("Troy ounce", TROY_OZ, "troyounce", "Y59", 2)
k.add("Troy pound", 5760 * GRAIN, "troypound", "Y59", 3)
k.add("Scruple (apothecary)", 20 * GRAIN, "scruple", "NIST44", 3)
k.add("Drachm (apothecary)", 60 * GRAIN, "apdram", "NIST44", 3)
k.add("Ounce (apothecary)", 480 * GRAIN, "apounce", "NIST44", 3)
k.add("Pound (apothecary)", 5760 * GRAIN, "appound", "NIST44", 3)
k.add("Carat (metric)", F("2e-4"), "carat", "SI", 2)
k.add("Point (1/100 carat)", F("2e-6"), "1|100 carat", "SI", 4)
k.add("Atomic mass unit (dalton)", F("1.66053906660e-27"), "u", "CODATA", 3)
k.add("Electron mass", F("9.1093837015e-31"), "9.1093837015e-31 kg", "CODATA", 3)
k.add("Proton mass", F("1.67262192369e-27"), "protonmass", "CODATA", 3)
k.add("Neutron mass", F("1.67492749804e-27"), "1.67492749804e-27 kg", "CODATA", 4)
k.add("Planck mass", F("2.176434e-8"), "2.176434e-8 kg", "CODATA", 4)
k.add("Slug", LBF / FT, "slug", "SP811", 3)
k.add("Metric slug (hyl)", G_N, "hyl", "OLD", 4)
k.add("Earth mass", F("3.986004e14") / G_CODATA, None, "IAU15", 3)
k.add("Jupiter mass", F("1.2668653e17") / G_CODATA, None, "IAU15", 4)
k.add("Solar mass", F("1.3271244e20") / G_CODATA, None, "IAU15", 3)
k.add("Moon mass", F("7.346e22"), None, "NASA", 4)
k.add("Tola (India)", 180 * GRAIN, None, "TOLA", 3)
k.add("Seer (India)", 80 * 180 * GRAIN, None, "TOLA", 4)
k.add("Maund (India)", 3200 * 180 * GRAIN, None, "TOLA", 4)
k.add("Catty (Hong Kong)", F("0.60478982"), None, "HK", 4)
k.add("Tael (Hong Kong)", F("0.60478982") / 16, None, "HK", 4)
k.add("Picul (Hong Kong)", F("60.478982"), None, "HK", 4)
k.add("Jin (Chinese)", F("0.5"), None, "CN", 3)
k.add("Liang (Chinese)", F("0.05"), None, "CN", 4)
k.add("Kan (Japanese)", F("3.75"), None, "JP", 4)
k.add("Momme (Japanese)", F("0.00375"), None, "JP", 4)
k.add("Funt (Russian)", F("0.40951241"), None, "RU", 4)
k.add("Pood (Russian)", 40 * F("0.40951241"), None, "RU", 4)
k.add("Zolotnik (Russian)", F("0.40951241") / 96, None, "RU", 4)
k.add("Pound (metric, 500 g)", F("0.5"), None, "CONV", 4)

# ---- Area & Volume: two stars, area and volume ----
k = kind(ARE, "Area", "Square metre", "m^2", "SI", 1)
for name, value, u, lvl in [
        ("Square millimetre", F("1e-6"), "mm^2", 1), ("Square centimetre", F("1e-4"), "cm^2", 1),
        ("Square decimetre", F("0.01"), "dm^2", 4), ("Are", 100, "are", 3),
        ("Decare", 1000, "10 are", 4), ("Hectare", 10000, "hectare", 1),
        ("Square kilometre", 1000000, "km^2", 1)]:
    k.add(name, value, u, "SI", lvl)
k.add("Square inch", IN ** 2, "in^2", "Y59", 1)
k.add("Square foot", FT ** 2, "ft^2", "Y59", 1)
k.add("Square yard", YD ** 2, "yd^2", "Y59", 1)
k.add("Square mile", MI ** 2, "mi^2", "Y59", 1)
k.add("Acre", 4840 * YD ** 2, "acre", "Y59", 1)
k.add("Rood", 1210 * YD ** 2, "rood", "Y59", 3)
k.add("Square rod (perch)", F("30.25") * YD ** 2, "rod^2", "Y59", 4)
k.add("Square chain", 484 * YD ** 2, "chain^2", "Y59", 4)
k.add("Acre (US survey)", 43560 * USFT ** 2, "USacre", "USS", 4)
k.add("Square mile (US survey)", (5280 * USFT) ** 2, "surveymile^2", "USS", 4)
k.add("Township (US survey)", 36 * (5280 * USFT) ** 2, "36 surveymile^2", "USS", 4)
k.add("Barn", F("1e-28"), "barn", "SI", 4)
k.add("Circular mil", PI / 4 * (IN / 1000) ** 2, "circularmil", "SP811", 4)
k.add("Tsubo (Japanese)", F(400, 121), "400|121 m^2", "JP", 4)
k.add("Mu (Chinese)", F(10000, 15), "10000|15 m^2", "CN", 4)
k.add("Rai (Thai)", 1600, "1600 m^2", "TH", 4)
k.add("Football pitch (105 x 68 m)", 105 * 68, "105 m 68 m", "FIFA", 2)
k.add("Tennis court (doubles)", F("23.77") * F("10.97"), "23.77 m 10.97 m", "ITF", 3)
k.add("Earth surface (mean radius)", 4 * PI * F("6371008.8") ** 2, "4 pi (6371.0088 km)^2", "IUGG", 3)

k = kind(ARE, "Volume", "Cubic metre", "m^3", "SI", 1)
for name, value, u, lvl in [
        ("Cubic millimetre", F("1e-9"), "mm^3", 3), ("Cubic centimetre", F("1e-6"), "cm^3", 1),
        ("Cubic decimetre", F("1e-3"), "dm^3", 4), ("Cubic kilometre", F("1e9"), "km^3", 3),
        ("Microlitre", F("1e-9"), "microliter", 3), ("Millilitre", F("1e-6"), "milliliter", 1),
        ("Centilitre", F("1e-5"), "centiliter", 1), ("Decilitre", F("1e-4"), "deciliter", 2),
        ("Litre", LITRE, "liter", 1), ("Hectolitre", F("0.1"), "hectoliter", 3),
        ("Kilolitre", 1, "kiloliter", 4), ("Megalitre", 1000, "megaliter", 4),
        ("Gigalitre", 1000000, "gigaliter", 4), ("Stere", 1, "stere", 4)]:
    k.add(name, value, u, "SI", lvl)
k.add("Cubic inch", IN ** 3, "in^3", "Y59", 1)
k.add("Cubic foot", FT ** 3, "ft^3", "Y59", 1)
k.add("Cubic yard", YD ** 3, "yd^3", "Y59", 1)
k.add("Cubic mile", MI ** 3, "mi^3", "Y59", 3)
k.add("Acre-foot", 43560 * FT ** 3, "acre ft", "Y59", 3)
k.add("Board foot", 144 * IN ** 3, "boardfoot", "NIST44", 4)
k.add("Cord (firewood)", 128 * FT ** 3, "cord", "NIST44", 3)
k.add("Register ton", 100 * FT ** 3, "registerton", "SP811", 4)
for name, frac, u, lvl in [
        ("Gallon (imperial)", 1, "brgallon", 1), ("Quart (imperial)", F(1, 4), "brquart", 2),
        ("Pint (imperial)", F(1, 8), "brpint", 1), ("Gill (imperial)", F(1, 32), "brgill", 3),
        ("Fluid ounce (imperial)", F(1, 160), "brfluidounce", 2),
        ("Fluid drachm (imperial)", F(1, 1280), "brdram", 4),
        ("Minim (imperial)", F(1, 76800), "brminim", 4), ("Peck (imperial)", 2, "brpeck", 4),
        ("Bushel (imperial)", 8, "brbushel", 3)]:
    k.add(name, frac * GAL_UK, u, "UK85", lvl)
for name, frac, u, lvl in [
        ("Cup (imperial)", F(1, 16), "1|16 brgallon", 2), ("Firkin (imperial)", 9, "9 brgallon", 4),
        ("Kilderkin (imperial)", 18, "18 brgallon", 4), ("Barrel (imperial beer)", 36, "36 brgallon", 4),
        ("Hogshead (imperial beer)", 54, "54 brgallon", 4)]:
    k.add(name, frac * GAL_UK, u, "UKTRAD", lvl)
for name, frac, u, lvl in [
        ("Gallon (US)", 1, "usgallon", 1), ("Quart (US)", F(1, 4), "usquart", 1),
        ("Pint (US)", F(1, 8), "uspint", 1), ("Cup (US customary)", F(1, 16), "uscup", 2),
        ("Gill (US)", F(1, 32), "usgill", 4), ("Fluid ounce (US)", F(1, 128), "usfloz", 1),
        ("Tablespoon (US)", F(1, 256), "ustablespoon", 2), ("Teaspoon (US)", F(1, 768), "usteaspoon", 2),
        ("Fluid dram (US)", F(1, 1024), "fluiddram", 4), ("Minim (US)", F(1, 61440), "minim", 4),
        ("Barrel (oil)", 42, "bbl", 2), ("Barrel (US fluid)", F("31.5"), "31.5 usgallon", 4),
        ("Barrel (US beer)", 31, "31 usgallon", 4), ("Hogshead (US)", 63, "63 usgallon", 4)]:
    k.add(name, frac * GAL_US, u, "NIST44", lvl)
for name, frac, u, lvl in [
        ("Bushel (US)", 1, "bushel", 3), ("Peck (US)", F(1, 4), "peck", 4),
        ("Gallon (US dry)", F(1, 8), "drygallon", 4), ("Quart (US dry)", F(1, 32), "dryquart", 4),
        ("Pint (US dry)", F(1, 64), "drypint", 4)]:
    k.add(name, frac * BU_US, u, "NIST44", lvl)
k.add("Shot (1.5 US fluid ounces)", F(3, 256) * GAL_US, "1.5 usfloz", "CONV", 2)
k.add("Barrel (US dry)", 7056 * IN ** 3, "7056 in^3", "NIST44", 4)
k.add("Cup (US nutrition, 240 ml)", F("240e-6"), "240 ml", "FDA", 2)
k.add("Fluid ounce (US nutrition)", F("30e-6"), "30 ml", "FDA", 4)
k.add("Cup (metric)", F("250e-6"), "250 ml", "MET", 2)
k.add("Tablespoon (metric)", F("15e-6"), "15 ml", "MET", 2)
k.add("Dessertspoon", F("10e-6"), "10 ml", "MET", 2)
k.add("Teaspoon (metric)", F("5e-6"), "5 ml", "MET", 2)
k.add("Tablespoon (Australian)", F("20e-6"), "20 ml", "MET", 3)
k.add("Drop (metric, 0.05 ml)", F("5e-8"), "0.05 ml", "MET", 4)
k.add("Cup (Japanese, 200 ml)", F("200e-6"), "200 ml", "JP", 4)
k.add("Sho (Japanese)", F(2401, 1331) * LITRE, "2401|1331 l", "JP", 4)
k.add("Go (Japanese)", F(2401, 13310) * LITRE, "2401|13310 l", "JP", 4)
k.add("Wine bottle (75 cl)", F("750e-6"), "750 ml", "WINE", 2)
k.add("Magnum (1.5 l)", F("1.5e-3"), "1.5 l", "WINE", 3)
k.add("Olympic swimming pool", 2500, "50 m 25 m 2 m", "FINA", 2)
for name, km3, lvl in [
        ("Lake Superior", "12100", 3), ("Arctic Ocean", "18750000", 3),
        ("Southern Ocean", "71800000", 3), ("Indian Ocean", "264000000", 3),
        ("Atlantic Ocean", "310410900", 3), ("Pacific Ocean", "669880000", 3),
        ("World ocean", "1334840900", 3)]:
    k.add(name, F(km3) * 10 ** 9, None, "NOAA" if "Lake" not in name else "GLERL", lvl)
for name, value, lvl in [
        ("Moon", "2.1958e19", 3), ("Mars", "1.6318e20", 4), ("Earth", "1.08321e21", 3),
        ("Jupiter", "1.43128e24", 4), ("Sun", "1.412e27", 3)]:
    k.add(name + " (volume)", F(value), None, "NASA", lvl)

# ---- Speed ----
k = kind(SPE, "Speed", "Metre per second", "m/s", "SI", 1)
k.add("Centimetre per second", F("0.01"), "cm/s", "SI", 4)
k.add("Millimetre per second", F("0.001"), "mm/s", "SI", 4)
k.add("Metre per hour", F(1, 3600), "m/hr", "SI", 4)
k.add("Kilometre per minute", F(1000, 60), "km/min", "SI", 4)
k.add("Yard per second", YD, "yd/s", "Y59", 4)
k.add("Inch per minute", IN / 60, "in/min", "Y59", 4)
k.add("Metre per minute", F(1, 60), "m/min", "SI", 4)
k.add("Kilometre per hour", F(1000, 3600), "km/hr", "SI", 1)
k.add("Kilometre per second", 1000, "km/s", "SI", 3)
k.add("Foot per second", FT, "ft/s", "Y59", 2)
k.add("Foot per minute", FT / 60, "ft/min", "Y59", 4)
k.add("Inch per second", IN, "in/s", "Y59", 4)
k.add("Mile per hour", MI / 3600, "mph", "Y59", 1)
k.add("Mile per minute", MI / 60, "mi/min", "Y59", 4)
k.add("Mile per second", MI, "mi/s", "Y59", 3)
k.add("Knot", F(1852, 3600), "knot", "SI", 1)
k.add("Knot (Admiralty)", 6080 * FT / 3600, "6080 ft/hr", "ADM", 4)
k.add("Furlong per fortnight", 220 * YD / (14 * DAY), "furlong/fortnight", "Y59", 4)
k.add("Mach (ISA sea level)", F("340.294"), "340.294 m/s", "ISA", 2)
k.add("Speed of light", C, "c", "SI", 2)
k.add("Light year per year", C, "lightyear/julianyear", "IAUJ", 4)
k.add("Astronomical unit per day", F(AU, DAY), "au/day", "IAU12", 4)
k.add("Earth escape velocity", 11186, "11.186 km/s", "NASA", 3)
k.add("Earth orbital speed (mean)", 29780, "29.78 km/s", "NASA", 3)
k.add("Walking (5 km/h)", F(5000, 3600), "5 km/hr", "PACE", 2)
k.add("Brisk walking (6.5 km/h)", F(6500, 3600), "6.5 km/hr", "PACE", 3)
k.add("Jogging (8 km/h)", F(8000, 3600), "8 km/hr", "PACE", 2)
k.add("Running (12 km/h)", F(12000, 3600), "12 km/hr", "PACE", 2)
k.add("Cycling (20 km/h)", F(20000, 3600), "20 km/hr", "PACE", 2)
k.add("Four-minute mile pace", MI / 240, "mile/(4 min)", "PACE", 3)
k.add("Two-hour marathon pace", F(42195, 7200), "42195 m/(2 hr)", "PACE", 3)
k.add("Ten-second 100 metres pace", 10, "100 m/(10 s)", "PACE", 3)
k.add("100 m in 9.58 s (2009 record)", F(100, F("9.58")), "100 m/(9.58 s)", "PACE", 3)

# ---- Miscellaneous ----
k = kind(MIS, "Counts", "Unit (one item)", "1", "CONV", 1)
for name, n, lvl in [
        ("Pair", 2, 1), ("Half dozen", 6, 1), ("Dozen", 12, 1), ("Baker's dozen", 13, 2),
        ("Score", 20, 2), ("Quire (25 sheets)", 25, 3), ("Hundred", 100, 1),
        ("Small gross", 120, 4), ("Gross", 144, 2), ("Ream (500 sheets)", 500, 3),
        ("Thousand", 1000, 1), ("Great gross", 1728, 4), ("Myriad", 10000, 4),
        ("Lakh", 100000, 3), ("Million", 10 ** 6, 1), ("Crore", 10 ** 7, 3),
        ("Billion (10^9)", 10 ** 9, 1), ("Trillion (10^12)", 10 ** 12, 2)]:
    k.add(name, n, str(n), "CONV", lvl)
k.add("Mole", NA, "N_A mol", "SI", 3)

k = kind(MIS, "Ratios", "Fraction (ratio to 1)", "1", "CONV", 1)
for name, value, lvl in [
        ("Percent", F("0.01"), 1), ("Per mille", F("0.001"), 2), ("Basis point", F("1e-4"), 3),
        ("Parts per million", F("1e-6"), 3), ("Parts per billion", F("1e-9"), 3),
        ("Parts per trillion", F("1e-12"), 4)]:
    k.add(name, value, format(float(value), "g"), "CONV", lvl)

k = kind(MIS, "Fuel economy (distance per volume)", "Kilometres per litre", "km/l", "SI", 2)
k.add("Miles per gallon (imperial)", MI / 1000 / (GAL_UK * 1000), "mile/brgallon", "UK85", 2)
k.add("Miles per gallon (US)", MI / 1000 / (GAL_US * 1000), "mile/usgallon", "NIST44", 2)
k.add("Miles per litre", MI / 1000, "mile/l", "Y59", 4)

k = kind(MIS, "Fuel consumption (volume per distance)", "Litres per 100 km", "l/(100 km)", "SI", 2)
k.add("Gallons (imp) per 100 miles", GAL_UK * 1000 / (MI / 1000), "brgallon/(100 mile)", "UK85", 3)
k.add("Gallons (US) per 100 miles", GAL_US * 1000 / (MI / 1000), "usgallon/(100 mile)", "NIST44", 2)
k.add("Litres per 100 miles", 1 / (MI / 1000), "l/(100 mile)", "Y59", 4)

k = kind(MIS, "Flow rate", "Cubic metre per second", "m^3/s", "SI", 3)
for name, value, u, src, lvl in [
        ("Litre per second", LITRE, "l/s", "SI", 3), ("Litre per minute", LITRE / 60, "l/min", "SI", 3),
        ("Litre per hour", LITRE / 3600, "l/hr", "SI", 4), ("Cubic metre per hour", F(1, 3600), "m^3/hr", "SI", 3),
        ("Cubic foot per second", FT ** 3, "ft^3/s", "Y59", 3), ("Cubic foot per minute", FT ** 3 / 60, "ft^3/min", "Y59", 4),
        ("Gallon (US) per minute", GAL_US / 60, "usgallon/min", "NIST44", 3),
        ("Gallon (imperial) per minute", GAL_UK / 60, "brgallon/min", "UK85", 4),
        ("Barrel (oil) per day", 42 * GAL_US / DAY, "bbl/day", "API", 4)]:
    k.add(name, value, u, src, lvl)

k = kind(MIS, "Density", "Kilogram per cubic metre", "kg/m^3", "SI", 3)
for name, value, u, src, lvl in [
        ("Gram per cubic centimetre", 1000, "g/cm^3", "SI", 3), ("Gram per litre", 1, "g/l", "SI", 4),
        ("Kilogram per litre", 1000, "kg/l", "SI", 3), ("Pound per cubic foot", LB / FT ** 3, "lb/ft^3", "Y59", 3),
        ("Pound per cubic inch", LB / IN ** 3, "lb/in^3", "Y59", 4),
        ("Pound per gallon (US)", LB / GAL_US, "lb/usgallon", "NIST44", 4),
        ("Pound per gallon (imperial)", LB / GAL_UK, "lb/brgallon", "UK85", 4)]:
    k.add(name, value, u, src, lvl)

k = kind(MIS, "Acceleration", "Metre per second squared", "m/s^2", "SI", 3)
k.add("Standard gravity (g)", G_N, "gravity", "SI", 3)
k.add("Gal (galileo)", F("0.01"), "galileo", "SP811", 4)
k.add("Foot per second squared", FT, "ft/s^2", "Y59", 4)

k = kind(MIS, "Linear density of yarn", "Tex", "tex", "SP811", 4)
k.add("Decitex", F("0.1"), "decitex", "SP811", 4)
k.add("Denier", F(1, 9), "denier", "SP811", 4)
k.add("Kilotex", 1000, "kilotex", "SP811", 4)

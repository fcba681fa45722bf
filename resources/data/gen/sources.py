# SPDX-License-Identifier: GPL-3.0-or-later
"""The sources named by the definitions (key -> text for SOURCES.md)."""

SOURCES = {
    "SI": "BIPM, The International System of Units (SI Brochure), 9th edition 2019: SI units and prefixes, "
          "the units accepted for use with the SI (minute, hour, day, degree, hectare, litre = 1 dm3 (CGPM "
          "1964), tonne, electronvolt, exact since the 2019 redefinition: e = 1.602176634e-19 C), Avogadro "
          "constant 6.02214076e23/mol, speed of light 299792458 m/s, K = degC + 273.15; the standard "
          "acceleration of gravity 9.80665 m/s2 (3rd CGPM, 1901) and the metric carat of 200 mg (4th CGPM, "
          "1907). The bar (100 kPa), angstrom (1e-10 m), barn (1e-28 m2), nautical mile (1852 m) and knot "
          "(1852 m per hour), which the 9th edition no longer lists, as given in its 8th edition (2006), "
          "Table 8; the are (100 m2) as given in NIST SP 811.",
    "Y59": "International yard and pound agreement of 1959: yard = 0.9144 m, pound = 0.45359237 kg; "
           "inch, foot, mile, grain (1/7000 lb), troy and avoirdupois units follow from these by their "
           "traditional ratios (NIST Handbook 44, Appendix C).",
    "USS": "US survey foot = 1200/3937 m (Mendenhall Order 1893; kept for historical survey data after "
           "NIST and NOAA retired it at the end of 2022).",
    "UK85": "UK Weights and Measures Act 1985, Schedule 1: imperial gallon = 4.54609 litres; quart, pint, "
            "gill, fluid ounce, drachm, minim, peck and bushel by their traditional ratios.",
    "NIST44": "NIST Handbook 44, Appendix C (General Tables of Units of Measurement): US gallon = 231 in3, "
              "US bushel = 2150.42 in3, US liquid and dry measures, apothecaries' weights, board foot, cord.",
    "SP811": "NIST Special Publication 811 (2008 edition), Appendix B.8/B.9: factors for pressure, energy, "
             "power, force, angle, viscosity, illuminance and radiation units, given there as exact or to "
             "the digits shown.",
    "CODATA": "CODATA 2018 recommended values of the fundamental physical constants (NIST), to the digits "
              "given there.",
    "IAU12": "IAU 2012 Resolution B2: astronomical unit = 149597870700 m exactly.",
    "IAUJ": "IAU: light year = c x Julian year (365.25 days of 86400 s); light second, minute, hour and day "
            "likewise.",
    "IAUPC": "IAU 2015 Resolution B2: parsec = 648000/pi astronomical units.",
    "IAU15": "IAU 2015 Resolution B3 nominal solar and planetary values (radii, solar luminosity, GM of Sun, "
             "Earth and Jupiter); masses are nominal GM divided by the CODATA 2018 constant of gravitation "
             "6.67430e-11 m3/(kg s2).",
    "NASA": "NASA Goddard Space Flight Center planetary fact sheets (volumes of Sun, Moon and planets, Moon "
            "mass, Earth escape velocity), rounded as given there; measured values, not definitions.",
    "NOAA": "Eakins and Sharman (2010), Volumes of the World's Oceans from ETOPO1, NOAA National Geophysical "
            "Data Center; estimates in cubic kilometres as published, the world ocean being their sum.",
    "GLERL": "NOAA Great Lakes Environmental Research Laboratory: Lake Superior 12100 km3 (estimate).",
    "IUGG": "IUGG mean Earth radius R1 = 6371008.8 m (Moritz, Geodetic Reference System 1980); the surface "
            "is that of a sphere of this radius.",
    "EUR": "Irrevocable conversion rates to the euro: Council Regulation (EC) 2866/98 and the later "
           "Regulations for Greece (1478/2000), Slovenia (1086/2006), Cyprus and Malta (1134/2007, "
           "1135/2007), Slovakia (694/2008), Estonia (671/2010), Latvia (870/2013), Lithuania (851/2014) "
           "and Croatia (2022/1208); the ECU was replaced one for one (Regulation 1103/97). The francs "
           "and lire of Monaco, San Marino and the Vatican were at par with the French franc and the "
           "Italian lira.",
    "CFA": "Fixed parities of the franc zone guaranteed by the French Treasury: CFA francs 655.957 and "
           "Comorian franc 491.96775 per euro.",
    "CFP": "CFP franc: 1000 CFP francs = 8.38 euro (French government decision of 1998, fixed since 1999).",
    "CVE": "Cape Verdean escudo: 110.265 per euro (exchange-rate agreement Cape Verde-Portugal, 1998).",
    "BGN": "Bulgarian lev: 1.95583 per euro, the currency-board rate (Law on the Bulgarian National Bank), "
           "made the irrevocable conversion rate when Bulgaria adopted the euro on 1 January 2026.",
    "BAM": "Bosnia and Herzegovina convertible mark: 1.95583 per euro (Law on the Central Bank, 1997).",
    "STN": "Sao Tome and Principe dobra: 24.5 (new) dobras per euro (agreement with Portugal, 2009; "
           "redenominated 2018).",
    "GBP": "Decimal sterling: pound = 100 (new) pence, Decimal Currency Act 1969.",
    "LSD": "Pre-decimal sterling: pound = 20 shillings = 240 pence, penny = 4 farthings; guinea = 21 "
           "shillings, crown = 5 shillings, half crown = 2s 6d, florin = 2 shillings, groat = 4 pence, "
           "mark = 13s 4d, noble = 6s 8d, sovereign = 1 pound.",
    "USD": "US Coinage Act of 1792: dollar = 100 cents = 1000 mills; dime, nickel, quarter, half dollar "
           "and the eagles by their face values.",
    "API": "Petroleum barrel = 42 US gallons (American Petroleum Institute; NIST Handbook 44).",
    "THERM": "Therm: US therm = 105480400 J (NIST SP 811); EC therm = 105506000 J (EU Directive "
             "80/181/EEC).",
    "BOE": "Barrel of oil equivalent = 5.8 million BTU (IT), the US convention (Society of Petroleum "
           "Engineers, USGS).",
    "IEA": "IEA/OECD conventions: tonne of oil equivalent = 10 million kilocalories (IT) = 41.868 GJ; "
           "tonne of coal equivalent = 7 million kilocalories (IT) = 29.3076 GJ.",
    "FOOD": "Food energy: the food Calorie is the thermochemical kilocalorie, 1 kcal = 4.184 kJ (FAO, Food "
            "energy - methods of analysis and conversion factors, Food and Nutrition Paper 77, 2003).",
    "TOLA": "Tola = 180 grains = 11.6638038 g (Indian Standards of Weights and Measures); seer = 80 tolas, "
            "maund = 40 seers.",
    "HK": "Hong Kong Weights and Measures Ordinance (Cap. 68): catty = 0.60478982 kg, tael = 1/16 catty, "
          "picul = 100 catties.",
    "LBMA": "London Good Delivery gold bar: 400 troy ounces nominal (London Bullion Market Association).",
    "USDA": "US Department of Agriculture standard bushel weights (wheat and soybeans 60 lb, maize 56 lb, "
            "barley 48 lb, oats 32 lb) and the statistical cotton bale of 480 lb.",
    "ICO": "International Coffee Organization statistical bag of 60 kg.",
    "FLASK": "Mercury flask of 76 lb (trade convention, US Geological Survey).",
    "CONV": "A stated convention: the value is the one written in the unit's name or definition, not a "
            "measurement.",
    "ADM": "British Admiralty units: Admiralty nautical mile = 6080 ft, cable = 608 ft, shackle = 15 "
           "fathoms, Admiralty knot = 6080 ft per hour.",
    "USN": "US Navy cable = 120 fathoms = 720 ft.",
    "TYPO": "Typographic points: DTP (PostScript) point = 1/72 inch; TeX point = 1/72.27 inch (Knuth, The "
            "TeXbook); ATA point = 0.013837 inch (American Type Founders Association, 1886); Didot point "
            "= 0.376065 mm and cicero = 12 Didot points (DIN 16507); twip = 1/20 DTP point; line = 1/12 "
            "inch.",
    "CSS": "CSS reference pixel = 1/96 inch (W3C CSS Values and Units Module Level 3).",
    "RU": "Russian units of 1835: sazhen = 7 English feet, arshin = 28 inches, verst = 500 sazhens; funt = "
          "409.51241 g as fixed by the Regulation on Weights and Measures of 1899, pood = 40 funts "
          "(16.3804964 kg), zolotnik = 1/96 funt.",
    "CN": "Chinese market units (1959/1984): li = 500 m, chi = 1/3 m, cun = 1/10 chi, jin = 500 g, liang = "
          "50 g, mu = 10000/15 m2.",
    "JP": "Japanese Weights and Measures Act 1891: shaku = 10/33 m, sun = 1/10 shaku, ken = 6 shaku, ri = "
          "12960 shaku, tsubo = 400/121 m2, sho = 2401/1331 litre, go = 1/10 sho, kan = 3.75 kg, momme = "
          "3.75 g; the modern Japanese cup of 200 ml.",
    "TH": "Thai rai = 1600 m2 (Thai weights and measures law).",
    "WA": "World Athletics: marathon = 42195 m.",
    "FIFA": "FIFA recommended pitch 105 m x 68 m.",
    "ITF": "ITF Rules of Tennis: doubles court 23.77 m x 10.97 m.",
    "FINA": "World Aquatics (FINA) Olympic pool 50 m x 25 m at the minimum depth of 2 m.",
    "FDA": "US nutrition labelling: cup = 240 ml, fluid ounce = 30 ml (21 CFR 101.9(b)(5)(viii)).",
    "MET": "Metric cooking measures: cup 250 ml, tablespoon 15 ml, dessertspoon 10 ml, teaspoon 5 ml, "
           "Australian tablespoon 20 ml, drop 0.05 ml (20 drops per millilitre, the medical convention).",
    "WINE": "Wine bottle of 75 cl (EU Directive 2007/45/EC nominal quantities); magnum 1.5 l.",
    "CAL": "Calendar definitions: day = 86400 s, week 7 days, Julian year 365.25 days, Gregorian year "
           "365.2425 days (mean of the 400-year cycle), tabular Islamic year 10631/30 days (30-year "
           "cycle), Hebrew month 29 days 12 hours 793 parts (1 hour = 1080 parts) and year = 235/19 "
           "months (Metonic cycle), French decimal time (1793) and the Chinese ke of 1/100 day.",
    "ASTRO": "Mean astronomical periods at epoch J2000.0, rounded as commonly tabulated (Explanatory "
             "Supplement to the Astronomical Almanac; sidereal day 86164.09054 s from the JPL "
             "astrodynamic parameters); they change slowly and are not definitions.",
    "TEMP": "Temperature scales: degF = 1.8 degC + 32 and degR = 1.8 (degC + 273.15) (NIST SP 811); Reaumur = 0.8 degC; "
            "Romer = degC x 21/40 + 7.5; Delisle = (100 - degC) x 1.5; Newton = degC x 33/100.",
    "GAS": "UK cooker gas mark, marks 1 to 9: degF = 250 + 25 x mark (a convention; fractional marks "
           "below 1 do not follow it).",
    "ISA": "ICAO Standard Atmosphere (Doc 7488): speed of sound at sea level 340.294 m/s, the convention "
           "used here for Mach 1.",
    "PACE": "Stated conventions for walking, running and cycling speeds; record paces are named by their "
            "defining distance and time (mile in 4 minutes, marathon in 2 hours, 100 m in 10 s, the 100 m "
            "world record of 9.58 s set in Berlin in 2009).",
    "IEC": "IEC 80000-13: byte = 8 bits, decimal prefixes (kilo = 1000) and binary prefixes (kibi = 1024).",
    "NATO": "NATO mil = 1/6400 turn (NATO convention for artillery and optics).",
    "TZ": "IANA time zone database (2024), standard (winter) time offsets from GMT in minutes; summer "
          "time is not applied.",
    "MTS": "French metre-tonne-second system (1919): sthene = 1000 N, pieze = 1000 Pa.",
    "OLD": "Obsolete units by their historical definitions: rutherford = 10^6 Bq; hyl (metric slug) = "
           "1 kgf s2/m = 9.80665 kg.",
    "ANGLE": "Angle units by their definitions: turn = 360 degrees, gradian (gon) = 1/400 turn, right "
             "angle = 90 degrees, sextant, octant and zodiac sign = 60, 45 and 30 degrees, compass "
             "point = 1/32 turn, hour angle = 15 degrees.",
    "UKTRAD": "Traditional British measures based on the imperial gallon: cup = 1/2 imperial pint; "
              "brewery casks firkin 9, kilderkin 18, barrel 36 and hogshead 54 gallons.",
    "CLOCK": "The clock record: <Current Time> to GMT carries the user's time difference, set in "
             "Preferences; shipped as 0.",
}

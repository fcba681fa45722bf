# SPDX-License-Identifier: GPL-3.0-or-later
"""Exact defining values the definitions build on (SI units: m, kg, s, J, Pa, L)."""
from fractions import Fraction as F
from model import PI

IN = F("0.0254")               # international inch, 1959
FT = 12 * IN
YD = 3 * FT
MI = 1760 * YD
USFT = F(1200, 3937)           # US survey foot
LB = F("0.45359237")           # international avoirdupois pound, 1959
GRAIN = LB / 7000
OZ = LB / 16
TROY_OZ = 480 * GRAIN
LITRE = F(1, 1000)             # cubic metres, 1964
GAL_UK = F("4.54609") * LITRE  # Weights and Measures Act 1985
GAL_US = 231 * IN ** 3         # 231 cubic inches
BU_US = F("2150.42") * IN ** 3
G_N = F("9.80665")             # standard acceleration of gravity
LBF = LB * G_N
MINUTE, HOUR, DAY = 60, 3600, 86400
JYEAR = F("365.25") * DAY
GYEAR = F("365.2425") * DAY
C = 299792458
AU = 149597870700
CAL_TH = F("4.184")
CAL_IT = F("4.1868")
BTU_IT = CAL_IT * 1000 * LB * F(5, 9)
BTU_TH = CAL_TH * 1000 * LB * F(5, 9)
ATM = 101325
MMHG = F("13.5951") * G_N      # conventional millimetre of mercury
EV = F("1.602176634e-19")
NA = F("6.02214076e23")
G_CODATA = F("6.67430e-11")    # CODATA 2018
DEG = PI / 180

# SPDX-License-Identifier: GPL-3.0-or-later
"""Other names of the units of the default data: symbols, abbreviations and
other spellings as people write them.

Each block below lists, for one category, "Unit name: alias; alias; ...".
generate.py adds to these, for every unit: the other spelling of metre and
litre, the plural of a plain name ("Mile" -> "miles", "Mile per hour" ->
"miles per hour"), "^2"/"^3" forms of aliases written with the superscripts
"2" and "3", and for currencies their ISO 4217 code (currency_codes.py).

Matching ignores case, accents, spaces, dots, hyphens and apostrophes; an
exact match in letter case ranks above one in other case, so "MB" (megabyte)
and "Mb" (megabit) name one unit each while "mb" names both.  An alias that
would name two different units is left out for both ("gallon": US or
imperial; "$": which dollar; "F": Fahrenheit or farad; "cwt": long or short;
"ton"; "fl oz"; "pt": pint or point; "d": day or old penny; "mil": thou or
angle mil; "kt": knot, kilotonne or kiloton; prime marks: foot or
arcminute), or kept only for the unit people mean by it ("nm" nanometre and
"NM" nautical mile, "hp" mechanical horsepower, "Btu" the IT one, "£"
sterling, "¥" the Japanese yen and "CN¥" the yuan).  generate.py refuses a
table in which one alias, in its letter case, names two units of a category,
or two units of different categories that are not the same quantity.
"""
from model import CUR, DIS, TIM, WOR, SCI, WEI, ARE, SPE, MIS

BLOCKS = {}

BLOCKS[CUR] = """
Euro: €; euros
Euro cent: euro cents; eurocent; eurocents; cent (euro)
ECU: European Currency Unit; XEU
Austrian schilling: öS; schilling; schillings
Belgian franc: BFr
Croatian kuna: kuna; kune
Cypriot pound: C£; CY£
Dutch guilder: Hfl; guilder; guilders; gulden
Estonian kroon: kroon; krooni
Finnish markka: markka; markkaa; mk
French franc: FF
German mark: DM; Deutsche Mark; Deutschmark; D-Mark
Greek drachma: drachma; drachmas; drachmae
Irish pound: IR£; punt
Italian lira: Lit; Italian lire
Latvian lats: Ls; lati
Lithuanian litas: Lt; litai
Luxembourg franc: LFr
Maltese lira: Lm; Maltese liri
Portuguese escudo: Portuguese escudos
Slovak koruna: Sk
Slovenian tolar: tolar; tolars
Spanish peseta: Pta; Pts; peseta; pesetas
Monegasque franc: MCF
Sammarinese lira: SML
Vatican lira: VAL
CFA franc (West Africa): West African CFA franc
CFA franc (Central Africa): Central African CFA franc
Comorian franc: CF
CFP franc: F CFP; Pacific franc
Cape Verdean escudo: Cape Verdean escudos
Bulgarian lev: лв; leva
Bosnian convertible mark: convertible mark; convertible marks
Sao Tome and Principe dobra: Db; dobra; dobras
Pound sterling: £; GB£; sterling; pounds sterling; British pound; British pounds; UK pound; quid
Penny (decimal): p; new penny; new pence
Halfpenny (decimal): new halfpenny
Penny (pre-decimal): old penny; old pence
Halfpenny (pre-decimal): ha'penny; old halfpenny
Farthing: farthings
Threepence: thruppence; threepenny bit; 3d
Sixpence: tanner; 6d
Groat (fourpence): groat; groats; 4d
Shilling: bob
Florin (two shillings): florin; florins; two bob
Half crown: half a crown; 2/6
Double florin: double florins
Noble (6s 8d): noble; nobles
US dollar: US$; U$S; American dollar; American dollars
Cent (US): US cent; US cents
Mill (US): mill; mills; ₥
Nickel (5 cents): nickel; nickels
Dime (10 cents): dime; dimes
Quarter (25 cents): quarter dollar
Half eagle (5 dollars): half eagle
Eagle (10 dollars): eagle; eagles
Double eagle (20 dollars): double eagle
Gram: g; gramme; grammes; grams
Troy ounce: ozt; oz t; troy oz
Kilogram: kg; kgs; kilo; kilos; kilogramme
Tonne: t; metric ton; metric tons; metric tonne
Troy pound: lb t
Pennyweight: dwt
Grain: gr
Ounce (avoirdupois): oz av; avoirdupois ounce
Pound (avoirdupois): lb; lbs; avoirdupois pound
Short ton: US ton; net ton
Long ton: imperial ton; UK ton; gross ton
Carat (metric): ct; carat; carats; metric carat
Tael (Hong Kong): tael; taels
Gold bar (400 troy ounces): gold bar; good delivery bar
Bale of cotton (480 lb): bale of cotton
Bag of coffee (60 kg): bag of coffee
Flask of mercury (76 lb): flask of mercury
Litre: l; L; ℓ
Barrel (oil): bbl; oil barrel; barrel of oil
Gallon (US): US gal; gal (US); US gallon; US gallons
Gallon (imperial): imp gal; gal (imp); imperial gallon; imperial gallons; UK gallon; UK gallons
Cubic metre: m³; cu m; cbm
Cubic foot: ft³; cu ft
Bushel (US): bu (US); US bushel
Bushel (imperial): imperial bushel
Hectolitre: hl; hL
Barrel (US beer): US beer barrel
Thousand barrels (oil): Mbbl; kbbl
Megajoule: MJ
Kilowatt hour: kWh; kW h; kW·h; kilowatt-hours
Megawatt hour: MWh
Gigajoule: GJ
Therm (US): US therm
Therm (EC): EC therm
Million BTU (IT): MMBtu
Barrel of oil equivalent: BOE
Tonne of oil equivalent: toe
Tonne of coal equivalent: tce
"""

# Currencies that the data gains when their first published rate arrives.
BLOCKS[CUR] += """
Japanese yen: ¥; JP¥; yen; 円
Czech koruna: Kč
Danish krone: Danish kroner
Hungarian forint: forint; forints
Polish zloty: zł; zloty; zlotys; złoty; złotych
Romanian leu: leu; lei
Swedish krona: Swedish kronor
Swiss franc: SFr; Swiss francs
Icelandic krona: Icelandic kronur
Norwegian krone: Norwegian kroner
Turkish lira: ₺; TL; Turkish liras
Russian rouble: ₽; rouble; roubles; ruble; rubles; Russian ruble
Australian dollar: A$; AU$; Aussie dollar
Brazilian real: R$; reais
Canadian dollar: C$; CA$; Can$
Chinese yuan: CN¥; RMB; yuan; renminbi; 元
Hong Kong dollar: HK$
Indonesian rupiah: Rp; rupiah
Israeli shekel: ₪; NIS; new shekel; shekel; shekels
Indian rupee: ₹; rupee; rupees
South Korean won: ₩; won
Mexican peso: Mex$; MX$
Malaysian ringgit: RM; ringgit
New Zealand dollar: NZ$
Philippine peso: ₱
Singapore dollar: S$
Thai baht: ฿; baht
South African rand: rand
"""

BLOCKS[DIS] = """
Metre: m
Femtometre: fm; fermi
Picometre: pm
Nanometre: nm
Micrometre: µm; um; micron; microns
Millimetre: mm
Centimetre: cm
Decimetre: dm
Decametre: dam
Hectometre: hm
Kilometre: km; kms
Megametre: Mm
Gigametre: Gm
Angstrom: angstroms
Scandinavian mile: Swedish mile; Norwegian mile
Thou (mil): thou
Inch: in; "
Foot: ft
Yard: yd; yds
Mile: mi; statute mile; statute miles; international mile
Hand: hands
Span (9 inches): span
Nail (cloth, 1/16 yard): nail
Ell (English, 45 inches): ell
Cubit (18 inches): cubit; cubits
Link: links
Rod (pole, perch): rod; rods; pole; poles
Chain: ch
Furlong: fur
Fathom: ftm
US survey inch: survey inch
US survey foot: survey foot; survey feet; ftUS
US survey yard: survey yard
US survey link: survey link
US survey rod: survey rod
US survey chain: survey chain; Gunter's chain
US survey furlong: survey furlong
US survey mile: survey mile; survey miles
Nautical mile: NM; nmi; nautical miles
Nautical league: nautical leagues
Nautical mile (Admiralty): Admiralty mile; UK nautical mile
Shackle (15 fathoms): shackle
Point (DTP, 1/72 inch): PostScript point; DTP point; desktop publishing point
Pica (DTP, 1/6 inch): PostScript pica; DTP pica
Point (TeX, 1/72.27 inch): TeX point; printer's point
Pica (TeX): TeX pica
Point (ATA, 0.013837 inch): ATA point
Didot point: didot
Cicero: ciceros
Twip: twips
Pixel (CSS, 1/96 inch): px; CSS pixel; pixel; pixels
Astronomical unit: au; astronomical units
Light second: light-seconds
Light minute: light-minutes
Light hour: light-hours
Light day: light-days
Light year: ly; light-years
Parsec: pc
Kiloparsec: kpc
Megaparsec: Mpc
Gigaparsec: Gpc
Earth radius (nominal): R⊕; Earth radius
Jupiter radius (nominal): RJ; Jupiter radius
Solar radius (nominal): R☉; solar radius
Lunar distance (mean): LD; lunar distance
Bohr radius: a₀
Verst (Russian): verst; versts; versta
Sazhen (Russian): sazhen
Arshin (Russian): arshin
Li (Chinese): li; 里
Chi (Chinese): chi; 尺
Cun (Chinese): cun; 寸
Shaku (Japanese): shaku
Ken (Japanese): ken
Ri (Japanese): ri
Smoot: smoots
Football field (100 yards): football field; football fields
"""

BLOCKS[TIM] = """
Second: s; sec; secs
Picosecond: ps
Nanosecond: ns
Microsecond: µs; μs
Millisecond: ms; msec
Minute: min; mins
Hour: h; hr; hrs
Week: wk; wks
Year (common, 365 days): common year; common years
Year (leap, 366 days): leap year; leap years
Year (Julian): Julian year; Julian years
Year (Gregorian, mean): Gregorian year; Gregorian years
Olympiad (4 Julian years): olympiad; olympiads
Lustrum (5 Julian years): lustrum; lustra
Lunar month (synodic): synodic month; lunar month; lunation
Islamic year (tabular mean): Islamic year; Hijri year
Hebrew year (mean): Hebrew year; Jewish year
Hebrew month (molad): Hebrew month
Decimal hour (French): decimal hour
Decimal minute (French): decimal minute
Decimal second (French): decimal second
Planck time: tP
"""

BLOCKS[WOR] = """
<Current Time>: now; current time; local time
GMT: Greenwich Mean Time; Zulu
UTC: Coordinated Universal Time
Western European Time (WET): WET
Central European Time (CET): CET
Eastern European Time (EET): EET
Atlantic Standard Time (AST): AST
Eastern Standard Time (EST): EST
Central Standard Time (CST): CST
Mountain Standard Time (MST): MST
Pacific Standard Time (PST): PST
Kyiv: Kiev
Kuwait City: Kuwait
Mumbai: Bombay
Kolkata: Calcutta
Beijing: Peking
Yangon: Rangoon
Tehran: Teheran
New York: NYC; New York City
Washington DC: Washington
Los Angeles: LA
San Francisco: SF
Mexico City: CDMX; Ciudad de Mexico
Panama City: Panama
Guatemala City: Guatemala
St. John's (Newfoundland): Saint John's; Newfoundland
San Juan (Puerto Rico): San Juan; Puerto Rico
Kingston (Jamaica): Kingston; Jamaica
San Jose (Costa Rica): San Jose; Costa Rica
Papeete (Tahiti): Papeete; Tahiti
Honolulu: Hawaii
Anchorage: Alaska
Petropavlovsk-Kamchatsky: Kamchatka
"""

BLOCKS[SCI] = """
Kelvin: K
Celsius: °C; degC; deg C; degree Celsius; degrees Celsius; centigrade
Rankine: °R; degR; degree Rankine; degrees Rankine
Fahrenheit: °F; degF; deg F; degree Fahrenheit; degrees Fahrenheit
Reaumur: °Ré; °Re; degree Reaumur; degrees Reaumur
Romer: °Rø; degree Romer; degrees Romer
Delisle: °De; degree Delisle; degrees Delisle
Degree Newton: °N; degrees Newton
Gas mark: GM
Millikelvin: mK
Pascal: Pa
Hectopascal: hPa
Kilopascal: kPa
Megapascal: MPa
Gigapascal: GPa
Millibar: mbar
Atmosphere (standard): atm; atmosphere; atmospheres
Atmosphere (technical): at
Millimetre of mercury: mmHg
Centimetre of mercury: cmHg
Inch of mercury: inHg
Millimetre of water: mmH₂O
Centimetre of water: cmH₂O
Inch of water: inH₂O
Foot of water: ftH₂O
Pound per square inch: psi; lbf/in²; lb/in²
Pound per square foot: psf; lbf/ft²
Kip per square inch: ksi
Kilogram-force per square cm: kgf/cm²; kg/cm²
Dyne per square centimetre: dyn/cm²
Pieze: pz
Joule: J
Millijoule: mJ
Kilojoule: kJ
Megajoule: MJ
Gigajoule: GJ
Terajoule: TJ
Calorie (th): cal (th); thermochemical calorie
Calorie (IT): cal (IT); IT calorie
Calorie (15 degC): cal15; 15 °C calorie
Kilocalorie (th): kcal (th)
Kilocalorie (IT): kcal (IT)
Food Calorie (kcal): kcal; kilocalorie; kilocalories; food calories
Watt hour: Wh; W·h; watt-hours
Kilowatt hour: kWh; kW h; kW·h; kilowatt-hours
Megawatt hour: MWh
Gigawatt hour: GWh
Terawatt hour: TWh
Electronvolt: eV; electron volt; electron volts
Kiloelectronvolt: keV
Megaelectronvolt: MeV
Gigaelectronvolt: GeV
Teraelectronvolt: TeV
Hartree: Eh
Rydberg: Ry
Btu (IT): Btu; BTU; British thermal unit; British thermal units
BTU (thermochemical): Btu (th)
Therm (US): US therm
Therm (EC): EC therm
Quad: quads
Foot-pound force: ft·lbf; ft lbf; foot-pound
Inch-pound force: in·lbf; in lbf
Foot-poundal: ft·pdl
Horsepower hour: hp·h; hph
Litre-atmosphere: L·atm; l atm
Tonne of TNT: t TNT; ton of TNT
Kiloton of TNT: kilotons of TNT
Megaton of TNT: megatons of TNT
Watt: W
Milliwatt: mW
Kilowatt: kW
Megawatt: MW
Gigawatt: GW
Terawatt: TW
Horsepower (mechanical): hp; horsepower; imperial horsepower
Horsepower (metric): PS; CV; metric horsepower
Horsepower (electric): electric horsepower
Horsepower (boiler): boiler horsepower
BTU (IT) per hour: Btu/h; BTU/hr
BTU (IT) per second: Btu/s
Ton of refrigeration: TR; refrigeration ton; tons of refrigeration
Erg per second: erg/s
Calorie (th) per second: cal/s
Kilocalorie (IT) per hour: kcal/h
Foot-pound force per second: ft·lbf/s
Solar luminosity (nominal): L☉; solar luminosity
Byte: B
Bit: b
Nibble: nybble
Kilobyte: kB; KB; kbyte
Kilobit: kb; kbit
Megabyte: MB; Mbyte
Megabit: Mb; Mbit
Gigabyte: GB; Gbyte
Gigabit: Gb; Gbit
Terabyte: TB
Terabit: Tb; Tbit
Petabyte: PB
Petabit: Pb; Pbit
Exabyte: EB
Exabit: Eb; Ebit
Zettabyte: ZB
Zettabit: Zb; Zbit
Yottabyte: YB
Yottabit: Yb; Ybit
Kibibyte: KiB
Kibibit: Kib; Kibit
Mebibyte: MiB
Mebibit: Mib; Mibit
Gibibyte: GiB
Gibibit: Gib; Gibit
Tebibyte: TiB
Tebibit: Tib; Tibit
Pebibyte: PiB
Pebibit: Pib; Pibit
Exbibyte: EiB
Exbibit: Eib; Eibit
Zebibyte: ZiB
Zebibit: Zib; Zibit
Yobibyte: YiB
Yobibit: Yib; Yibit
Bit per second: bit/s; bps; b/s
Kilobit per second: kbit/s; kbps; kb/s
Megabit per second: Mbit/s; Mbps; Mb/s
Gigabit per second: Gbit/s; Gbps; Gb/s
Terabit per second: Tbit/s; Tbps; Tb/s
Byte per second: B/s; byte/s
Kilobyte per second: kB/s; KB/s
Megabyte per second: MB/s
Gigabyte per second: GB/s
Mebibyte per second: MiB/s
Newton: N
Millinewton: mN
Kilonewton: kN
Meganewton: MN
Dyne: dyn
Kilogram-force: kgf; kp; kilopond
Gram-force: gf
Tonne-force: tf
Pound-force: lbf
Ounce-force: ozf
Poundal: pdl
Kip: kipf
Sthene: sn
Degree: °; deg; degs
Radian: rad
Milliradian: mrad
Arcminute: arcmin; MOA; minute of arc
Arcsecond: arcsec; second of arc
Milliarcsecond: mas
Gradian: gon; grad; grads
Turn (revolution): turn; turns; rev; revolution; revolutions
Right angle (quadrant): right angle; right angles
Point (compass): compass point
Mil (NATO, 1/6400 turn): NATO mil
Newton metre: N·m; N m; Nm
Kilonewton metre: kN·m; kNm
Dyne centimetre: dyn·cm
Kilogram-force metre: kgf·m; kgm
Pound-force foot: lbf·ft; lb·ft; lb-ft
Pound-force inch: lbf·in; lb·in
Ounce-force inch: ozf·in
Hertz: Hz
Kilohertz: kHz
Megahertz: MHz
Gigahertz: GHz
Terahertz: THz
Revolution per minute: rpm; r/min
Revolution per second: rps; r/s
Becquerel: Bq
Kilobecquerel: kBq
Megabecquerel: MBq
Gigabecquerel: GBq
Curie: Ci
Millicurie: mCi
Microcurie: µCi
Rutherford: Rd
Gray: Gy
Milligray: mGy
Sievert: Sv
Millisievert: mSv
Microsievert: µSv
Millirem: mrem
Ampere hour: Ah; A·h; amp hour; amp hours
Milliampere hour: mAh
Statcoulomb: statC; esu
Abcoulomb: abC
Tesla: T
Millitesla: mT
Microtesla: µT
Nanotesla: nT
Gauss: G; Gs
Gamma (1 nT): γ
Lux: lx
Foot-candle: fc
Phot: ph
Pascal second: Pa·s; Pa s
Poise: P
Centipoise: cP
Pound per foot second: lb/(ft·s)
Square metre per second: m²/s
Stokes: St
Centistokes: cSt
Square foot per second: ft²/s
"""

BLOCKS[WEI] = """
Kilogram: kg; kgs; kilo; kilos; kilogramme
Microgram: µg; mcg; ug
Milligram: mg
Centigram: cg
Decigram: dg
Gram: g; gramme; grammes
Decagram: dag; dkg
Hectogram: hg
Tonne: t; metric ton; metric tons; metric tonne
Quintal (100 kg): q; quintal; quintals
Grain: gr
Ounce: oz
Pound: lb; lbs
Stone: st
Hundredweight (long): long hundredweight; long cwt; UK hundredweight
Hundredweight (short): short hundredweight; short cwt; US hundredweight
Ton (long): long ton; long tons; imperial ton; UK ton; gross ton
Ton (short): short ton; short tons; US ton; net ton
Pennyweight: dwt
Troy ounce: ozt; oz t; troy oz
Troy pound: lb t
Scruple (apothecary): ℈; scruple; scruples
Drachm (apothecary): ʒ; drachm; drachms
Ounce (apothecary): ℥; oz ap; apothecaries' ounce
Pound (apothecary): lb ap; apothecaries' pound
Carat (metric): ct; carat; carats; metric carat
Atomic mass unit (dalton): u; Da; dalton; daltons; amu
Electron mass: mₑ
Slug: slugs
Metric slug (hyl): hyl
Earth mass: M⊕
Jupiter mass: Mjup
Solar mass: M☉; Msun
Tola (India): tola; tolas
Seer (India): seer
Maund (India): maund; maunds
Catty (Hong Kong): catty; kati
Tael (Hong Kong): tael; taels
Picul (Hong Kong): picul
Jin (Chinese): jin; 斤
Liang (Chinese): liang; 两
Kan (Japanese): kan; kanme
Momme (Japanese): momme
Funt (Russian): funt
Pood (Russian): pood; pud
Zolotnik (Russian): zolotnik
Pound (metric, 500 g): metric pound; Pfund
"""

BLOCKS[ARE] = """
Square metre: m²; sq m; sqm
Square millimetre: mm²; sq mm
Square centimetre: cm²; sq cm
Square decimetre: dm²
Decare: daa
Hectare: ha
Square kilometre: km²; sq km
Square inch: in²; sq in
Square foot: ft²; sq ft
Square yard: yd²; sq yd
Square mile: mi²; sq mi
Acre: ac
Square chain: sq ch
Acre (US survey): survey acre; US survey acre
Circular mil: cmil
Tsubo (Japanese): tsubo; 坪
Mu (Chinese): mu; 亩
Rai (Thai): rai
Football pitch (105 x 68 m): football pitch; soccer field
Cubic metre: m³; cu m; cbm
Cubic millimetre: mm³
Cubic centimetre: cm³; cc
Cubic decimetre: dm³
Cubic kilometre: km³
Microlitre: µl; µL; ul; uL
Millilitre: ml; mL
Centilitre: cl; cL
Decilitre: dl; dL
Litre: l; L; ℓ
Hectolitre: hl; hL
Kilolitre: kl; kL
Megalitre: Ml; ML
Gigalitre: Gl; GL
Cubic inch: in³; cu in
Cubic foot: ft³; cu ft
Cubic yard: yd³; cu yd
Cubic mile: mi³; cu mi
Acre-foot: ac ft; acre ft; acre-feet
Board foot: FBM; bd ft; board feet
Cord (firewood): cord; cords
Gallon (imperial): imp gal; gal (imp); imperial gallon; imperial gallons; UK gallon; UK gallons
Quart (imperial): imp qt; imperial quart; imperial quarts; UK quart
Pint (imperial): imp pt; imperial pint; imperial pints; UK pint; UK pints
Gill (imperial): imperial gill
Fluid ounce (imperial): imp fl oz; UK fl oz; imperial fluid ounce; imperial fluid ounces
Peck (imperial): imperial peck
Bushel (imperial): imperial bushel
Cup (imperial): imperial cup; imperial cups
Firkin (imperial): firkin
Kilderkin (imperial): kilderkin
Gallon (US): US gal; gal (US); US gallon; US gallons
Quart (US): US qt; US quart; US quarts
Pint (US): US pt; US pint; US pints
Cup (US customary): US cup; US cups
Gill (US): US gill
Fluid ounce (US): US fl oz; fl oz (US); US fluid ounce; US fluid ounces
Tablespoon (US): US tbsp; US tablespoon; US tablespoons
Teaspoon (US): US tsp; US teaspoon; US teaspoons
Fluid dram (US): fl dr; US fluid dram
Barrel (oil): bbl; oil barrel; barrel of oil
Barrel (US fluid): US fluid barrel
Barrel (US beer): US beer barrel
Hogshead (US): US hogshead
Bushel (US): bu (US); US bushel
Peck (US): pk; US peck
Gallon (US dry): US dry gallon; dry gal
Quart (US dry): US dry quart; dry qt
Pint (US dry): US dry pint; dry pt
Shot (1.5 US fluid ounces): shot; jigger
Cup (US nutrition, 240 ml): nutrition cup; nutrition cups
Cup (metric): metric cup; metric cups
Tablespoon (metric): metric tbsp; metric tablespoon; metric tablespoons
Dessertspoon: dsp
Teaspoon (metric): metric tsp; metric teaspoon; metric teaspoons
Tablespoon (Australian): Australian tbsp; Australian tablespoon; Australian tablespoons
Drop (metric, 0.05 ml): drop; drops; gtt
Cup (Japanese, 200 ml): Japanese cup; Japanese cups
Sho (Japanese): shō; 升
Go (Japanese): 合
Wine bottle (75 cl): bottle of wine; wine bottles
Magnum (1.5 l): magnum; magnums
Olympic swimming pool: Olympic pool; Olympic pools
"""

BLOCKS[SPE] = """
Metre per second: m/s
Centimetre per second: cm/s
Millimetre per second: mm/s
Metre per hour: m/h
Kilometre per minute: km/min
Yard per second: yd/s
Inch per minute: in/min; ipm
Metre per minute: m/min
Kilometre per hour: km/h; kph; kmh; km/hr; kmph
Kilometre per second: km/s
Foot per second: ft/s; fps
Foot per minute: ft/min; fpm
Inch per second: in/s; ips
Mile per hour: mph; mi/h
Mile per minute: mi/min
Mile per second: mi/s
Knot: kn; kts
Knot (Admiralty): Admiralty knot
Furlong per fortnight: furlongs per fortnight
Mach (ISA sea level): Mach
Speed of light: c
Astronomical unit per day: au/d
"""

BLOCKS[MIS] = """
Unit (one item): unit; units; item; items; each; piece; pieces
Half dozen: half-dozen
Dozen: doz; dz
Quire (25 sheets): quire; quires
Ream (500 sheets): ream; reams
Lakh: lac; lacs
Million: mn; mio
Crore: cr
Billion (10^9): billion; billions; bn; milliard
Trillion (10^12): trillion; trillions
Mole: mol
Fraction (ratio to 1): fraction; ratio
Percent: %; per cent
Per mille: ‰; permille; per mil
Basis point: bp
Parts per million: ppm
Parts per billion: ppb
Parts per trillion: ppt
Kilometres per litre: km/l; kmpl
Miles per gallon (imperial): mpg (imp); mpg (UK); UK mpg; imperial mpg
Miles per gallon (US): mpg (US); US mpg
Miles per litre: mi/l
Litres per 100 km: l/100 km
Gallons (US) per 100 miles: US gal/100 mi
Gallons (imp) per 100 miles: imp gal/100 mi
Litres per 100 miles: l/100 mi
Cubic metre per second: m³/s; cumec
Litre per second: l/s
Litre per minute: l/min; lpm
Litre per hour: l/h
Cubic metre per hour: m³/h
Cubic foot per second: ft³/s; cfs; cusec
Cubic foot per minute: ft³/min; cfm
Gallon (US) per minute: gpm; US gal/min
Gallon (imperial) per minute: imp gal/min
Barrel (oil) per day: bbl/d; bpd
Kilogram per cubic metre: kg/m³
Gram per cubic centimetre: g/cm³; g/cc; g/mL
Gram per litre: g/l
Kilogram per litre: kg/l
Pound per cubic foot: lb/ft³; pcf
Pound per cubic inch: lb/in³
Pound per gallon (US): lb/US gal
Pound per gallon (imperial): lb/imp gal
Metre per second squared: m/s²
Standard gravity (g): gₙ; g0; standard gravity; g-force
Foot per second squared: ft/s²
Tex: tex
Decitex: dtex
Denier: den
Kilotex: ktex
"""

# A plain name's plural is made by the rules in generate.py; these are the
# words and names whose plural those rules would get wrong.
PLURAL_WORDS = {
    "foot": "feet", "millennium": "millennia", "krone": "kroner", "krona": "kronor",
    "leu": "lei", "lev": "leva", "real": "reais", "kuna": "kune", "lustrum": "lustra",
    "lira": "lire", "zloty": "zlotys",
}
PLURAL_NAMES = {"Pound sterling": "pounds sterling", "Icelandic krona": "Icelandic kronur"}
# Words that stay as they are in the plural.
INVARIANT_WORDS = {"hertz", "lux", "tex", "decitex", "kilotex", "yen", "won", "baht", "rand", "yuan", "rupiah", "ringgit",
                   "torr", "gross", "percent", "mille", "threepence", "sixpence"}
# Names that have no plural (scales of temperature, one of a kind) or whose
# plural the rules would get wrong.
NO_PLURAL = {"Celsius", "Fahrenheit", "Rankine", "Reaumur", "Romer", "Delisle", "Degree Newton",
             "Lake Superior", "Arctic Ocean", "Southern Ocean", "Indian Ocean", "Atlantic Ocean",
             "Pacific Ocean", "World ocean", "Speed of light", "Earth escape velocity",
             "Four-minute mile pace", "Two-hour marathon pace", "Ten-second 100 metres pace",
             "Foot-pound force", "Inch-pound force", "Foot-pound force per second"}

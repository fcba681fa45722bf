# SPDX-License-Identifier: GPL-3.0-or-later
"""ISO 4217 codes and the Currency & Commodities unit each stands for.

Rates read from a published euro reference-rate file are set on the record
that links the unit to "Euro"; a unit the data lacks is made when its first
rate arrives.  Units already in the data keep their names (generate.py checks
that those exist); new ones are named as people say them.  "fixed" marks a
currency whose rate to the euro is fixed by law (the euro's irrevocable
legacy rates, and the pegs the data ships): a published, rounded figure never
replaces it.
"""

# (code, unit name, "published" or "fixed")
CODES = [
    ("USD", "US dollar", "published"),
    ("JPY", "Japanese yen", "published"),
    ("CZK", "Czech koruna", "published"),
    ("DKK", "Danish krone", "published"),
    ("GBP", "Pound sterling", "published"),
    ("HUF", "Hungarian forint", "published"),
    ("PLN", "Polish zloty", "published"),
    ("RON", "Romanian leu", "published"),
    ("SEK", "Swedish krona", "published"),
    ("CHF", "Swiss franc", "published"),
    ("ISK", "Icelandic krona", "published"),
    ("NOK", "Norwegian krone", "published"),
    ("TRY", "Turkish lira", "published"),
    ("RUB", "Russian rouble", "published"),
    ("AUD", "Australian dollar", "published"),
    ("BRL", "Brazilian real", "published"),
    ("CAD", "Canadian dollar", "published"),
    ("CNY", "Chinese yuan", "published"),
    ("HKD", "Hong Kong dollar", "published"),
    ("IDR", "Indonesian rupiah", "published"),
    ("ILS", "Israeli shekel", "published"),
    ("INR", "Indian rupee", "published"),
    ("KRW", "South Korean won", "published"),
    ("MXN", "Mexican peso", "published"),
    ("MYR", "Malaysian ringgit", "published"),
    ("NZD", "New Zealand dollar", "published"),
    ("PHP", "Philippine peso", "published"),
    ("SGD", "Singapore dollar", "published"),
    ("THB", "Thai baht", "published"),
    ("ZAR", "South African rand", "published"),
    # Replaced in 2005 (10,000 old lei = 1 leu; 1,000,000 old lira = 1 lira);
    # the history files still carry them.
    ("ROL", "Old Romanian leu", "published"),
    ("TRL", "Old Turkish lira", "published"),
    # Fixed by law.
    ("EUR", "Euro", "fixed"),
    ("ATS", "Austrian schilling", "fixed"),
    ("BEF", "Belgian franc", "fixed"),
    ("HRK", "Croatian kuna", "fixed"),
    ("CYP", "Cypriot pound", "fixed"),
    ("NLG", "Dutch guilder", "fixed"),
    ("EEK", "Estonian kroon", "fixed"),
    ("FIM", "Finnish markka", "fixed"),
    ("FRF", "French franc", "fixed"),
    ("DEM", "German mark", "fixed"),
    ("GRD", "Greek drachma", "fixed"),
    ("IEP", "Irish pound", "fixed"),
    ("ITL", "Italian lira", "fixed"),
    ("LVL", "Latvian lats", "fixed"),
    ("LTL", "Lithuanian litas", "fixed"),
    ("LUF", "Luxembourg franc", "fixed"),
    ("MTL", "Maltese lira", "fixed"),
    ("PTE", "Portuguese escudo", "fixed"),
    ("SKK", "Slovak koruna", "fixed"),
    ("SIT", "Slovenian tolar", "fixed"),
    ("ESP", "Spanish peseta", "fixed"),
    ("XOF", "CFA franc (West Africa)", "fixed"),
    ("XAF", "CFA franc (Central Africa)", "fixed"),
    ("KMF", "Comorian franc", "fixed"),
    ("XPF", "CFP franc", "fixed"),
    ("CVE", "Cape Verdean escudo", "fixed"),
    ("BGN", "Bulgarian lev", "fixed"),
    ("BAM", "Bosnian convertible mark", "fixed"),
    ("STN", "Sao Tome and Principe dobra", "fixed"),
]

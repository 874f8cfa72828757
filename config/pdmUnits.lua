-- Unit categories of Zorna.
--
-- categories[name] = { symbols }: the name is shown to the user; the symbols are UDUNITS-2
-- unit texts (udunits2.xml and the files it imports, udunits2-zorna.xml among them).
--
-- Rules the program checks when it starts:
--   * every category lists at least one symbol, and its first symbol must be a known unit;
--   * a category is identified by the base-unit expression of its first symbol ("m", "m-3.kg",
--     "1"...), so no two categories may share one: length and depth are one category, as are
--     permeability and area (the darcy is an area), time and geological age, and every
--     dimensionless ratio (porosity, saturation, ppm...);
--   * every symbol of a category should reduce to the same expression (checked with -checkUnitDb).
-- A unit not listed anywhere still belongs to the category of its base-unit expression.
-- Symbols with the same definition are synonyms: a unit made from a later one is shown with the
-- first one listed ("g/cc" as "g/cm3", "pu" as "%"), so the preferred symbol comes first. A listed
-- symbol shows as itself only when no synonym is listed before it: ages stay "Myr", as basin models
-- store them, whatever unit was asked for first.
-- The order of the categories in this file is not kept.

categories = {
    [tr("Comprimento")] = { "m", "ft", "km", "cm", "mm", "in", "um", "dm", "yd", "mi" },
    [tr("Tempo")] = { "s", "ms", "us", "ns", "min", "h", "d", "a", "ka", "Myr", "Ma", "Ga" },
    [tr("Densidade")] = { "g/cm3", "kg/m3", "g/cc", "t/m3", "lb/ft3", "ppg", "mg/L", "g/L" },
    [tr("Fração / porosidade")] = { "v/v", "fraction", "frac", "%", "pu", "permil", "ppk", "ppm", "ppb", "1" },
    [tr("Vagarosidade")] = { "us/ft", "us/m", "ms/ft", "ms/m", "s/m" },
    [tr("Velocidade")] = { "m/s", "ft/s", "km/s", "ft/ms", "m/h", "ft/h", "m/Ma" },
    [tr("Resistividade")] = { "ohm.m", "ohmm" },
    [tr("Condutividade")] = { "mS/m", "S/m", "mmho/m" },
    [tr("Temperatura")] = { "degC", "degF", "K", "degR" },
    [tr("Pressão")] = { "psi", "MPa", "kPa", "Pa", "bar", "atm", "kgf/cm2", "GPa" },
    [tr("Raios gama")] = { "gAPI", "API" },
    [tr("Ângulo")] = { "deg", "rad" },
    [tr("Fluxo de calor")] = { "mW/m2", "W/m2", "HFU" },
    [tr("Condutividade térmica")] = { "W/m/K", "TCU", "mW/m/K", "cal/(s.cm.K)" },
    [tr("Produção de calor radiogênico")] = { "uW/m3", "HGU" },
    [tr("Gradiente geotérmico")] = { "degC/km", "K/km", "degC/100m", "degF/100ft", "K/m" },
    [tr("Gradiente de pressão")] = { "psi/ft", "kPa/m", "MPa/km", "bar/m" },
    [tr("Concentração molar")] = { "mol/L", "mmol/L", "mol/m3" },
    [tr("Permeabilidade / área")] = { "mD", "md", "D", "uD", "nD", "um2", "m2", "km2", "ft2", "acre", "ha" },
    [tr("Volume")] = { "m3", "L", "cm3", "bbl", "ft3", "km3" },
    [tr("Massa")] = { "kg", "g", "mg", "t", "lb" },
    [tr("Vazão")] = { "m3/d", "bbl/d", "m3/h", "m3/s", "L/min", "L/s" },
    [tr("Taxa de contagem / frequência")] = { "cps", "cpm", "Hz", "kHz" },
    [tr("Potencial elétrico")] = { "mV", "V" },
    [tr("Corrente elétrica")] = { "mA", "A" },
    [tr("Fator fotoelétrico")] = { "b/e" },
    [tr("Viscosidade")] = { "cP", "Pa.s", "mPa.s" },
    [tr("Força")] = { "lbf", "klbf", "N", "kN", "kgf" },
    [tr("Campo magnético")] = { "nT", "uT", "T" },
    [tr("Aceleração da gravidade")] = { "mGal", "Gal", "m/s2", "um/s2" },
    [tr("Impedância acústica")] = { "kg/(m2.s)", "(g/cm3).(km/s)", "(g/cm3).(m/s)" },
    [tr("Compressibilidade")] = { "1/psi", "1/MPa", "1/bar", "1/Pa" },
    [tr("Calor específico")] = { "J/(kg.K)", "kJ/(kg.K)", "cal/(g.K)" },
    [tr("Energia")] = { "J", "kJ", "cal", "kcal", "BTU" },
}

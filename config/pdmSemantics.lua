-- Zorna default semantic catalogue: every new project starts from these semantics.
--
-- Each Semantic{...} call defines one semantic; a father is always defined before its
-- children and tags are unique. Curve and index semantics have associationType = 1 and
-- are matched by the well-log importers against curve mnemonics; attribute semantics
-- (file headers, well and zone parameters) have associationType = 0. A mnemonic is
-- given to one semantic only within its association type, otherwise the importers
-- find two candidates and associate nothing. Regular-expression mnemonics, re('...'),
-- must match the whole mnemonic (case-insensitive); they are written in lower case
-- and only where a tool has numbered variants.
--
-- Unit categories are SI base expressions ("m", "m-3.kg", "1", ...); each defUnit
-- belongs to its category (config/pdmUnits.lua). Display defaults (unit, scale limits)
-- are free attributes under "extra"; scale limits are in the pdmSWorkUnit unit.
--
-- importUnitScript: LAS, LIS and DLIS files spell units in many ways ("M", "F" for
-- feet, "G/C3", "US/F", "OHMM", "DEGF"). The scripts below turn the usual spellings of
-- each quantity into the program's symbols. They do so even when the unit as written
-- already fits: in capitals "MV", "MM" and "MG/G" would read as megavolt, megametre
-- and megagram per gram. They only use the string library and compatible(), keep no
-- globals, and return nil to keep the unit as it is.

-- Pens are written with the style library's functions pen({r, g, b}, style, width), brush,
-- font and color. A reader without them (the data model's own tools) leaves the pens out.
local pen = pen or function() return nil end

-- Builds a unit-adjust script from "spelling = symbol" entries (keys in lower case).
local function unitScript(entries)
    return 'function(sem, mnem, unit, fits)\n'
        .. '    local known = {\n' .. entries .. '    }\n'
        .. '    local symbol = known[string.lower(unit)]\n'
        .. '    if symbol ~= nil and compatible(sem, symbol) then\n'
        .. '        return symbol\n'
        .. '    end\n'
        .. '    return nil\n'
        .. 'end'
end

local LENGTH_UNITS = unitScript([[
        ['m'] = 'm', ['mt'] = 'm', ['mts'] = 'm', ['meter'] = 'm', ['meters'] = 'm',
        ['metre'] = 'm', ['metres'] = 'm', ['metro'] = 'm', ['metros'] = 'm',
        ['f'] = 'ft', ['ft'] = 'ft', ['feet'] = 'ft', ['foot'] = 'ft', ['fts'] = 'ft', ['pes'] = 'ft',
        ['in'] = 'in', ['inch'] = 'in', ['inches'] = 'in', ['pol'] = 'in', ['pols'] = 'in',
        ['mm'] = 'mm', ['cm'] = 'cm', ['km'] = 'km',
]])

local TEMPERATURE_UNITS = unitScript([[
        ['degc'] = 'degC', ['deg c'] = 'degC', ['c'] = 'degC', ['°c'] = 'degC', ['ºc'] = 'degC',
        ['celsius'] = 'degC',
        ['degf'] = 'degF', ['deg f'] = 'degF', ['f'] = 'degF', ['°f'] = 'degF', ['ºf'] = 'degF',
        ['fahrenheit'] = 'degF',
        ['k'] = 'K', ['degk'] = 'K', ['kelvin'] = 'K',
]])

local DENSITY_UNITS = unitScript([[
        ['g/cm3'] = 'g/cm3', ['g/c3'] = 'g/cm3', ['g/cc'] = 'g/cm3', ['gm/cc'] = 'g/cm3',
        ['gr/cc'] = 'g/cm3', ['gm/c3'] = 'g/cm3', ['g/cm^3'] = 'g/cm3', ['gr/cm3'] = 'g/cm3',
        ['kg/m3'] = 'kg/m3', ['k/m3'] = 'kg/m3', ['kg/m^3'] = 'kg/m3',
        ['ppg'] = 'ppg', ['lb/gal'] = 'ppg', ['lbm/gal'] = 'ppg',
]])

local SLOWNESS_UNITS = unitScript([[
        ['us/ft'] = 'us/ft', ['us/f'] = 'us/ft', ['usec/ft'] = 'us/ft', ['usec/f'] = 'us/ft',
        ['uspf'] = 'us/ft', ['mics/ft'] = 'us/ft', ['µs/ft'] = 'us/ft', ['micros/ft'] = 'us/ft',
        ['us/m'] = 'us/m', ['usec/m'] = 'us/m', ['µs/m'] = 'us/m', ['uspm'] = 'us/m',
]])

local RESISTIVITY_UNITS = unitScript([[
        ['ohm.m'] = 'ohm.m', ['ohmm'] = 'ohm.m', ['ohm-m'] = 'ohm.m', ['ohm m'] = 'ohm.m',
        ['ohm*m'] = 'ohm.m', ['ohm/m'] = 'ohm.m', ['ohms'] = 'ohm.m', ['ohm'] = 'ohm.m',
        ['omm'] = 'ohm.m', ['ohmm2/m'] = 'ohm.m', ['ohm.m2/m'] = 'ohm.m',
]])

local CONDUCTIVITY_UNITS = unitScript([[
        ['mmho/m'] = 'mmho/m', ['mmo/m'] = 'mmho/m', ['mmhos/m'] = 'mmho/m', ['mmho'] = 'mmho/m',
        ['ms/m'] = 'mS/m', ['s/m'] = 'S/m',
]])

local GAMMA_UNITS = unitScript([[
        ['gapi'] = 'gAPI', ['api'] = 'gAPI', ['g api'] = 'gAPI', ['api units'] = 'gAPI',
        ['gapi units'] = 'gAPI', ['uapi'] = 'gAPI',
]])

local POTENTIAL_UNITS = unitScript([[
        ['mv'] = 'mV', ['millivolt'] = 'mV', ['millivolts'] = 'mV', ['mvolt'] = 'mV', ['mvolts'] = 'mV',
        ['v'] = 'V', ['volt'] = 'V', ['volts'] = 'V',
]])

local FRACTION_UNITS = unitScript([[
        ['v/v'] = 'v/v', ['vv'] = 'v/v', ['frac'] = 'v/v', ['fraction'] = 'v/v', ['dec'] = 'v/v',
        ['decimal'] = 'v/v', ['m3/m3'] = 'v/v', ['ft3/ft3'] = 'v/v', ['cfcf'] = 'v/v',
        ['pu'] = 'pu', ['p.u.'] = 'pu', ['lspu'] = 'pu', ['sspu'] = 'pu', ['dpu'] = 'pu',
        ['%'] = '%', ['pct'] = '%', ['percent'] = '%', ['porc'] = '%',
]])

local RATIO_UNITS = unitScript([[
        ['mg/g'] = 'mg/g', ['mghc/g'] = 'mg/g', ['mg hc/g'] = 'mg/g', ['mgco2/g'] = 'mg/g',
        ['mg co2/g'] = 'mg/g', ['kg/t'] = 'mg/g',
        ['ppm'] = 'ppm', ['ppk'] = 'ppk', ['%'] = '%', ['pct'] = '%', ['percent'] = '%',
        ['v/v'] = 'v/v', ['frac'] = 'v/v', ['dec'] = 'v/v',
]])

local PRESSURE_UNITS = unitScript([[
        ['psi'] = 'psi', ['psia'] = 'psi', ['psig'] = 'psi', ['kpa'] = 'kPa', ['mpa'] = 'MPa',
        ['pa'] = 'Pa', ['bar'] = 'bar', ['bars'] = 'bar', ['atm'] = 'atm',
        ['kgf/cm2'] = 'kgf/cm2',
]])

local TIME_UNITS = unitScript([[
        ['s'] = 's', ['sec'] = 's', ['secs'] = 's', ['seg'] = 's',
        ['ms'] = 'ms', ['msec'] = 'ms', ['mseg'] = 'ms', ['us'] = 'us', ['usec'] = 'us',
        ['min'] = 'min', ['mins'] = 'min', ['h'] = 'h', ['hr'] = 'h', ['hrs'] = 'h',
        ['hour'] = 'h', ['hours'] = 'h', ['day'] = 'd', ['days'] = 'd',
]])

local VELOCITY_UNITS = unitScript([[
        ['m/s'] = 'm/s', ['ft/s'] = 'ft/s', ['f/s'] = 'ft/s', ['fps'] = 'ft/s', ['km/s'] = 'km/s',
        ['m/h'] = 'm/h', ['m/hr'] = 'm/h', ['ft/h'] = 'ft/h', ['ft/hr'] = 'ft/h',
        ['f/h'] = 'ft/h', ['f/hr'] = 'ft/h', ['fph'] = 'ft/h',
        ['m/min'] = 'm/min', ['ft/min'] = 'ft/min', ['f/min'] = 'ft/min',
]])

local FORCE_UNITS = unitScript([[
        ['lbf'] = 'lbf', ['lb'] = 'lbf', ['lbs'] = 'lbf', ['klbf'] = 'klbf', ['klb'] = 'klbf',
        ['kgf'] = 'kgf', ['n'] = 'N', ['kn'] = 'kN', ['dan'] = 'daN',
]])

local ANGLE_UNITS = unitScript([[
        ['deg'] = 'deg', ['dega'] = 'deg', ['degree'] = 'deg', ['degrees'] = 'deg',
        ['°'] = 'deg', ['º'] = 'deg', ['graus'] = 'deg', ['rad'] = 'rad',
]])

local PERMEABILITY_UNITS = unitScript([[
        ['md'] = 'mD', ['mdarcy'] = 'mD', ['millidarcy'] = 'mD', ['millidarcies'] = 'mD',
        ['d'] = 'D', ['darcy'] = 'D',
]])

local PEF_UNITS = unitScript([[
        ['b/e'] = 'b/e', ['barn/e'] = 'b/e', ['barns/e'] = 'b/e', ['b/elec'] = 'b/e',
        ['barn/electron'] = 'b/e', ['barns/electron'] = 'b/e', ['be'] = 'b/e',
]])

local COUNT_RATE_UNITS = unitScript([[
        ['cps'] = 'cps', ['c/s'] = 'cps', ['counts/s'] = 'cps', ['cpm'] = 'cpm', ['c/min'] = 'cpm',
]])


---------------------------------------------------------------------------------------
-- Indexes: depth and time references
---------------------------------------------------------------------------------------

Semantic{ tag = 'indexdata', associationType = 1,
          title = tr('Índices de profundidade e tempo'),
          description = tr('Referências de profundidade e de tempo usadas como índice de perfis e tabelas.') }

Semantic{ tag = 'depth', father = 'indexdata', associationType = 1,
          title = tr('Profundidade medida'),
          description = tr('Profundidade medida ao longo do poço (MD), a partir do datum indicado no índice.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'DEPT', 'DEPTH', 'MD', 'TDEP', 'DEP', 'DMEA', 'MDEPTH', 'DEPTH_MD', 'M_DEPTH',
                   re('(prof\\.?|profundidade)') },
          importUnitScript = LENGTH_UNITS,
          extra = { pdmSWorkUnit = 'm', pdmSDimensionDigits = 2 } }

Semantic{ tag = 'verticaldepth', father = 'indexdata', associationType = 1,
          title = tr('Profundidade vertical'),
          description = tr('Profundidade vertical verdadeira (TVD), a partir do datum indicado no índice (mesa rotativa, nível do mar ou terreno).'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'TVD', 'TVDSS', 'TVD_SS', 'TVDRT', 'TVDKB', 'TVDDF', 'TVDMSL', 'TVDGL', 'TVDEPTH', 'VDEPTH' },
          importUnitScript = LENGTH_UNITS,
          extra = { pdmSWorkUnit = 'm', pdmSDimensionDigits = 2 } }

Semantic{ tag = 'time', father = 'indexdata', associationType = 1,
          title = tr('Tempo'),
          description = tr('Tempo de aquisição ou tempo decorrido de um registro indexado em tempo.'),
          valueType = 'number', unitCategory = 's', defUnit = 's',
          mnem = { 'TIME', 'ETIM', 'ETIME', 'ELTIM', 'TEMPO' },
          importUnitScript = TIME_UNITS }

Semantic{ tag = 'twt', father = 'time', associationType = 1,
          title = tr('Tempo duplo de trânsito (TWT)'),
          description = tr('Tempo sísmico de ida e volta correspondente à profundidade.'),
          valueType = 'number', unitCategory = 's', defUnit = 'ms',
          mnem = { 'TWT', 'TWTT', 'TWTIME' },
          importUnitScript = TIME_UNITS,
          extra = { pdmSWorkUnit = 'ms' } }

Semantic{ tag = 'owt', father = 'time', associationType = 1,
          title = tr('Tempo simples de trânsito (OWT)'),
          description = tr('Tempo sísmico de ida (check-shot, VSP) correspondente à profundidade.'),
          valueType = 'number', unitCategory = 's', defUnit = 'ms',
          mnem = { 'OWT', 'OWTT' },
          importUnitScript = TIME_UNITS,
          extra = { pdmSWorkUnit = 'ms' } }


---------------------------------------------------------------------------------------
-- Well trajectory
---------------------------------------------------------------------------------------

Semantic{ tag = 'trajectory', associationType = 1,
          title = tr('Trajetória do poço'),
          description = tr('Medidas de direcional: azimute, inclinação e afastamentos.') }

Semantic{ tag = 'azymuth', father = 'trajectory', associationType = 1,
          title = tr('Azimute'),
          description = tr('Azimute do poço em relação ao norte, medido nas estações de direcional.'),
          valueType = 'number', unitCategory = 'rad', defUnit = 'deg',
          mnem = { 'AZI', 'AZIM', 'AZIMUTH', 'AZIMUTE', 'HAZI', 'AZ', 'AZM' },
          importUnitScript = ANGLE_UNITS,
          extra = { pdmSWorkUnit = 'deg' } }

Semantic{ tag = 'inclination', father = 'trajectory', associationType = 1,
          title = tr('Inclinação'),
          description = tr('Inclinação do poço em relação à vertical, medida nas estações de direcional.'),
          valueType = 'number', unitCategory = 'rad', defUnit = 'deg',
          mnem = { 'INC', 'INCL', 'INCLINATION', 'INCLINACAO', 'DEVI', 'DEV' },
          importUnitScript = ANGLE_UNITS,
          extra = { pdmSWorkUnit = 'deg' } }

Semantic{ tag = 'northing', father = 'trajectory', associationType = 1,
          title = tr('Afastamento norte'),
          description = tr('Deslocamento do poço para o norte (negativo para o sul) em relação à cabeça do poço.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'NORTHING', 'NS', 'N_S', 'NORTH' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'easting', father = 'trajectory', associationType = 1,
          title = tr('Afastamento leste'),
          description = tr('Deslocamento do poço para o leste (negativo para o oeste) em relação à cabeça do poço.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'EASTING', 'EW', 'E_W', 'EAST' },
          importUnitScript = LENGTH_UNITS }


---------------------------------------------------------------------------------------
-- Well logs
---------------------------------------------------------------------------------------

Semantic{ tag = 'logdata', associationType = 1,
          title = tr('Dados de perfis'),
          description = tr('Medidas de perfilagem a cabo e durante a perfuração (LWD/MWD).') }

-- Natural radioactivity

Semantic{ tag = 'naturalradioactivity', father = 'logdata', associationType = 1,
          title = tr('Radioatividade natural'),
          description = tr('Perfis de raios gama total e espectral.') }

Semantic{ tag = 'gammaray', father = 'naturalradioactivity', associationType = 1,
          title = tr('Raios gama'),
          description = tr('Radioatividade natural total da formação (GR), em unidades API.'),
          valueType = 'number', unitCategory = 'gAPI', defUnit = 'gAPI',
          mnem = { 'GR', 'GRC', 'SGR', 'HSGR', 'ECGR', 'EHGR', 'GR_EDTC', 'GRD', 'GRS', 'GRR', 'GRGC',
                   'GAM', 'GAMMA', 'NGAM', 'DGR', 'SGRC', 'GRAM', 'GR_ARC', re('gr[1-9]') },
          importUnitScript = GAMMA_UNITS,
          extra = { pdmSWorkUnit = 'gAPI', pdmSLimitsAuto = false, pdmSLimitsFirst = 0, pdmSLimitsLast = 150,
                    pdmSDimensionDigits = 2, pdmSStyleLinePen = pen({0, 128, 0}, 'solid', 1) } }

Semantic{ tag = 'computedgammaray', father = 'gammaray', associationType = 1,
          title = tr('Raios gama sem urânio (CGR)'),
          description = tr('Raios gama computado a partir do potássio e do tório da espectrometria, sem a contribuição do urânio.'),
          valueType = 'number', unitCategory = 'gAPI', defUnit = 'gAPI',
          mnem = { 'CGR', 'HCGR', 'GRKT' },
          importUnitScript = GAMMA_UNITS,
          extra = { pdmSWorkUnit = 'gAPI', pdmSLimitsAuto = false, pdmSLimitsFirst = 0, pdmSLimitsLast = 150,
                    pdmSStyleLinePen = pen({0, 128, 0}, 'dash', 1) } }

Semantic{ tag = 'spectralgammaray', father = 'naturalradioactivity', associationType = 1,
          title = tr('Espectrometria de raios gama'),
          description = tr('Teores de potássio, tório e urânio obtidos da espectrometria de raios gama.') }

Semantic{ tag = 'potassium:gr', father = 'spectralgammaray', associationType = 1,
          title = tr('Potássio (espectrometria)'),
          description = tr('Teor de potássio da formação obtido da espectrometria de raios gama.'),
          valueType = 'number', unitCategory = '1', defUnit = '%',
          mnem = { 'POTA', 'HFK' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = '%' } }

Semantic{ tag = 'thorium:gr', father = 'spectralgammaray', associationType = 1,
          title = tr('Tório (espectrometria)'),
          description = tr('Teor de tório da formação obtido da espectrometria de raios gama.'),
          valueType = 'number', unitCategory = '1', defUnit = 'ppm',
          mnem = { 'THOR', 'HTHO', 'TH' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'ppm' } }

Semantic{ tag = 'uranium:gr', father = 'spectralgammaray', associationType = 1,
          title = tr('Urânio (espectrometria)'),
          description = tr('Teor de urânio da formação obtido da espectrometria de raios gama.'),
          valueType = 'number', unitCategory = '1', defUnit = 'ppm',
          mnem = { 'URAN', 'HURA', 'UR' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'ppm' } }

-- Borehole geometry

Semantic{ tag = 'borehole', father = 'logdata', associationType = 1,
          title = tr('Geometria do poço'),
          description = tr('Diâmetro do poço medido (cáliper) e diâmetro nominal da broca.') }

Semantic{ tag = 'caliper', father = 'borehole', associationType = 1,
          title = tr('Cáliper'),
          description = tr('Diâmetro do poço medido pelos braços do cáliper.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'in',
          mnem = { 'CALI', 'HCAL', 'CAL', 'C1', 'C2', 'C3', 'C4', 'C13', 'C24', 'LCAL', 'CALX', 'CALY',
                   'CALS', 'CALD', 'CALN', 'CLDC', 'MCAL', 'CALIPER', re('cal[1-9]') },
          importUnitScript = LENGTH_UNITS,
          extra = { pdmSWorkUnit = 'in', pdmSLimitsAuto = false, pdmSLimitsFirst = 6, pdmSLimitsLast = 16 } }

Semantic{ tag = 'bitsize', father = 'borehole', associationType = 1,
          title = tr('Diâmetro da broca'),
          description = tr('Diâmetro nominal da broca (BS) ao longo do poço.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'in',
          mnem = { 'BS', 'BIT', 'BITSIZE', 'BIT_SIZE', 'BSZ' },
          importUnitScript = LENGTH_UNITS,
          extra = { pdmSWorkUnit = 'in', pdmSLimitsAuto = false, pdmSLimitsFirst = 6, pdmSLimitsLast = 16 } }

-- Density

Semantic{ tag = 'densitylogs', father = 'logdata', associationType = 1,
          title = tr('Perfis de densidade'),
          description = tr('Medidas da ferramenta de densidade (gama-gama): densidade total, correção e fator fotoelétrico.') }

Semantic{ tag = 'density', father = 'densitylogs', associationType = 1,
          title = tr('Densidade total (RHOB)'),
          description = tr('Densidade total (bulk density) da formação.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'RHOB', 'RHOZ', 'DEN', 'ZDEN', 'ZDNC', 'HDEN', 'DENS', 'DENSITY', 'RHO', 'DENB',
                   'ROBB', 'ROBU', 'ROBL', 'ROBR', 'SBDC' },
          importUnitScript = DENSITY_UNITS,
          extra = { pdmSWorkUnit = 'g/cm3', pdmSLimitsAuto = false, pdmSLimitsFirst = 1.95, pdmSLimitsLast = 2.95,
                    pdmSStyleLinePen = pen({255, 0, 0}, 'solid', 1) } }

Semantic{ tag = 'bulk_density_correction', father = 'densitylogs', associationType = 1,
          title = tr('Correção de densidade (DRHO)'),
          description = tr('Correção aplicada à densidade total pela compensação do reboco e da rugosidade do poço.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'DRHO', 'HDRA', 'ZCOR', 'DCOR', 'CORR', 'DRH' },
          importUnitScript = DENSITY_UNITS,
          extra = { pdmSWorkUnit = 'g/cm3', pdmSLimitsAuto = false, pdmSLimitsFirst = -0.25, pdmSLimitsLast = 0.25 } }

Semantic{ tag = 'photoelectric_factor', father = 'densitylogs', associationType = 1,
          title = tr('Fator fotoelétrico (PEF)'),
          description = tr('Índice de absorção fotoelétrica da formação, indicador de litologia.'),
          valueType = 'number', unitCategory = 'b/e', defUnit = 'b/e',
          mnem = { 'PEF', 'PEFZ', 'PE', 'PEF8', 'PEB', 'PEU' },
          importUnitScript = PEF_UNITS,
          extra = { pdmSWorkUnit = 'b/e', pdmSLimitsAuto = false, pdmSLimitsFirst = 0, pdmSLimitsLast = 10,
                    pdmSStyleLinePen = pen({255, 0, 255}, 'dash', 1) } }

-- Neutron

Semantic{ tag = 'neutronlogs', father = 'logdata', associationType = 1,
          title = tr('Perfis neutrônicos'),
          description = tr('Medidas das ferramentas de nêutrons: porosidade neutrônica, razões e contagens, seção de choque.') }

Semantic{ tag = 'neutronporosity', father = 'neutronlogs', associationType = 1,
          title = tr('Porosidade neutrônica (NPHI)'),
          description = tr('Porosidade aparente obtida do perfil neutrônico, normalmente na matriz calcário.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'NPHI', 'TNPH', 'NPOR', 'CNC', 'CNCF', 'CN', 'NPHS', 'NPSS', 'NPLS', 'NPHL', 'APLC',
                   'APSC', 'ENPH', 'SNP', 'PHIN', 'PHN', 'NEU', 'NEUT', 'HNPO', 'CNLS', 'CNSS', 'NPL',
                   'NPRL', 'HTNP', 'TPHI', 'CNPOR' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v', pdmSLimitsAuto = false, pdmSLimitsFirst = 0.45, pdmSLimitsLast = -0.15,
                    pdmSStyleLinePen = pen({0, 0, 255}, 'dash', 1) } }

Semantic{ tag = 'neutronratio', father = 'neutronlogs', associationType = 1,
          title = tr('Razão de contagens neutrônicas'),
          description = tr('Razão entre as contagens dos detectores próximo e distante da ferramenta de nêutrons.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'NRAT', 'RNRA', 'TNRA', 'RTNR' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 'neutronnearcounts', father = 'neutronlogs', associationType = 1,
          title = tr('Contagens neutrônicas (detector próximo)'),
          description = tr('Taxa de contagem do detector próximo da ferramenta de nêutrons.'),
          valueType = 'number', unitCategory = 's-1', defUnit = 'cps',
          mnem = { 'NCNT', 'CNTC', 'RCNT', 'NEAR', 'CNEC' },
          importUnitScript = COUNT_RATE_UNITS }

Semantic{ tag = 'neutronfarcounts', father = 'neutronlogs', associationType = 1,
          title = tr('Contagens neutrônicas (detector distante)'),
          description = tr('Taxa de contagem do detector distante da ferramenta de nêutrons.'),
          valueType = 'number', unitCategory = 's-1', defUnit = 'cps',
          mnem = { 'FCNT', 'CFTC', 'RCFT', 'FAR', 'CFEC' },
          importUnitScript = COUNT_RATE_UNITS }

Semantic{ tag = 'sigma', father = 'neutronlogs', associationType = 1,
          title = tr('Seção de choque de captura (sigma)'),
          description = tr('Seção de choque macroscópica de captura de nêutrons termais da formação (nêutron pulsado), em unidades de captura (c.u.).'),
          valueType = 'number',
          mnem = { 'SIGM', 'SIGF', 'SIGMA', 'SIGC' } }

-- Acoustic

Semantic{ tag = 'acousticlogs', father = 'logdata', associationType = 1,
          title = tr('Perfis acústicos'),
          description = tr('Tempos de trânsito compressional, cisalhante e Stoneley, velocidades, propriedades elásticas e perfil de cimentação.') }

Semantic{ tag = 'sonic', father = 'acousticlogs', associationType = 1,
          title = tr('Tempo de trânsito compressional (DT)'),
          description = tr('Vagarosidade da onda compressional na formação (perfil sônico).'),
          valueType = 'number', unitCategory = 'm-1.s', defUnit = 'us/ft',
          mnem = { 'DT', 'DTC', 'DTCO', 'AC', 'DT4P', 'DTP', 'DTL', 'DTLN', 'DTLF', 'DT24', 'DT1', 'DT2',
                   'DELT', 'SVEL', 'SONIC', 'DTCOMP' },
          importUnitScript = SLOWNESS_UNITS,
          extra = { pdmSWorkUnit = 'us/ft', pdmSLimitsAuto = false, pdmSLimitsFirst = 140, pdmSLimitsLast = 40,
                    pdmSStyleLinePen = pen({160, 0, 160}, 'solid', 1) } }

Semantic{ tag = 'shearsonic', father = 'acousticlogs', associationType = 1,
          title = tr('Tempo de trânsito cisalhante (DTS)'),
          description = tr('Vagarosidade da onda cisalhante na formação (perfil sônico dipolar).'),
          valueType = 'number', unitCategory = 'm-1.s', defUnit = 'us/ft',
          mnem = { 'DTS', 'DTSM', 'DT4S', 'DTSH', 'DTS1', 'DTS2', 'DTFS', 'DTSS', 'DTSHEAR' },
          importUnitScript = SLOWNESS_UNITS,
          extra = { pdmSWorkUnit = 'us/ft', pdmSLimitsAuto = false, pdmSLimitsFirst = 240, pdmSLimitsLast = 40,
                    pdmSStyleLinePen = pen({160, 0, 160}, 'dash', 1) } }

Semantic{ tag = 'stoneley', father = 'acousticlogs', associationType = 1,
          title = tr('Tempo de trânsito Stoneley'),
          description = tr('Vagarosidade da onda Stoneley (onda de tubo), indicadora de fraturas e permeabilidade.'),
          valueType = 'number', unitCategory = 'm-1.s', defUnit = 'us/ft',
          mnem = { 'DTST' },
          importUnitScript = SLOWNESS_UNITS,
          extra = { pdmSWorkUnit = 'us/ft' } }

Semantic{ tag = 'compressionalvelocity', father = 'acousticlogs', associationType = 1,
          title = tr('Velocidade compressional (VP)'),
          description = tr('Velocidade da onda compressional na formação.'),
          valueType = 'number', unitCategory = 'm.s-1', defUnit = 'm/s',
          mnem = { 'VP', 'VELP', 'VINT', 'VCOMP' },
          importUnitScript = VELOCITY_UNITS }

Semantic{ tag = 'shearvelocity', father = 'acousticlogs', associationType = 1,
          title = tr('Velocidade cisalhante (VS)'),
          description = tr('Velocidade da onda cisalhante na formação.'),
          valueType = 'number', unitCategory = 'm.s-1', defUnit = 'm/s',
          mnem = { 'VS', 'VELS', 'VSHEAR' },
          importUnitScript = VELOCITY_UNITS }

Semantic{ tag = 'vpvs', father = 'acousticlogs', associationType = 1,
          title = tr('Razão VP/VS'),
          description = tr('Razão entre as velocidades compressional e cisalhante.'),
          valueType = 'number', unitCategory = '1',
          mnem = { 'VPVS', 'VP_VS' } }

Semantic{ tag = 'poissonratio', father = 'acousticlogs', associationType = 1,
          title = tr('Razão de Poisson'),
          description = tr('Razão de Poisson dinâmica obtida das velocidades compressional e cisalhante.'),
          valueType = 'number', unitCategory = '1',
          mnem = { 'PR', 'POIS', 'PRAT', 'POISSON' } }

Semantic{ tag = 'acousticimpedance', father = 'acousticlogs', associationType = 1,
          title = tr('Impedância acústica'),
          description = tr('Produto da densidade pela velocidade compressional.'),
          valueType = 'number', unitCategory = 'm-2.kg.s-1', defUnit = 'kg/(m2.s)',
          mnem = { 'AI', 'IMP', 'PIMP', 'ZP', 'AIMP' } }

Semantic{ tag = 'cementbondamplitude', father = 'acousticlogs', associationType = 1,
          title = tr('Amplitude de cimentação (CBL)'),
          description = tr('Amplitude do primeiro sinal acústico no revestimento, usada na avaliação da cimentação.'),
          valueType = 'number', unitCategory = 'm2.kg.s-3.A-1', defUnit = 'mV',
          mnem = { 'CBL', 'CBLF', 'AMP3' },
          importUnitScript = POTENTIAL_UNITS }

-- Resistivity and conductivity

Semantic{ tag = 'resistivity', father = 'logdata', associationType = 1,
          title = tr('Resistividade'),
          description = tr('Perfis de resistividade por profundidade de investigação: profunda, média, rasa e microrresistividade.') }

Semantic{ tag = 'deepresistivity', father = 'resistivity', associationType = 1,
          title = tr('Resistividade profunda'),
          description = tr('Resistividade de maior profundidade de investigação (indução ou laterolog profundo), próxima da resistividade verdadeira da formação (RT).'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'ILD', 'RT', 'LLD', 'RD', 'RLA5', 'HDRS', 'IDPH', 'HLLD', 'RILD', 'RLLD', 'RDEP', 'RESD',
                   'RDEEP', 'ILDC', 'RT90', 'LONG', 'LN',
                   re('ah?[fot]90'), re('[ap](40|34)[hl]'), re('m[124]r(90|120)') },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m', pdmSLimitsAuto = false, pdmSLimitsFirst = 0.2, pdmSLimitsLast = 2000,
                    pdmSLimitsLog = true,
                    pdmSStyleLinePen = pen({255, 0, 0}, 'solid', 1) } }

Semantic{ tag = 'mediumresistivity', father = 'resistivity', associationType = 1,
          title = tr('Resistividade média'),
          description = tr('Resistividade de profundidade de investigação intermediária (indução média).'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'ILM', 'RM', 'HMRS', 'RILM', 'IMPH', 'RMED', 'RESM', 'RT60', 'RT30', 'RLA3', 'RLA4',
                   re('ah?[fot][36]0'), re('[ap](28|22)[hl]'), re('m[124]r(30|60)') },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m', pdmSLimitsAuto = false, pdmSLimitsFirst = 0.2, pdmSLimitsLast = 2000,
                    pdmSLimitsLog = true,
                    pdmSStyleLinePen = pen({0, 0, 255}, 'dash', 1) } }

Semantic{ tag = 'shallowresistivity', father = 'resistivity', associationType = 1,
          title = tr('Resistividade rasa'),
          description = tr('Resistividade de pequena profundidade de investigação (laterolog raso, SFL, normal curta).'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'LLS', 'SFL', 'SFLU', 'SFLA', 'LL8', 'RS', 'HLLS', 'RLLS', 'RSHAL', 'RESS', 'SN', 'SHRT',
                   'RT10', 'RT20', 'RLA1', 'RLA2', 'DFL',
                   re('ah?[fot][12]0'), re('[ap]16[hl]'), re('m[124]r(10|20)') },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m', pdmSLimitsAuto = false, pdmSLimitsFirst = 0.2, pdmSLimitsLast = 2000,
                    pdmSLimitsLog = true,
                    pdmSStyleLinePen = pen({0, 128, 0}, 'dot', 1) } }

Semantic{ tag = 'microresistivity', father = 'resistivity', associationType = 1,
          title = tr('Microrresistividade'),
          description = tr('Resistividade da zona lavada (RXO) medida por ferramentas de patim (MSFL, microlog, microlaterolog).'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'MSFL', 'MSFC', 'RXOZ', 'RXO8', 'RXO', 'MLL', 'MCFL', 'PROX', 'ML', 'MINV', 'MNOR',
                   'BMIN', 'BMNO', 'RMLL' },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m', pdmSLimitsAuto = false, pdmSLimitsFirst = 0.2, pdmSLimitsLast = 2000,
                    pdmSLimitsLog = true,
                    pdmSStyleLinePen = pen({0, 0, 0}, 'dashdot', 1) } }

Semantic{ tag = 'mudresistivitylog', father = 'resistivity', associationType = 1,
          title = tr('Resistividade da lama (perfil)'),
          description = tr('Resistividade do fluido de perfuração medida continuamente no poço.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'MRES', 'RMUD' },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m' } }

Semantic{ tag = 'conductivity', father = 'logdata', associationType = 1,
          title = tr('Condutividade'),
          description = tr('Condutividade da formação medida pelas ferramentas de indução.') }

Semantic{ tag = 'conductivitylongspacing', father = 'conductivity', associationType = 1,
          title = tr('Condutividade (espaçamento longo)'),
          description = tr('Condutividade medida pelo arranjo de espaçamento longo da indução (investigação profunda).'),
          valueType = 'number', unitCategory = 'm-3.kg-1.s3.A2', defUnit = 'mmho/m',
          mnem = { 'CILD', 'CIDP', 'CIL' },
          importUnitScript = CONDUCTIVITY_UNITS }

Semantic{ tag = 'conductivityshortspacing', father = 'conductivity', associationType = 1,
          title = tr('Condutividade (espaçamento curto)'),
          description = tr('Condutividade medida pelo arranjo de espaçamento curto da indução (investigação média).'),
          valueType = 'number', unitCategory = 'm-3.kg-1.s3.A2', defUnit = 'mmho/m',
          mnem = { 'CILM', 'CIMP', 'CIM' },
          importUnitScript = CONDUCTIVITY_UNITS }

-- Spontaneous potential, temperature, pressure

Semantic{ tag = 'spontaneouspotential', father = 'logdata', associationType = 1,
          title = tr('Potencial espontâneo (SP)'),
          description = tr('Diferença de potencial natural entre um eletrodo no poço e a superfície.'),
          valueType = 'number', unitCategory = 'm2.kg.s-3.A-1', defUnit = 'mV',
          mnem = { 'SP', 'SPBR', 'SPC', 'SPR', 'SP1', 'SP2', 'PS', 'SPA' },
          importUnitScript = POTENTIAL_UNITS,
          extra = { pdmSWorkUnit = 'mV' } }

Semantic{ tag = 'wtep', father = 'logdata', associationType = 1,
          title = tr('Temperatura do poço'),
          description = tr('Temperatura medida no poço (perfil de temperatura ou temperatura de fundo registrada).'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'TEMP', 'MTEM', 'HTEM', 'WTEP', 'BHT', 'TMP', 'MTEMP', 'TEMPERATURE', 'TEMPERATURA',
                   'ATMP', 'TEMPC', 'TEMPF' },
          importUnitScript = TEMPERATURE_UNITS,
          extra = { pdmSWorkUnit = 'degC' } }

Semantic{ tag = 'formationpressure', father = 'logdata', associationType = 1,
          title = tr('Pressão de formação'),
          description = tr('Pressão de poros medida por testadores de formação a cabo ou durante a perfuração.'),
          valueType = 'number', unitCategory = 'm-1.kg.s-2', defUnit = 'psi',
          mnem = { 'PRES', 'FPRS', 'FPRE', 'PFORM', 'PRESSURE' },
          importUnitScript = PRESSURE_UNITS }

-- Nuclear magnetic resonance

Semantic{ tag = 'nmr', father = 'logdata', associationType = 1,
          title = tr('Ressonância magnética nuclear'),
          description = tr('Porosidades, volumes de fluido e tempo de relaxação da ressonância magnética.') }

Semantic{ tag = 'nmrtotalporosity', father = 'nmr', associationType = 1,
          title = tr('Porosidade total (RMN)'),
          description = tr('Porosidade total da ressonância magnética.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'TCMR' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 'nmreffectiveporosity', father = 'nmr', associationType = 1,
          title = tr('Porosidade efetiva (RMN)'),
          description = tr('Porosidade efetiva da ressonância magnética (sem a água ligada às argilas).'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'CMRP', 'MPHI' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 'boundfluidvolume', father = 'nmr', associationType = 1,
          title = tr('Volume de fluido irredutível (BVI)'),
          description = tr('Volume de fluido ligado (irredutível) obtido da ressonância magnética.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'BFV', 'MBVI', 'BVI', 'CBVI' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 'freefluidvolume', father = 'nmr', associationType = 1,
          title = tr('Volume de fluido livre (FFI)'),
          description = tr('Volume de fluido livre (móvel) obtido da ressonância magnética.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'CMFF', 'MFFI', 'FFI', 'FFV' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 't2logmean', father = 'nmr', associationType = 1,
          title = tr('Média logarítmica de T2'),
          description = tr('Média logarítmica da distribuição do tempo de relaxação transversal T2.'),
          valueType = 'number', unitCategory = 's', defUnit = 'ms',
          mnem = { 'T2LM', 'T2LOG', 'T2GM' },
          importUnitScript = TIME_UNITS }

-- Acquisition

Semantic{ tag = 'loggingoperation', father = 'logdata', associationType = 1,
          title = tr('Parâmetros de aquisição'),
          description = tr('Medidas operacionais da perfilagem: tensão, velocidade do cabo e localizador de luvas.') }

Semantic{ tag = 'tension', father = 'loggingoperation', associationType = 1,
          title = tr('Tensão no cabo'),
          description = tr('Tensão no cabo de perfilagem (na superfície ou na cabeça da ferramenta).'),
          valueType = 'number', unitCategory = 'm.kg.s-2', defUnit = 'lbf',
          mnem = { 'TENS', 'TEN', 'HTEN', 'TENSION', 'CTEN', 'DHTN' },
          importUnitScript = FORCE_UNITS }

Semantic{ tag = 'cablespeed', father = 'loggingoperation', associationType = 1,
          title = tr('Velocidade do cabo'),
          description = tr('Velocidade de deslocamento da ferramenta durante a perfilagem.'),
          valueType = 'number', unitCategory = 'm.s-1', defUnit = 'm/h',
          mnem = { 'CS', 'SPEED', 'LSPD', 'SPED', 'CSPD', 'SPD' },
          importUnitScript = VELOCITY_UNITS }

Semantic{ tag = 'casingcollarlocator', father = 'loggingoperation', associationType = 1,
          title = tr('Localizador de luvas (CCL)'),
          description = tr('Sinal do localizador de luvas do revestimento, usado para correlação de profundidade.'),
          valueType = 'number',
          mnem = { 'CCL', 'CCLU' } }


---------------------------------------------------------------------------------------
-- Petrophysical interpretation curves
---------------------------------------------------------------------------------------

Semantic{ tag = 'petrophysicalcurves', associationType = 1,
          title = tr('Curvas petrofísicas'),
          description = tr('Resultados de interpretação petrofísica: porosidades, saturações, argilosidade, permeabilidade e net pay.') }

Semantic{ tag = 'porosity', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Porosidade'),
          description = tr('Porosidade da formação calculada a partir de perfis, por exemplo a porosidade-densidade (PHID).'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'PHI', 'POR', 'PORO', 'POROSITY', 'POROSIDADE', 'PHIA', 'PHIX', 'PHND', 'PHIND',
                   'DPHI', 'DPHZ', 'DPOR', 'PHID', 'DPHS', 'DPHL' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v' } }

Semantic{ tag = 'totalporosity', father = 'porosity', associationType = 1,
          title = tr('Porosidade total'),
          description = tr('Porosidade total da formação, incluindo a água ligada às argilas.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'PHIT', 'PHT', 'PHITOT' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v' } }

Semantic{ tag = 'effectiveporosity', father = 'porosity', associationType = 1,
          title = tr('Porosidade efetiva'),
          description = tr('Porosidade efetiva da formação, descontada a contribuição das argilas.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'PHIE', 'PHIEFF', 'PHE', 'PHI_E' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v' } }

Semantic{ tag = 'sonicporosity', father = 'porosity', associationType = 1,
          title = tr('Porosidade sônica'),
          description = tr('Porosidade da formação calculada a partir do perfil sônico.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'SPHI', 'SPOR', 'PHIS' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v' } }

Semantic{ tag = 'saturation', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Saturação de água'),
          description = tr('Fração do volume poroso ocupada por água na zona virgem.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'SW', 'SWT', 'SWE', 'SWA', 'SWS', 'SWIN', 'SWAR', 'SWU' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v', pdmSLimitsAuto = false, pdmSLimitsFirst = 1, pdmSLimitsLast = 0 } }

Semantic{ tag = 'flushedzonesaturation', father = 'saturation', associationType = 1,
          title = tr('Saturação de água da zona lavada'),
          description = tr('Fração do volume poroso ocupada por água (filtrado) na zona lavada.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'SXO', 'SXOT', 'SXOE' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v' } }

Semantic{ tag = 'bulkvolumewater', father = 'saturation', associationType = 1,
          title = tr('Volume total de água (BVW)'),
          description = tr('Volume de água por volume de rocha: porosidade vezes saturação de água.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'BVW', 'BVWT', 'BVWE' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v' } }

Semantic{ tag = 'shalevolume', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Volume de folhelho'),
          description = tr('Fração volumétrica de folhelho (argilosidade) da formação.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'VSH', 'VCL', 'VSHALE', 'VCLAY', 'VSHGR', 'VCLGR', 'VSHSP', 'VSHND', 'VCLND', 'VWCL',
                   'VSHL', 'VARG' },
          importUnitScript = FRACTION_UNITS,
          extra = { pdmSWorkUnit = 'v/v', pdmSLimitsAuto = false, pdmSLimitsFirst = 0, pdmSLimitsLast = 1 } }

Semantic{ tag = 'permeability', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Permeabilidade'),
          description = tr('Permeabilidade da formação estimada ou medida.'),
          valueType = 'number', unitCategory = 'm2', defUnit = 'mD',
          mnem = { 'PERM', 'K', 'KLOG', 'KINT', 'PERMEABILITY', 'PERMEABILIDADE', 'KH', 'KV', 'PERMH',
                   'PERMV', 'KAIR', 'KTIM', 'KSDR' },
          importUnitScript = PERMEABILITY_UNITS,
          extra = { pdmSWorkUnit = 'mD', pdmSLimitsAuto = false, pdmSLimitsFirst = 0.01, pdmSLimitsLast = 10000,
                    pdmSLimitsLog = true } }

Semantic{ tag = 'waterresistivity', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Resistividade da água de formação'),
          description = tr('Resistividade da água de formação (RW) corrigida para a temperatura de cada ponto.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RW' },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m' } }

Semantic{ tag = 'apparentwaterresistivity', father = 'waterresistivity', associationType = 1,
          title = tr('Resistividade aparente da água (RWA)'),
          description = tr('Resistividade da água calculada pela equação de Archie supondo saturação de água igual a 1.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RWA' },
          importUnitScript = RESISTIVITY_UNITS,
          extra = { pdmSWorkUnit = 'ohm.m' } }

Semantic{ tag = 'payflag', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Flag de recurso recuperável'),
          description = tr('Curva de flags (0/1) para sinalizar pontos com recurso recuperável, utilizada para estimativa do NetPay.'),
          valueType = 'number',
          mnem = { 'PAYFLAG', 'PAY', 'PAY_FLAG', 'PAYF' } }

Semantic{ tag = 'netpay', father = 'petrophysicalcurves', associationType = 1,
          title = tr('Net pay'),
          description = tr('Curva de NetPay. Nela é apresentado o acumulado da coluna de recurso recuperável conforme a profundidade aumenta.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'NETPAY', 'NET_PAY', 'NPAY' },
          importUnitScript = LENGTH_UNITS }


---------------------------------------------------------------------------------------
-- Geology: lithology, facies, biostratigraphy, hydrocarbon shows, markers and layers
---------------------------------------------------------------------------------------

Semantic{ tag = 'geology', associationType = 1,
          title = tr('Geologia'),
          description = tr('Descrições geológicas associadas à profundidade: litologia, fácies, bioestratigrafia, indícios de hidrocarbonetos, marcadores e camadas.') }

Semantic{ tag = 'lithologyinternalcode', father = 'geology', associationType = 1,
          title = tr('Litologia (código do catálogo)'),
          description = tr('Identificadores das litologias do catálogo de litologias do projeto.'),
          valueType = 'number', systemUseOnly = true }

Semantic{ tag = 'lithologyexternaldata', father = 'geology', associationType = 1,
          title = tr('Litologia (dados externos)'),
          description = tr('Códigos ou nomes de litologia de uma fonte externa (arquivos importados), a serem traduzidos por um mapeamento de litologias.'),
          mnem = { 'LITH', 'LITO', 'LITHO', 'LITHOLOGY', 'LITOLOGIA', 'LIT', 'LITHCODE', 'LITH_CODE' } }

Semantic{ tag = 'facies', father = 'geology', associationType = 1,
          title = tr('Fácies'),
          description = tr('Códigos ou nomes de fácies (litofácies, eletrofácies) ao longo do poço.'),
          mnem = { 'FACIES', 'FAC', 'LITHOFACIES', 'ELECTROFACIES' } }

Semantic{ tag = 'biostratigraphy', father = 'geology', associationType = 1,
          title = tr('Bioestratigrafia'),
          description = tr('Biozonas ou unidades bioestratigráficas por intervalo de profundidade.'),
          valueType = 'string',
          mnem = { 'BIO', 'BIOSTRAT', 'BIOSTRATIGRAPHY', 'BIOESTRATIGRAFIA', 'BIOZONE', 'BIOZONA' } }

Semantic{ tag = 'hydrocarbonindications', father = 'geology', associationType = 1,
          title = tr('Indícios de hidrocarbonetos'),
          description = tr('Indícios de hidrocarbonetos (IHC) por intervalo: tipo, origem e amostra.') }

Semantic{ tag = 'ihctype', father = 'hydrocarbonindications', associationType = 1,
          title = tr('Tipo do indício (IHC)'),
          description = tr('Tipo do indício de hidrocarboneto observado no intervalo.'),
          valueType = 'string',
          mnem = { 'IHCTYPE', 'IHC_TYPE', 'TIPO_IHC' } }

Semantic{ tag = 'ihcorigin', father = 'hydrocarbonindications', associationType = 1,
          title = tr('Origem do indício (IHC)'),
          description = tr('Origem da observação do indício de hidrocarboneto (calha, testemunho, teste etc.).'),
          valueType = 'string',
          mnem = { 'IHCORIGIN', 'IHC_ORIGIN', 'ORIGEM_IHC' } }

Semantic{ tag = 'ihcsample', father = 'hydrocarbonindications', associationType = 1,
          title = tr('Amostra do indício (IHC)'),
          description = tr('Amostra em que o indício de hidrocarboneto foi observado.'),
          valueType = 'string',
          mnem = { 'IHCSAMPLE', 'IHC_SAMPLE', 'AMOSTRA_IHC' } }

Semantic{ tag = 'markerdata', father = 'geology', associationType = 1,
          title = tr('Dados de marcadores'),
          description = tr('Dados internos dos marcadores do catálogo de marcadores e camadas.'),
          valueType = 'string', systemUseOnly = true }

Semantic{ tag = 'layerdata', father = 'geology', associationType = 1,
          title = tr('Dados de camadas'),
          description = tr('Dados internos das camadas do catálogo de marcadores e camadas.'),
          valueType = 'string', systemUseOnly = true }


---------------------------------------------------------------------------------------
-- Organic geochemistry
---------------------------------------------------------------------------------------

Semantic{ tag = 'geochemistry', associationType = 1,
          title = tr('Geoquímica orgânica'),
          description = tr('Análises geoquímicas de rocha: carbono orgânico, pirólise e maturação térmica.') }

Semantic{ tag = 'toc', father = 'geochemistry', associationType = 1,
          title = tr('Carbono orgânico total (COT)'),
          description = tr('Teor de carbono orgânico total da rocha, em porcentagem do peso.'),
          valueType = 'number', unitCategory = '1', defUnit = '%',
          mnem = { 'TOC', 'COT', 'CORG' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = '%' } }

Semantic{ tag = 'pyrolysis', father = 'geochemistry', associationType = 1,
          title = tr('Pirólise Rock-Eval'),
          description = tr('Parâmetros da pirólise Rock-Eval: S1, S2, S3, Tmáx e índices derivados.') }

Semantic{ tag = 's1', father = 'pyrolysis', associationType = 1,
          title = tr('S1 (hidrocarbonetos livres)'),
          description = tr('Hidrocarbonetos livres liberados na pirólise até 300 °C, em mg HC por g de rocha.'),
          valueType = 'number', unitCategory = '1', defUnit = 'mg/g',
          mnem = { 'S1' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'mg/g' } }

Semantic{ tag = 's2', father = 'pyrolysis', associationType = 1,
          title = tr('S2 (potencial gerador)'),
          description = tr('Hidrocarbonetos gerados pelo craqueamento do querogênio na pirólise, em mg HC por g de rocha.'),
          valueType = 'number', unitCategory = '1', defUnit = 'mg/g',
          mnem = { 'S2' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'mg/g' } }

Semantic{ tag = 's3', father = 'pyrolysis', associationType = 1,
          title = tr('S3 (CO2 orgânico)'),
          description = tr('CO2 liberado pela matéria orgânica na pirólise, em mg CO2 por g de rocha.'),
          valueType = 'number', unitCategory = '1', defUnit = 'mg/g',
          mnem = { 'S3' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'mg/g' } }

Semantic{ tag = 'tmax', father = 'pyrolysis', associationType = 1,
          title = tr('Tmáx'),
          description = tr('Temperatura de máxima geração de hidrocarbonetos do pico S2, indicadora de maturação.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'TMAX' },
          importUnitScript = TEMPERATURE_UNITS,
          extra = { pdmSWorkUnit = 'degC' } }

Semantic{ tag = 'hi', father = 'pyrolysis', associationType = 1,
          title = tr('Índice de hidrogênio (IH)'),
          description = tr('Razão S2/COT, em mg HC por g de carbono orgânico.'),
          valueType = 'number', unitCategory = '1', defUnit = 'mg/g',
          mnem = { 'HI', 'IH' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'mg/g' } }

Semantic{ tag = 'oi', father = 'pyrolysis', associationType = 1,
          title = tr('Índice de oxigênio (IO)'),
          description = tr('Razão S3/COT, em mg CO2 por g de carbono orgânico.'),
          valueType = 'number', unitCategory = '1', defUnit = 'mg/g',
          mnem = { 'OI', 'IO' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = 'mg/g' } }

Semantic{ tag = 'pi', father = 'pyrolysis', associationType = 1,
          title = tr('Índice de produção (IP)'),
          description = tr('Razão S1/(S1+S2), indicadora da conversão do querogênio em hidrocarbonetos.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'PI', 'IP' },
          importUnitScript = RATIO_UNITS }

Semantic{ tag = 'ro', father = 'geochemistry', associationType = 1,
          title = tr('Reflectância de vitrinita (Ro)'),
          description = tr('Reflectância de vitrinita medida, indicadora de maturação térmica, em porcentagem.'),
          valueType = 'number', unitCategory = '1', defUnit = '%',
          mnem = { 'RO', 'VRO', 'VR' },
          importUnitScript = RATIO_UNITS,
          extra = { pdmSWorkUnit = '%' } }


---------------------------------------------------------------------------------------
-- Drilling and mud logging
---------------------------------------------------------------------------------------

Semantic{ tag = 'drillingdata', associationType = 1,
          title = tr('Dados de perfuração'),
          description = tr('Parâmetros de perfuração e de perfilagem de lama registrados ao longo do poço.') }

Semantic{ tag = 'rateofpenetration', father = 'drillingdata', associationType = 1,
          title = tr('Taxa de penetração (ROP)'),
          description = tr('Velocidade de avanço da broca.'),
          valueType = 'number', unitCategory = 'm.s-1', defUnit = 'm/h',
          mnem = { 'ROP', 'ROPA', 'ROP5' },
          importUnitScript = VELOCITY_UNITS,
          extra = { pdmSWorkUnit = 'm/h' } }

Semantic{ tag = 'weightonbit', father = 'drillingdata', associationType = 1,
          title = tr('Peso sobre a broca (WOB)'),
          description = tr('Peso aplicado sobre a broca durante a perfuração.'),
          valueType = 'number', unitCategory = 'm.kg.s-2', defUnit = 'klbf',
          mnem = { 'WOB', 'SWOB', 'WOBA' },
          importUnitScript = FORCE_UNITS }

Semantic{ tag = 'totalgas', father = 'drillingdata', associationType = 1,
          title = tr('Gás total'),
          description = tr('Teor de gás total no fluido de perfuração registrado pela perfilagem de lama.'),
          valueType = 'number', unitCategory = '1', defUnit = '%',
          mnem = { 'TGAS', 'TG', 'GAS', 'TOTGAS', 'GASTOT' },
          importUnitScript = RATIO_UNITS }

Semantic{ tag = 'mudweightlog', father = 'drillingdata', associationType = 1,
          title = tr('Peso da lama (perfil)'),
          description = tr('Densidade do fluido de perfuração registrada ao longo da perfuração.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'MWIN', 'MDIN', 'MW', 'MUDWT' },
          importUnitScript = DENSITY_UNITS }


---------------------------------------------------------------------------------------
-- Basin modelling results (made by the program)
---------------------------------------------------------------------------------------

Semantic{ tag = 'basinmodel', associationType = 1, systemUseOnly = true,
          title = tr('Modelagem de bacias'),
          description = tr('Perfis calculados pela modelagem de bacias.') }

Semantic{ tag = 'model_temp', father = 'basinmodel', associationType = 1, systemUseOnly = true,
          title = tr('Temperatura modelada'),
          description = tr('Temperatura calculada pela modelagem de bacias.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC' }

Semantic{ tag = 'model_hf', father = 'basinmodel', associationType = 1, systemUseOnly = true,
          title = tr('Fluxo de calor modelado'),
          description = tr('Fluxo de calor calculado pela modelagem de bacias.'),
          valueType = 'number', unitCategory = 'kg.s-3', defUnit = 'mW/m2' }

Semantic{ tag = 'model_phi', father = 'basinmodel', associationType = 1, systemUseOnly = true,
          title = tr('Porosidade modelada'),
          description = tr('Porosidade calculada pela modelagem de bacias.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v' }

Semantic{ tag = 'model_cond', father = 'basinmodel', associationType = 1, systemUseOnly = true,
          title = tr('Condutividade térmica modelada'),
          description = tr('Condutividade térmica calculada pela modelagem de bacias.'),
          valueType = 'number', unitCategory = 'm.kg.s-3.K-1', defUnit = 'W/m/K' }

Semantic{ tag = 'model_ro', father = 'basinmodel', associationType = 1, systemUseOnly = true,
          title = tr('Reflectância de vitrinita modelada (EasyRo)'),
          description = tr('Reflectância de vitrinita calculada pela modelagem de bacias (EasyRo).'),
          valueType = 'number', unitCategory = '1', defUnit = '%' }


---------------------------------------------------------------------------------------
-- Well attributes: LAS ~Well and ~Parameter items, LIS and DLIS constants
---------------------------------------------------------------------------------------

Semantic{ tag = 'wellattributes', associationType = 0,
          title = tr('Atributos do poço'),
          description = tr('Informações do cabeçalho de arquivos de perfis e atributos gerais do poço.') }

-- Identification

Semantic{ tag = 'wellidentification', father = 'wellattributes', associationType = 0,
          title = tr('Identificação do poço'),
          description = tr('Nome, campo, operadora e demais dados de identificação do poço.') }

Semantic{ tag = 'well:name', father = 'wellidentification', associationType = 0,
          title = tr('Nome do poço'),
          description = tr('Nome do poço.'),
          valueType = 'string',
          mnem = { 'WELL', 'WN', 'WELLNAME', 'WELL_NAME', 'POCO', 'NOME_POCO' } }

Semantic{ tag = 'well:field', father = 'wellidentification', associationType = 0,
          title = tr('Campo'),
          description = tr('Nome do campo de petróleo ou gás.'),
          valueType = 'string',
          mnem = { 'FLD', 'FN', 'FIELD', 'CAMPO' } }

Semantic{ tag = 'well:company', father = 'wellidentification', associationType = 0,
          title = tr('Operadora'),
          description = tr('Empresa operadora do poço.'),
          valueType = 'string',
          mnem = { 'COMP', 'CN', 'COMPANY', 'OPERATOR', 'OPER', 'EMPRESA', 'OPERADORA' } }

Semantic{ tag = 'well:servicecompany', father = 'wellidentification', associationType = 0,
          title = tr('Companhia de serviço'),
          description = tr('Companhia de serviço que realizou a perfilagem.'),
          valueType = 'string',
          mnem = { 'SRVC', 'SERVICE', 'SERVICECOMPANY', 'CONTRACTOR' } }

Semantic{ tag = 'well:location', father = 'wellidentification', associationType = 0,
          title = tr('Localização'),
          description = tr('Descrição da localização do poço.'),
          valueType = 'string',
          mnem = { 'LOC', 'LOCATION', 'LOCALIZACAO' } }

Semantic{ tag = 'well:province', father = 'wellidentification', associationType = 0,
          title = tr('Província'),
          description = tr('Província (divisão administrativa) do poço.'),
          valueType = 'string',
          mnem = { 'PROV', 'PROVINCE' } }

Semantic{ tag = 'well:county', father = 'wellidentification', associationType = 0,
          title = tr('Município'),
          description = tr('Município ou condado do poço.'),
          valueType = 'string',
          mnem = { 'CNTY', 'COUN', 'COUNTY', 'MUNICIPIO' } }

Semantic{ tag = 'well:state', father = 'wellidentification', associationType = 0,
          title = tr('Estado'),
          description = tr('Estado ou unidade da federação do poço.'),
          valueType = 'string',
          mnem = { 'STAT', 'STATE', 'ESTADO', 'UF' } }

Semantic{ tag = 'well:country', father = 'wellidentification', associationType = 0,
          title = tr('País'),
          description = tr('País do poço.'),
          valueType = 'string',
          mnem = { 'CTRY', 'NATI', 'COUNTRY', 'PAIS' } }

Semantic{ tag = 'well:basin', father = 'wellidentification', associationType = 0,
          title = tr('Bacia'),
          description = tr('Bacia sedimentar do poço.'),
          valueType = 'string',
          mnem = { 'BASIN', 'BACIA' } }

Semantic{ tag = 'well:block', father = 'wellidentification', associationType = 0,
          title = tr('Bloco'),
          description = tr('Bloco exploratório ou concessão do poço.'),
          valueType = 'string',
          mnem = { 'BLOCK', 'BLOCO' } }

Semantic{ tag = 'well:rig', father = 'wellidentification', associationType = 0,
          title = tr('Sonda'),
          description = tr('Sonda de perfuração do poço.'),
          valueType = 'string',
          mnem = { 'RIG', 'SONDA' } }

Semantic{ tag = 'well:uwi', father = 'wellidentification', associationType = 0,
          title = tr('Identificador único do poço (UWI)'),
          description = tr('Identificador único do poço.'),
          valueType = 'string',
          mnem = { 'UWI' } }

Semantic{ tag = 'well:api', father = 'wellidentification', associationType = 0,
          title = tr('Número API'),
          description = tr('Número API do poço.'),
          valueType = 'string',
          mnem = { 'API', 'APIN' } }

Semantic{ tag = 'well:licence', father = 'wellidentification', associationType = 0,
          title = tr('Licença'),
          description = tr('Número da licença do poço.'),
          valueType = 'string',
          mnem = { 'LIC', 'LICENSE', 'LICENCE' } }

Semantic{ tag = 'well:spuddate', father = 'wellidentification', associationType = 0,
          title = tr('Data de início da perfuração'),
          description = tr('Data de início da perfuração do poço (spud), no formato AAAA-MM-DD.'),
          valueType = 'date',
          mnem = { 'SPUD', 'SPUDDATE', 'SPUD_DATE' } }

-- Position

Semantic{ tag = 'welllocation', father = 'wellattributes', associationType = 0,
          title = tr('Posição do poço'),
          description = tr('Coordenadas da cabeça do poço e seu sistema de referência.') }

Semantic{ tag = 'well:latitude', father = 'welllocation', associationType = 0,
          title = tr('Latitude'),
          description = tr('Latitude da cabeça do poço, em graus decimais (negativa no hemisfério sul).'),
          valueType = 'number', unitCategory = 'rad', defUnit = 'deg',
          mnem = { 'LATI', 'LAT', 'LATITUDE' },
          importUnitScript = ANGLE_UNITS }

Semantic{ tag = 'well:longitude', father = 'welllocation', associationType = 0,
          title = tr('Longitude'),
          description = tr('Longitude da cabeça do poço, em graus decimais (negativa a oeste de Greenwich).'),
          valueType = 'number', unitCategory = 'rad', defUnit = 'deg',
          mnem = { 'LONG', 'LON', 'LONGITUDE' },
          importUnitScript = ANGLE_UNITS }

Semantic{ tag = 'well:x', father = 'welllocation', associationType = 0,
          title = tr('Coordenada X (leste)'),
          description = tr('Coordenada leste (UTM ou projetada) da cabeça do poço.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'X', 'XCOORD', 'X_COORD', 'EASTING', 'UTMX' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'well:y', father = 'welllocation', associationType = 0,
          title = tr('Coordenada Y (norte)'),
          description = tr('Coordenada norte (UTM ou projetada) da cabeça do poço.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'Y', 'YCOORD', 'Y_COORD', 'NORTHING', 'UTMY' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'well:geodeticdatum', father = 'welllocation', associationType = 0,
          title = tr('Datum geodésico'),
          description = tr('Datum geodésico das coordenadas do poço (por exemplo SAD69, SIRGAS2000, WGS84).'),
          valueType = 'string',
          mnem = { 'GDAT', 'GEOD', 'DATUM' } }

Semantic{ tag = 'well:coordinatesystem', father = 'welllocation', associationType = 0,
          title = tr('Sistema de coordenadas horizontal'),
          description = tr('Sistema de coordenadas horizontal das coordenadas X e Y (por exemplo UTM).'),
          valueType = 'string',
          mnem = { 'HZCS' } }

Semantic{ tag = 'well:utmzone', father = 'welllocation', associationType = 0,
          title = tr('Fuso UTM'),
          description = tr('Número do fuso UTM das coordenadas X e Y.'),
          valueType = 'number',
          mnem = { 'UTM', 'UTMZONE', 'UTM_ZONE' } }

Semantic{ tag = 'well:centralmeridian', father = 'welllocation', associationType = 0,
          title = tr('Meridiano central'),
          description = tr('Meridiano central da projeção UTM, em graus.'),
          valueType = 'number', unitCategory = 'rad', defUnit = 'deg',
          mnem = { 'MC' },
          importUnitScript = ANGLE_UNITS }

-- Elevations and depth references

Semantic{ tag = 'wellelevations', father = 'wellattributes', associationType = 0,
          title = tr('Cotas e referências de profundidade'),
          description = tr('Elevações da mesa rotativa e do terreno, lâmina d\'água e referências das profundidades.') }

Semantic{ tag = 'rotarytable', father = 'wellelevations', associationType = 0,
          title = tr('Elevação da mesa rotativa'),
          description = tr('Altura da mesa rotativa (kelly bushing) em relação ao nível do mar.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'EKB', 'KB', 'ERT', 'RTE', 'EMR', 'MR', 'ELKB', 'KBE', 'EREF', 'ELEV_KB', 'KB_ELEV', 'MESA' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'cb', father = 'wellelevations', associationType = 0,
          title = tr('Cota batimétrica (lâmina d\'água)'),
          description = tr('Profundidade da lâmina d\'água no local do poço.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'CB', 'WD', 'WDEP', 'WATER_DEPTH', 'WATERDEPTH', 'LDA', 'LAMINA', 'BATIMETRIA', 'BAT' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'bap', father = 'wellelevations', associationType = 0,
          title = tr('Elevação do terreno (BAP)'),
          description = tr('Elevação do terreno (ou da base do adaptador de produção) em relação ao nível do mar.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'EGL', 'GL', 'GLE', 'BAP', 'ELGL', 'GRD_ELEV' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'well:derrickfloor', father = 'wellelevations', associationType = 0,
          title = tr('Elevação do piso da sonda'),
          description = tr('Elevação do piso da sonda (derrick floor) em relação ao nível do mar.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'EDF', 'DF', 'ELDF' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'well:permanentdatum', father = 'wellelevations', associationType = 0,
          title = tr('Datum permanente'),
          description = tr('Datum permanente das elevações (por exemplo terreno ou nível do mar).'),
          valueType = 'string',
          mnem = { 'PDAT', 'PD' } }

Semantic{ tag = 'well:permanentdatumelevation', father = 'wellelevations', associationType = 0,
          title = tr('Elevação do datum permanente'),
          description = tr('Elevação do datum permanente em relação ao nível do mar.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'EPD', 'ELPD' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'well:abovepermanentdatum', father = 'wellelevations', associationType = 0,
          title = tr('Altura acima do datum permanente'),
          description = tr('Altura da referência das profundidades acima do datum permanente.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'APD' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'logmeasuredfrom', father = 'wellelevations', associationType = 0,
          title = tr('Referência das profundidades do perfil'),
          description = tr('Referência a partir da qual as profundidades do perfil foram medidas (mesa rotativa, kelly bushing, terreno, nível do mar).'),
          valueType = 'string',
          mnem = { 'LMF', 'LOGMEASUREDFROM', 'LOG_MEASURED_FROM' } }

Semantic{ tag = 'well:drillingmeasuredfrom', father = 'wellelevations', associationType = 0,
          title = tr('Referência das profundidades da perfuração'),
          description = tr('Referência a partir da qual as profundidades da perfuração foram medidas.'),
          valueType = 'string',
          mnem = { 'DMF' } }

Semantic{ tag = 'tvd', father = 'wellelevations', associationType = 0,
          title = tr('Profundidades verticais'),
          description = tr('Indica se as profundidades do arquivo são verticais verdadeiras (valores "yes" ou "true").'),
          valueType = 'string',
          mnem = { 'TVD', 'TVDFLAG', 'TVD_FLAG', 'ISTVD' } }

Semantic{ tag = 'well:totaldepth', father = 'wellelevations', associationType = 0,
          title = tr('Profundidade final'),
          description = tr('Profundidade final do poço (sondador ou perfilagem).'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'TD', 'TDD', 'TDL', 'TOTALDEPTH', 'TOTAL_DEPTH' },
          importUnitScript = LENGTH_UNITS }

-- Log file header and run parameters

Semantic{ tag = 'logheader', father = 'wellattributes', associationType = 0,
          title = tr('Cabeçalho do perfil'),
          description = tr('Intervalo, amostragem e condições da corrida de perfilagem.') }

Semantic{ tag = 'log:startdepth', father = 'logheader', associationType = 0,
          title = tr('Profundidade inicial'),
          description = tr('Primeiro valor do índice do arquivo de perfis.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'STRT', 'START' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:stopdepth', father = 'logheader', associationType = 0,
          title = tr('Profundidade final do arquivo'),
          description = tr('Último valor do índice do arquivo de perfis.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'STOP' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:step', father = 'logheader', associationType = 0,
          title = tr('Intervalo de amostragem'),
          description = tr('Passo entre amostras consecutivas do índice (zero quando irregular).'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'STEP' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:nullvalue', father = 'logheader', associationType = 0,
          title = tr('Valor nulo'),
          description = tr('Valor que indica ausência de dado no arquivo de perfis.'),
          valueType = 'number',
          mnem = { 'NULL' } }

Semantic{ tag = 'log:date', father = 'logheader', associationType = 0,
          title = tr('Data da perfilagem'),
          description = tr('Data em que o perfil foi registrado, como escrita no arquivo.'),
          valueType = 'string',
          mnem = { 'DATE', 'LOGDATE', 'RUNDATE' } }

Semantic{ tag = 'log:run', father = 'logheader', associationType = 0,
          title = tr('Número da corrida'),
          description = tr('Número da corrida de perfilagem.'),
          valueType = 'string',
          mnem = { 'RUN', 'RUNNUMBER', 'RUN_NUMBER' } }

Semantic{ tag = 'log:toploginterval', father = 'logheader', associationType = 0,
          title = tr('Topo do intervalo perfilado'),
          description = tr('Profundidade do topo do intervalo perfilado.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'TLI' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:bottomloginterval', father = 'logheader', associationType = 0,
          title = tr('Base do intervalo perfilado'),
          description = tr('Profundidade da base do intervalo perfilado.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'BLI' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:bitsize', father = 'logheader', associationType = 0,
          title = tr('Diâmetro da broca da corrida'),
          description = tr('Diâmetro da broca no intervalo perfilado.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'in',
          mnem = { 'BS' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:casingdiameter', father = 'logheader', associationType = 0,
          title = tr('Diâmetro do revestimento'),
          description = tr('Diâmetro do último revestimento descido.'),
          valueType = 'number', unitCategory = 'm', defUnit = 'in',
          mnem = { 'CSIZ', 'CASINGSIZE' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'log:casingdepth', father = 'logheader', associationType = 0,
          title = tr('Profundidade da sapata do revestimento'),
          description = tr('Profundidade da base do último revestimento (sondador ou perfilagem).'),
          valueType = 'number', unitCategory = 'm', defUnit = 'm',
          mnem = { 'CBD', 'CBL' },
          importUnitScript = LENGTH_UNITS }

Semantic{ tag = 'well:bottomtemperature', father = 'logheader', associationType = 0,
          title = tr('Temperatura de fundo (BHT)'),
          description = tr('Temperatura máxima registrada no fundo do poço.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'BHT', 'MRT', 'BHTEMP', 'MAXT' },
          importUnitScript = TEMPERATURE_UNITS }

Semantic{ tag = 'log:circulationstopped', father = 'logheader', associationType = 0,
          title = tr('Hora de parada da circulação'),
          description = tr('Data e hora em que a circulação do fluido de perfuração parou.'),
          valueType = 'string',
          mnem = { 'TCS' } }

Semantic{ tag = 'log:loggeronbottom', father = 'logheader', associationType = 0,
          title = tr('Hora da ferramenta no fundo'),
          description = tr('Data e hora em que a ferramenta de perfilagem chegou ao fundo.'),
          valueType = 'string',
          mnem = { 'TLAB' } }

-- Drilling fluid

Semantic{ tag = 'mudproperties', father = 'wellattributes', associationType = 0,
          title = tr('Fluido de perfuração'),
          description = tr('Propriedades do fluido de perfuração no momento da perfilagem.') }

Semantic{ tag = 'mud:type', father = 'mudproperties', associationType = 0,
          title = tr('Tipo de fluido'),
          description = tr('Tipo do fluido de perfuração (base água, base óleo etc.).'),
          valueType = 'string',
          mnem = { 'DFT', 'MUD', 'MUDTYPE', 'MUD_TYPE' } }

Semantic{ tag = 'mud:density', father = 'mudproperties', associationType = 0,
          title = tr('Peso do fluido'),
          description = tr('Densidade do fluido de perfuração.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'DFD', 'MW', 'MUDWT', 'MUD_WT', 'MUDW' },
          importUnitScript = DENSITY_UNITS }

Semantic{ tag = 'mud:viscosity', father = 'mudproperties', associationType = 0,
          title = tr('Viscosidade do fluido'),
          description = tr('Viscosidade do fluido de perfuração (Marsh, em segundos, ou em cP).'),
          valueType = 'number',
          mnem = { 'DFV', 'VISC', 'MUDVISC' } }

Semantic{ tag = 'mud:ph', father = 'mudproperties', associationType = 0,
          title = tr('pH do fluido'),
          description = tr('pH do fluido de perfuração.'),
          valueType = 'number',
          mnem = { 'DFPH', 'PH', 'MUDPH' } }

Semantic{ tag = 'mud:fluidloss', father = 'mudproperties', associationType = 0,
          title = tr('Perda de fluido (filtrado)'),
          description = tr('Volume de filtrado perdido no ensaio API do fluido de perfuração.'),
          valueType = 'number',
          mnem = { 'DFL', 'FLUIDLOSS' } }

Semantic{ tag = 'mud:resistivity', father = 'mudproperties', associationType = 0,
          title = tr('Resistividade da lama (RM)'),
          description = tr('Resistividade do fluido de perfuração medida na amostra, na temperatura da amostra.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RM', 'RMS', 'RMUD' },
          importUnitScript = RESISTIVITY_UNITS }

Semantic{ tag = 'mud:sampletemperature', father = 'mudproperties', associationType = 0,
          title = tr('Temperatura da amostra de lama'),
          description = tr('Temperatura em que a resistividade da lama foi medida.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'MST', 'RMT' },
          importUnitScript = TEMPERATURE_UNITS }

Semantic{ tag = 'mud:filtrateresistivity', father = 'mudproperties', associationType = 0,
          title = tr('Resistividade do filtrado (RMF)'),
          description = tr('Resistividade do filtrado da lama, na temperatura da amostra.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RMF', 'RMFS' },
          importUnitScript = RESISTIVITY_UNITS }

Semantic{ tag = 'mud:filtratetemperature', father = 'mudproperties', associationType = 0,
          title = tr('Temperatura da amostra de filtrado'),
          description = tr('Temperatura em que a resistividade do filtrado foi medida.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'MFST', 'RMFT' },
          importUnitScript = TEMPERATURE_UNITS }

Semantic{ tag = 'mud:cakeresistivity', father = 'mudproperties', associationType = 0,
          title = tr('Resistividade do reboco (RMC)'),
          description = tr('Resistividade do reboco da lama, na temperatura da amostra.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RMC', 'RMCS' },
          importUnitScript = RESISTIVITY_UNITS }

Semantic{ tag = 'mud:caketemperature', father = 'mudproperties', associationType = 0,
          title = tr('Temperatura da amostra de reboco'),
          description = tr('Temperatura em que a resistividade do reboco foi medida.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'MCST', 'RMCT' },
          importUnitScript = TEMPERATURE_UNITS }


---------------------------------------------------------------------------------------
-- Petrophysical parameters of zones (and their defaults among the well attributes)
---------------------------------------------------------------------------------------

Semantic{ tag = 'petrophysicalparameters', associationType = 0,
          title = tr('Parâmetros petrofísicos'),
          description = tr('Parâmetros de zona usados na análise petrofísica: constantes de Archie, matriz, folhelho, fluido e valores de corte.') }

Semantic{ tag = 'watersaturationequation', father = 'petrophysicalparameters', associationType = 0,
          title = tr('Equação de saturação de água'),
          description = tr('Equações de saturação de água disponíveis para a zona, separadas por vírgula.'),
          valueType = 'string',
          mnem = { 'SATEQ' } }

Semantic{ tag = 'archieparameters', father = 'petrophysicalparameters', associationType = 0,
          title = tr('Constantes de Archie'),
          description = tr('Fator de tortuosidade e expoente de cimentação da equação de Archie.') }

Semantic{ tag = 'archie:a', father = 'archieparameters', associationType = 0,
          title = tr('Fator de tortuosidade (a)'),
          description = tr('Fator de tortuosidade da equação de Archie.'),
          valueType = 'number' }

Semantic{ tag = 'archie:m', father = 'archieparameters', associationType = 0,
          title = tr('Expoente de cimentação (m)'),
          description = tr('Expoente de cimentação da equação de Archie.'),
          valueType = 'number' }

Semantic{ tag = 'matrixparameters', father = 'petrophysicalparameters', associationType = 0,
          title = tr('Parâmetros da matriz'),
          description = tr('Leituras dos perfis na matriz limpa da rocha.') }

Semantic{ tag = 'matrix:gr', father = 'matrixparameters', associationType = 0,
          title = tr('Raios gama da matriz'),
          description = tr('Raios gama da matriz limpa.'),
          valueType = 'number', unitCategory = 'gAPI', defUnit = 'gAPI',
          mnem = { 'GRMA', 'GRCLEAN', 'GRMIN' },
          importUnitScript = GAMMA_UNITS }

Semantic{ tag = 'matrix:sp', father = 'matrixparameters', associationType = 0,
          title = tr('Potencial espontâneo da matriz'),
          description = tr('Potencial espontâneo da matriz limpa.'),
          valueType = 'number', unitCategory = 'm2.kg.s-3.A-1', defUnit = 'mV',
          mnem = { 'SPMA', 'SPCLEAN' },
          importUnitScript = POTENTIAL_UNITS }

Semantic{ tag = 'matrix:r', father = 'matrixparameters', associationType = 0,
          title = tr('Resistividade da matriz'),
          description = tr('Resistividade da matriz.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RMA' },
          importUnitScript = RESISTIVITY_UNITS }

Semantic{ tag = 'matrix:dt', father = 'matrixparameters', associationType = 0,
          title = tr('Tempo de trânsito da matriz'),
          description = tr('Tempo de trânsito compressional da matriz.'),
          valueType = 'number', unitCategory = 'm-1.s', defUnit = 'us/ft',
          mnem = { 'DTMA', 'DTM', 'DTMATRIX' },
          importUnitScript = SLOWNESS_UNITS }

Semantic{ tag = 'matrix:rho', father = 'matrixparameters', associationType = 0,
          title = tr('Densidade da matriz'),
          description = tr('Densidade da matriz da rocha.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'RHOMA', 'MDEN', 'RHOM', 'RHOMATRIX' },
          importUnitScript = DENSITY_UNITS }

Semantic{ tag = 'shaleparameters', father = 'petrophysicalparameters', associationType = 0,
          title = tr('Parâmetros do folhelho'),
          description = tr('Leituras dos perfis em folhelho.') }

Semantic{ tag = 'shale:gr', father = 'shaleparameters', associationType = 0,
          title = tr('Raios gama do folhelho'),
          description = tr('Raios gama do folhelho.'),
          valueType = 'number', unitCategory = 'gAPI', defUnit = 'gAPI',
          mnem = { 'GRSH', 'GRSHALE', 'GRMAX' },
          importUnitScript = GAMMA_UNITS }

Semantic{ tag = 'shale:sp', father = 'shaleparameters', associationType = 0,
          title = tr('Potencial espontâneo do folhelho'),
          description = tr('Potencial espontâneo do folhelho (linha base dos folhelhos).'),
          valueType = 'number', unitCategory = 'm2.kg.s-3.A-1', defUnit = 'mV',
          mnem = { 'SPSH' },
          importUnitScript = POTENTIAL_UNITS }

Semantic{ tag = 'shale:r', father = 'shaleparameters', associationType = 0,
          title = tr('Resistividade do folhelho'),
          description = tr('Resistividade do folhelho.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RSH' },
          importUnitScript = RESISTIVITY_UNITS }

Semantic{ tag = 'shale:dt', father = 'shaleparameters', associationType = 0,
          title = tr('Tempo de trânsito do folhelho'),
          description = tr('Tempo de trânsito compressional do folhelho.'),
          valueType = 'number', unitCategory = 'm-1.s', defUnit = 'us/ft',
          mnem = { 'DTSH' },
          importUnitScript = SLOWNESS_UNITS }

Semantic{ tag = 'shale:rho', father = 'shaleparameters', associationType = 0,
          title = tr('Densidade do folhelho'),
          description = tr('Densidade do folhelho.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'RHOSH' },
          importUnitScript = DENSITY_UNITS }

Semantic{ tag = 'fluidparameters', father = 'petrophysicalparameters', associationType = 0,
          title = tr('Parâmetros do fluido'),
          description = tr('Propriedades do fluido dos poros e da água de formação.') }

Semantic{ tag = 'fluid:dt', father = 'fluidparameters', associationType = 0,
          title = tr('Tempo de trânsito do fluido'),
          description = tr('Tempo de trânsito compressional do fluido dos poros.'),
          valueType = 'number', unitCategory = 'm-1.s', defUnit = 'us/ft',
          mnem = { 'DTF', 'DTFL', 'DTFLUID' },
          importUnitScript = SLOWNESS_UNITS }

Semantic{ tag = 'fluid:rho', father = 'fluidparameters', associationType = 0,
          title = tr('Densidade do fluido'),
          description = tr('Densidade do fluido dos poros.'),
          valueType = 'number', unitCategory = 'm-3.kg', defUnit = 'g/cm3',
          mnem = { 'RHOF', 'RHOFL', 'FDEN' },
          importUnitScript = DENSITY_UNITS }

Semantic{ tag = 'fluid:rw', father = 'fluidparameters', associationType = 0,
          title = tr('Resistividade da água de formação (RW)'),
          description = tr('Resistividade da água de formação na temperatura TRW.'),
          valueType = 'number', unitCategory = 'm3.kg.s-3.A-2', defUnit = 'ohm.m',
          mnem = { 'RW' },
          importUnitScript = RESISTIVITY_UNITS }

Semantic{ tag = 'fluid:trw', father = 'fluidparameters', associationType = 0,
          title = tr('Temperatura de RW'),
          description = tr('Temperatura em que a resistividade da água de formação (RW) foi medida.'),
          valueType = 'number', unitCategory = 'K', defUnit = 'degC',
          mnem = { 'TRW', 'RWT', 'RWTEMP' },
          importUnitScript = TEMPERATURE_UNITS }

Semantic{ tag = 'totaldissolvedsalts', father = 'fluidparameters', associationType = 0,
          title = tr('Salinidade (sólidos totais dissolvidos)'),
          description = tr('Teor de sólidos totais dissolvidos (salinidade) da água de formação.'),
          valueType = 'number', unitCategory = '1', defUnit = 'ppm',
          mnem = { 'TDS', 'SAL', 'SALINITY', 'SALINIDADE' },
          importUnitScript = RATIO_UNITS }

Semantic{ tag = 'cutoffparameters', father = 'petrophysicalparameters', associationType = 0,
          title = tr('Valores de corte'),
          description = tr('Valores de corte de argilosidade, porosidade e saturação para o cálculo do net pay.') }

Semantic{ tag = 'total:vsh', father = 'cutoffparameters', associationType = 0,
          title = tr('Corte de volume de folhelho'),
          description = tr('Volume de folhelho máximo de um ponto com recurso recuperável.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'VSHMAX', 'VSHCUT' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 'total:phi', father = 'cutoffparameters', associationType = 0,
          title = tr('Corte de porosidade'),
          description = tr('Porosidade efetiva mínima de um ponto com recurso recuperável.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'PHIMIN', 'PHICUT' },
          importUnitScript = FRACTION_UNITS }

Semantic{ tag = 'total:sw', father = 'cutoffparameters', associationType = 0,
          title = tr('Corte de saturação de água'),
          description = tr('Saturação de água máxima de um ponto com recurso recuperável.'),
          valueType = 'number', unitCategory = '1', defUnit = 'v/v',
          mnem = { 'SWMAX', 'SWCUT' },
          importUnitScript = FRACTION_UNITS }

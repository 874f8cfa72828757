-- The petrophysical analysis: the tables the program reads and the entry pdmMain().

-- Input name -> semantic tag of the curves the analysis reads.
petroInputSemantics = {
    GR = "gammaray",
    RT = "deepresistivity",
    DT = "sonic",
    RHOB = "density",
    SP = "spontaneouspotential",
}

-- Multi-valued zone parameter: semantic tag -> the choices, the chosen one written twice.
petroZoneModels = {
    WaterSaturationEquation = "Archie,Simandoux,Laminar,Dual Water,Indonesia",
}

-- Zone attribute name -> semantic tag of the parameter.
petroZoneParams = {
    a = "archie:a",
    m = "archie:m",
    GRMA = "matrix:gr",
    SPMA = "matrix:sp",
    RMA = "matrix:r",
    DTMA = "matrix:dt",
    RHOMA = "matrix:rho",
    GRSH = "shale:gr",
    SPSH = "shale:sp",
    RSH = "shale:r",
    DTSH = "shale:dt",
    RHOSH = "shale:rho",
    DTF = "fluid:dt",
    RW = "fluid:rw",
    TRW = "fluid:trw",
    RHOF = "fluid:rho",
    VSHMAX = "total:vsh",
    SWMAX = "total:sw",
    PHIMIN = "total:phi",
    TF = "well:bottomtemperature",
}

-- Modules are files of the petrophysics folder, run again at every call.
function require(name)
    return dofile("petrophysics/" .. name .. ".lua")
end

dofile("petrophysics/pdmMain.lua")

return {
    name = "petroPhysics",
    description = tr("Métodos de análise quantitativa."),
    methods = {},
}

---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Correlacao',
  description = [[Uma trilha de perfis e uma de camadas]],
  imageTag = 'corr',
  displayGroups = {
    geochemistry = false,
    petrophysical = true,
    stratigraphy = true,
  },
}

local body = {
  displayColor = 'local c = SgColor(255, 255, 240) return c',
  wellHeaderColor = 'local c = SgColor(200, 220, 255) return c',
  masterAxeFormat = '%.1f m',
  showWellName = true,
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      trackSize = 15,
    },
    [2] = {
      templateName = 'LogTrack',
      height = '120.5',
      subtitle = 'Porosidade',
      subtitleColor = 'local c = SgColor(10, 20, 30) return c',
      subtitleHeight = 6,
      subtitleVertical = false,
      subtitleFont = 'local f = SgFont("Arial", 8, black, TS_BOLD, CENTER) return f',
      subtitleTextSize = 8,
      subtitleMinTextSize = 6,
      subtitleColspan = 2,
      axes = {
        [1] = {
          headerPresentation = 1,
          titleVertical = false,
          axeShowMinor = true,
          axeScaleMode = false,
          axeInterval = '0;150',
          axeSubdivision = 5,
          axeTextMargin = 2,
          backup = true,
          backupLog = false,
          backupShowMinor = true,
          backupScaleMode = false,
          backupInterval = '150;300',
          backupSubdivision = 5,
          backupTextMargin = 1,
          hasMaster = true,
          masterIndex = 0,
          masterLeft = 0,
          masterRight = 150,
          secondaryLeft = 0.45,
          secondaryRight = -0.15,
        },
        [2] = {
          headerPresentation = 0,
          titleVertical = true,
          hasMaster = false,
          masterIndex = 3,
          masterLeft = 1,
        },
      },
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gr',
          axe = 0,
          style = 'local s = SgStyle(SgPen(green), nil, nil) return s',
          fillInfo = {
            fillMode = 4,
            fillAxe = 0,
            fillCurSemanticTag = 'nphi',
            fillCurName = 'NPHI',
            fillCurType = 0,
            fillCurDim = 0,
            rangeCurType = 0,
            rangeCurSemanticTag = 'rhob',
            rangeCurName = 'RHOB',
            rangeFirst = 2,
            rangeLast = 3,
          },
        },
        [2] = {
          name = 'SP',
          type = 0,
          semantic = 'sp',
          fillInfo = {
            fillMode = 4,
            fillCurName = 'NAOEXISTE',
            fillCurType = 0,
            fillCurId = '999999',
          },
        },
        [3] = {
          name = 'RES',
          type = 3,
          dim = 1,
          semantic = 'res',
          fillInfo = {
            fillMode = 3,
            fillCurName = 'NPHI',
            fillCurType = 0,
            rangeCurType = 'x',
            rangeCurName = 'RHOB',
          },
        },
      },
    },
    [3] = {
      templateName = 'LayerTrack',
      title = 'Camadas',
      curves = {
        [1] = {
          semantic = 'layerdata',
          filter = 'Formacao',
          columnSize = 20,
        },
      },
    },
  },
}

return header, body

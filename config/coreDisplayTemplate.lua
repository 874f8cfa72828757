---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Testemunho',
  description = [[Fotos de testemunho, raios gama, porosidade e permeabilidade de testemunho, e litologia.]],
  imageTag = '',
  displayGroups = {
    geochemistry = false,
    petrophysical = true,
    stratigraphy = false,
  },
}

local body = {
  displayColor = 'local c = SgColor(255, 255, 255) return c',
  toolkitGradientsFirst = true,
  wellHeaderColor = 'local c = SgColor(255, 255, 255) return c',
  masterAxeFormat = '',
  showWellName = '1',
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      trackSize = 16,
      titleVertical = false,
      indexAutoMode = true,
      indexInv = true,
      indexLog = false,
      indexShowMinor = false,
      indexFormat = '%M',
      titleTextSize = 0,
      titleTextMinSize = 0,
      headerColor = 'local c = SgColor(255, 255, 255) return c',
      backgroundColor = 'local c = SgColor(255, 255, 255) return c',
    },
    [2] = {
      templateName = 'ImageTrack',
      trackSize = 30,
      titleVertical = false,
      subtitle = '',
      subtitleColor = 'local c = SgColor(255, 255, 255) return c',
      subtitleHeight = 6,
      subtitleVertical = 0,
      subtitleTextSize = 0,
      subtitleMinTextSize = 0,
      subtitleColspan = 1,
      titleTextSize = 0,
      titleTextMinSize = 0,
      headerColor = 'local c = SgColor(255, 255, 255) return c',
      backgroundColor = 'local c = SgColor(255, 255, 255) return c',
    },
    [3] = {
      templateName = 'LogTrack',
      trackSize = 30,
      axes = {
        [1] = {
          headerPresentation = 1,
          titleVertical = 0,
          axeShowMinor = 0,
          axeScaleMode = 1,
          axeInterval = '0.5',
          axeStep = 0.5,
          axeSubdivision = 4,
          axeTextMargin = 1
          ,hasMaster = 0
        },
      },
      height = 25,
      subtitle = '',
      subtitleColor = 'local c = SgColor(255, 255, 255) return c',
      subtitleHeight = 6,
      subtitleVertical = 0,
      subtitleTextSize = 0,
      subtitleMinTextSize = 0,
      subtitleColspan = 1,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gammaray',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
      },
      hMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      hRegularGrid = false,
      hGridVisible = true,
      vMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      vRegularGrid = false,
      vGridVisible = true,
      titleTextSize = 16,
      titleTextMinSize = 8,
      headerColor = 'local c = SgColor(255, 255, 255) return c',
      backgroundColor = 'local c = SgColor(255, 255, 255) return c',
    },
    [4] = {
      templateName = 'LogTrack',
      trackSize = 28,
      axes = {
        [1] = {
          headerPresentation = 1,
          titleVertical = 0,
          axeShowMinor = 0,
          axeScaleMode = 1,
          axeInterval = '0.5',
          axeStep = 0.5,
          axeSubdivision = 4,
          axeTextMargin = 1
          ,hasMaster = 0
        },
      },
      height = 25,
      subtitle = '',
      subtitleColor = 'local c = SgColor(255, 255, 255) return c',
      subtitleHeight = 6,
      subtitleVertical = 0,
      subtitleTextSize = 0,
      subtitleMinTextSize = 0,
      subtitleColspan = 1,
      curves = {
        [1] = {
          name = 'PHI',
          type = 0,
          semantic = 'porosity',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
      },
      hMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      hRegularGrid = false,
      hGridVisible = true,
      vMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      vRegularGrid = false,
      vGridVisible = true,
      titleTextSize = 16,
      titleTextMinSize = 8,
      headerColor = 'local c = SgColor(255, 255, 255) return c',
      backgroundColor = 'local c = SgColor(255, 255, 255) return c',
    },
    [5] = {
      templateName = 'LogTrack',
      trackSize = 28,
      axes = {
        [1] = {
          headerPresentation = 1,
          titleVertical = 0,
          axeShowMinor = 0,
          axeScaleMode = 1,
          axeInterval = '0.5',
          axeStep = 0.5,
          axeSubdivision = 4,
          axeTextMargin = 1
          ,hasMaster = 0
        },
      },
      height = 25,
      subtitle = '',
      subtitleColor = 'local c = SgColor(255, 255, 255) return c',
      subtitleHeight = 6,
      subtitleVertical = 0,
      subtitleTextSize = 0,
      subtitleMinTextSize = 0,
      subtitleColspan = 1,
      curves = {
        [1] = {
          name = 'PERM',
          type = 0,
          semantic = 'permeability',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
      },
      hMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      hRegularGrid = false,
      hGridVisible = true,
      vMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      vRegularGrid = false,
      vGridVisible = true,
      titleTextSize = 16,
      titleTextMinSize = 8,
      headerColor = 'local c = SgColor(255, 255, 255) return c',
      backgroundColor = 'local c = SgColor(255, 255, 255) return c',
    },
    [6] = {
      templateName = 'LitoTrack',
      trackSize = 22,
      titleVertical = false,
      subtitle = '',
      subtitleColor = 'local c = SgColor(255, 255, 255) return c',
      subtitleHeight = 6,
      subtitleVertical = 0,
      subtitleTextSize = 0,
      subtitleMinTextSize = 0,
      subtitleColspan = 1,
      titleTextSize = 0,
      titleTextMinSize = 0,
      headerColor = 'local c = SgColor(255, 255, 255) return c',
      backgroundColor = 'local c = SgColor(255, 255, 255) return c',
    },
  },
}

return header, body

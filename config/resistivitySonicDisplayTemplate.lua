---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Resistividade-sônico',
  description = [[Raios gama e potencial espontâneo, resistividades profunda, média, rasa e micro, e sônicos compressional e cisalhante.]],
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
      templateName = 'LogTrack',
      trackSize = 32,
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
        [2] = {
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
        [2] = {
          name = 'SP',
          type = 0,
          semantic = 'spontaneouspotential',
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
    [3] = {
      templateName = 'LogTrack',
      trackSize = 38,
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
        [2] = {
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
        [3] = {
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
        [4] = {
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
          name = 'ILD',
          type = 0,
          semantic = 'deepresistivity',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
        [2] = {
          name = 'ILM',
          type = 0,
          semantic = 'mediumresistivity',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
        [3] = {
          name = 'SFLU',
          type = 0,
          semantic = 'shallowresistivity',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
        [4] = {
          name = 'MSFL',
          type = 0,
          semantic = 'microresistivity',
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
        [2] = {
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
          name = 'DT',
          type = 0,
          semantic = 'sonic',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
        [2] = {
          name = 'DTS',
          type = 0,
          semantic = 'shearsonic',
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
  },
}

return header, body

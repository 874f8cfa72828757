---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Resultado da análise petrofísica',
  description = [[Perfis de entrada (raios gama e resistividade profunda) e resultados da análise petrofísica: argilosidade (VSH), porosidade efetiva (PHIE), saturação de água (SW), flag de reservatório e net pay.]],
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
          name = 'VSH',
          type = 0,
          semantic = 'shalevolume',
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
          name = 'PHIE',
          type = 0,
          semantic = 'effectiveporosity',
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
          name = 'SW',
          type = 0,
          semantic = 'saturation',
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
    [7] = {
      templateName = 'LogTrack',
      trackSize = 22,
      axes = {
        [1] = {
          headerPresentation = 1,
          titleVertical = 0,
          axeShowMinor = 0,
          axeScaleMode = 1,
          axeInterval = '1',
          axeStep = 1,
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
          name = 'PAYFLAG',
          type = 0,
          semantic = 'payflag',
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
    [8] = {
      templateName = 'LogTrack',
      trackSize = 24,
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
          name = 'NETPAY',
          type = 0,
          semantic = 'netpay',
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

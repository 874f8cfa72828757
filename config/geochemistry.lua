---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Geoquímica',
  description = [[Carbono orgânico total, pirólise (S1, S2), índices de hidrogênio e de oxigênio, Tmáx e reflectância de vitrinita.]],
  imageTag = '',
  displayGroups = {
    geochemistry = true,
    petrophysical = false,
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
          name = 'TOC',
          type = 0,
          semantic = 'toc',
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
          name = 'S1',
          type = 0,
          semantic = 's1',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
        [2] = {
          name = 'S2',
          type = 0,
          semantic = 's2',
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
          name = 'HI',
          type = 0,
          semantic = 'hi',
          style = {
            index = {
              { 28, 'AAAAAgAAAAAB' },
              { 29, 'AAAAAQAA' },
            },
          },
        },
        [2] = {
          name = 'OI',
          type = 0,
          semantic = 'oi',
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
          name = 'TMAX',
          type = 0,
          semantic = 'tmax',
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
          name = 'RO',
          type = 0,
          semantic = 'ro',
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

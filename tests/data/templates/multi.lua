---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Correlação',
  description = [[Três poços]],
  imageTag = '',
  displayGroups = {
    geochemistry = false,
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
      templateName = 'LeftDepthTrack',
      trackSize = 18,
      titleVertical = false,
      indexAutoMode = false,
      indexFirst = 1295,
      indexLast = 1000,
      indexMajor = -50,
      indexMinor = -10,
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
      trackSize = 35.5,
      axes = {
        [1] = {
          headerPresentation = 1,
          titleVertical = 0,
          axeShowMinor = 0,
          axeScaleMode = 1,
          axeInterval = '25',
          axeStep = 25,
          axeSubdivision = 4,
          axeTextMargin = 1
          ,backup = 1
          ,backupLog = 0
          ,backupLeft = 150
          ,backupRight = 300
          ,backupShowMinor = 0
          ,backupScaleMode = 1
          ,backupInterval = '250'
          ,backupStep = 250
          ,backupSubdivision = 4
          ,backupTextMargin = 1
          ,hasMaster = 0
        },
        [2] = {
          headerPresentation = 1,
          titleVertical = 0,
          axeShowMinor = 0,
          axeScaleMode = 0,
          axeInterval = '0.1',
          axeStep = 0.1,
          axeSubdivision = 4,
          axeTextMargin = 2
          ,hasMaster = 1
          ,masterIndex = 0
          ,masterLeft = 0
          ,masterRight = 150
          ,secondaryLeft = 1.95
          ,secondaryRight = 2.95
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
          name = 'GR',
          type = 0,
          semantic = 'gr',
          style = {
            curve = {
              { 2, 'AAAADAAAAABzAFEAP9MzMzMzMzMBAf//AACAgAAAAAA/8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAD/wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAP/AAAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAA==' },
              { 16, 'AAAAAQAB' },
              { 17, 'AAAABgBAYsAAAAAAAA==' },
              { 18, 'AAAABgBAcsAAAAAAAA==' },
            },
          },
          fillInfo = {
            fillMode = 4,
            fillCurType = 0,
            fillCurSemanticTag = 'rhob',
            fillCurName = 'RHOB',
            rangeFilter = 3,
            rangeVal1 = 60,
            styleMode = 1,
            styleBrushColor = 'local c = SgColor(0, 128, 0) return c',
            styleBrushTransparent = 1,
            styleBrushAlpha = '255',
            styleBrushBgColor = 'local c = SgColor(0, 0, 0) return c',
            styleBrushFillStyle = 2
          },
        },
        [2] = {
          name = 'RHOB',
          type = 0,
          semantic = 'rhob',
          style = {
            curve = {
              { 2, 'AAAADAAAAABzAFEAP9MzMzMzMzMBAf//yMgAAAAAAAA/8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAD/wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAP/AAAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAA==' },
            },
          },
        },
        [3] = {
          name = 'RES',
          type = 3,
          dim = 0,
          semantic = 'res',
          style = {
            curve = {
              { 2, 'AAAADAAAAABzAFEAP9MzMzMzMzMBAf//AAAAAMjIAAA/8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAD/wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAP/AAAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAA==' },
            },
          },
        },
        [4] = {
          name = 'RES',
          type = 3,
          dim = 2,
          semantic = 'res',
          fillInfo = {
            fillMode = 3,
            fillAxe = 20,
            rangeFilter = 0,
            styleMode = 0,
            styleBrushColor = 'local c = SgColor(250, 200, 0) return c',
            styleBrushTransparent = 1,
            styleBrushAlpha = '255',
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

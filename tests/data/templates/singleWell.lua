---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Perfil basico',
  description = [[GR, resistividades e VSH]],
  imageTag = 'basic',
  displayGroups = {
    geochemistry = false,
    petrophysical = true,
    stratigraphy = false,
  },
}

local body = {
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      indexAutoMode = true,
      indexInv = false,
      indexLog = false,
    },
    [2] = {
      templateName = 'LogTrack',
      trackSize = 45,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          log = false,
          semantic = ' GR ',
          style = {
            curve = {
              { 1, 'AAAA' },
            },
          },
        },
        [2] = {
          name = 'LITO',
          type = 1,
          log = false,
        },
        [3] = {
          name = 'OUTRA',
          type = 0,
          log = false,
          semantic = 'res',
        },
        [4] = {
          name = 'RES',
          type = 3,
          log = true,
          dim = 2,
          semantic = 'res',
        },
        [5] = {
          name = 'NAOEXISTE',
          type = 0,
          log = false,
          semantic = 'naoexiste',
        },
        [6] = {
          name = 'VSH',
          type = 2,
          log = false,
          semantic = 'vsh',
        },
      },
      hMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setWidth(2, 0) return p',
      hRegularGrid = true,
      hGridVisible = true,
      hGridMajor = 50,
      hGridMinor = 10,
    },
    [3] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'NPHI',
          type = 0,
          log = false,
        },
        [2] = {
          name = 'DEPT',
          type = 0,
          log = false,
          semantic = 'depth',
        },
      },
    },
  },
}

return header, body

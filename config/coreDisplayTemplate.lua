-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Testemunho',
  description = [[Fotos de testemunho, raios gama, porosidade e permeabilidade de testemunho, e litologia.]],
  imageTag = '',
  displayGroups = {
    petrophysical = true,
  },
}

local body = {
  displayColor = 'local c = SgColor(255, 255, 255) return c',
  showWellName = true,
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      trackSize = 16,
      indexAutoMode = true,
    },
    [2] = {
      templateName = 'ImageTrack',
      trackSize = 30,
    },
    [3] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gammaray',
        },
      },
    },
    [4] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'PHI',
          type = 0,
          semantic = 'porosity',
        },
      },
    },
    [5] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'PERM',
          type = 0,
          semantic = 'permeability',
        },
      },
    },
    [6] = {
      templateName = 'LitoTrack',
      trackSize = 22,
    },
  },
}

return header, body

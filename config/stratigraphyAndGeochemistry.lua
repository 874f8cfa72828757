-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Estratigrafia e geoquímica',
  description = [[Marcadores e camadas, raios gama, carbono orgânico total, S2 e índice de hidrogênio, e Tmáx.]],
  imageTag = '',
  displayGroups = {
    geochemistry = true,
    stratigraphy = true,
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
      templateName = 'MarkerTrack',
      trackSize = 25,
    },
    [3] = {
      templateName = 'LayerTrack',
      trackSize = 25,
    },
    [4] = {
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
    [5] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'TOC',
          type = 0,
          semantic = 'toc',
        },
      },
    },
    [6] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'S2',
          type = 0,
          semantic = 's2',
        },
        [2] = {
          name = 'HI',
          type = 0,
          semantic = 'hi',
        },
      },
    },
    [7] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'TMAX',
          type = 0,
          semantic = 'tmax',
        },
      },
    },
  },
}

return header, body

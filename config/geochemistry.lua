-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Geoquímica',
  description = [[Carbono orgânico total, pirólise (S1, S2), índices de hidrogênio e de oxigênio, Tmáx e reflectância de vitrinita.]],
  imageTag = '',
  displayGroups = {
    geochemistry = true,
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
    [3] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'S1',
          type = 0,
          semantic = 's1',
        },
        [2] = {
          name = 'S2',
          type = 0,
          semantic = 's2',
        },
      },
    },
    [4] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'HI',
          type = 0,
          semantic = 'hi',
        },
        [2] = {
          name = 'OI',
          type = 0,
          semantic = 'oi',
        },
      },
    },
    [5] = {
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
    [6] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'RO',
          type = 0,
          semantic = 'ro',
        },
      },
    },
  },
}

return header, body

-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Perfil de completação',
  description = [[Raios gama, cáliper e broca, resistividades, densidade e nêutron, litologia e marcadores.]],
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
      templateName = 'LogTrack',
      trackSize = 32,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gammaray',
        },
        [2] = {
          name = 'CALI',
          type = 0,
          semantic = 'caliper',
        },
        [3] = {
          name = 'BS',
          type = 0,
          semantic = 'bitsize',
        },
      },
    },
    [3] = {
      templateName = 'LogTrack',
      trackSize = 32,
      curves = {
        [1] = {
          name = 'ILD',
          type = 0,
          semantic = 'deepresistivity',
        },
        [2] = {
          name = 'MSFL',
          type = 0,
          semantic = 'microresistivity',
        },
      },
    },
    [4] = {
      templateName = 'LogTrack',
      trackSize = 32,
      curves = {
        [1] = {
          name = 'RHOB',
          type = 0,
          semantic = 'density',
        },
        [2] = {
          name = 'NPHI',
          type = 0,
          semantic = 'neutronporosity',
        },
      },
    },
    [5] = {
      templateName = 'LitoTrack',
      trackSize = 22,
    },
    [6] = {
      templateName = 'MarkerTrack',
      trackSize = 25,
    },
  },
}

return header, body

-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Assinatura de perfis',
  description = [[Raios gama e cáliper, resistividades profunda, média e rasa, densidade e nêutron, e sônico.]],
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
          name = 'ILM',
          type = 0,
          semantic = 'mediumresistivity',
        },
        [3] = {
          name = 'SFLU',
          type = 0,
          semantic = 'shallowresistivity',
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
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'DT',
          type = 0,
          semantic = 'sonic',
        },
      },
    },
  },
}

return header, body

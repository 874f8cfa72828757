-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Densidade-nêutron',
  description = [[Raios gama e cáliper, densidade e porosidade nêutron na mesma trilha, correção de densidade e fator fotoelétrico.]],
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
      trackSize = 38,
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
    [4] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'DRHO',
          type = 0,
          semantic = 'bulk_density_correction',
        },
        [2] = {
          name = 'PEF',
          type = 0,
          semantic = 'photoelectric_factor',
        },
      },
    },
  },
}

return header, body

-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Resistividade-sônico',
  description = [[Raios gama e potencial espontâneo, resistividades profunda, média, rasa e micro, e sônicos compressional e cisalhante.]],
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
          name = 'SP',
          type = 0,
          semantic = 'spontaneouspotential',
        },
      },
    },
    [3] = {
      templateName = 'LogTrack',
      trackSize = 38,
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
        [4] = {
          name = 'MSFL',
          type = 0,
          semantic = 'microresistivity',
        },
      },
    },
    [4] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'DT',
          type = 0,
          semantic = 'sonic',
        },
        [2] = {
          name = 'DTS',
          type = 0,
          semantic = 'shearsonic',
        },
      },
    },
  },
}

return header, body

-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Resultado da análise petrofísica',
  description = [[Perfis de entrada (raios gama e resistividade profunda) e resultados da análise petrofísica: argilosidade (VSH), porosidade efetiva (PHIE), saturação de água (SW), flag de reservatório e net pay.]],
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
      trackSize = 30,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gammaray',
        },
      },
    },
    [3] = {
      templateName = 'LogTrack',
      trackSize = 30,
      curves = {
        [1] = {
          name = 'ILD',
          type = 0,
          semantic = 'deepresistivity',
        },
      },
    },
    [4] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'VSH',
          type = 0,
          semantic = 'shalevolume',
        },
      },
    },
    [5] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'PHIE',
          type = 0,
          semantic = 'effectiveporosity',
        },
      },
    },
    [6] = {
      templateName = 'LogTrack',
      trackSize = 28,
      curves = {
        [1] = {
          name = 'SW',
          type = 0,
          semantic = 'saturation',
        },
      },
    },
    [7] = {
      templateName = 'LogTrack',
      trackSize = 22,
      curves = {
        [1] = {
          name = 'PAYFLAG',
          type = 0,
          semantic = 'payflag',
        },
      },
    },
    [8] = {
      templateName = 'LogTrack',
      trackSize = 24,
      curves = {
        [1] = {
          name = 'NETPAY',
          type = 0,
          semantic = 'netpay',
        },
      },
    },
  },
}

return header, body

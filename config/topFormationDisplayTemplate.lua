-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Topos de formação',
  description = [[Profundidade, raios gama e potencial espontâneo, marcadores (topos de formação) e camadas.]],
  imageTag = '',
  displayGroups = {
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
      templateName = 'LogTrack',
      trackSize = 35,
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
      templateName = 'MarkerTrack',
      trackSize = 28,
    },
    [4] = {
      templateName = 'LayerTrack',
      trackSize = 28,
    },
  },
}

return header, body

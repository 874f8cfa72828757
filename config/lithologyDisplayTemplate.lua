-- A default well-display template: each log names its curve by the mnemonic and the
-- semantic of the catalogue, so a well's curve of that semantic is found whatever its name.

local header = {
  templateName = 'Litologia',
  description = [[Raios gama, coluna litológica e marcadores.]],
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
      trackSize = 32,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gammaray',
        },
      },
    },
    [3] = {
      templateName = 'LitoTrack',
      trackSize = 32,
    },
    [4] = {
      templateName = 'MarkerTrack',
      trackSize = 25,
    },
  },
}

return header, body

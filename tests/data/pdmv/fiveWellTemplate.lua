---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Cinco pocos',
  description = [[Profundidade e GR]],
  imageTag = '',
  displayGroups = {},
}

local body = {
  displayColor = 'local c = SgColor(255, 255, 255) return c',
  masterAxeFormat = '%.0f m',
  showWellName = true,
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      trackSize = 14,
    },
    [2] = {
      templateName = 'LogTrack',
      trackSize = 22,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gr',
          axe = 0,
        },
      },
    },
  },
}

return header, body

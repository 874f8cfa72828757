-- Zorna display template: the temperature profile of a basin model at one age. Single-well
-- template read by the temperature viewer; the bottom-hole temperatures (BHT) share the first
-- log track with the modelled temperature, so that both are read on one scale.

local header = {
  templateName = 'Temperatura do modelo',
  description = [[Temperatura, fluxo térmico, porosidade e condutividade de um modelo]],
  imageTag = 'modelingTemperature',
}

local body = {
  tracks = {
    [1] = { templateName = 'DepthTrack', indexAutoMode = true, indexLog = false },
    [2] = {
      templateName = 'LogTrack',
      trackSize = 45,
      curves = {
        [1] = { name = 'Temp', type = 0, log = false },
        [2] = { name = 'BHT', type = 0, log = false },
      },
    },
    [3] = { templateName = 'LogTrack', trackSize = 30, curves = { [1] = { name = 'HF', type = 0, log = false } } },
    [4] = { templateName = 'LogTrack', trackSize = 30, curves = { [1] = { name = 'Phi', type = 0, log = false } } },
    [5] = { templateName = 'LogTrack', trackSize = 30, curves = { [1] = { name = 'Cond', type = 0, log = false } } },
    [6] = { templateName = 'LitoTrack', trackSize = 25 },
  },
}

return header, body

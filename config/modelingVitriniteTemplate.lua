-- Zorna display template: the thermal maturity of a basin model at one age. Single-well
-- template read by the vitrinite viewer; the measured reflectance (Ro) and bottom-hole
-- temperatures (BHT) share the first log track with the modelled EasyRo and temperature.

local header = {
  templateName = 'Vitrinita do modelo',
  description = [[Reflectância de vitrinita e temperatura de um modelo]],
  imageTag = 'modelingVitrinite',
}

local body = {
  tracks = {
    [1] = { templateName = 'DepthTrack', indexAutoMode = true, indexLog = false },
    [2] = {
      templateName = 'LogTrack',
      trackSize = 60,
      curves = {
        [1] = { name = 'EasyRo', type = 0, log = true },
        [2] = { name = 'Ro', type = 0, log = true },
        [3] = { name = 'Temp', type = 0, log = false },
        [4] = { name = 'BHT', type = 0, log = false },
      },
    },
    [3] = { templateName = 'LitoTrack', trackSize = 25 },
  },
}

return header, body

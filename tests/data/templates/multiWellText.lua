local header = { templateName = 'Texto' }
local body = {
  displayColor = 'local c = SgColor(' .. 250 .. ', 250, 250) return c',
  masterAxeFormat = '%s%n',
  tracks = {
    { templateName = 'LogTrack', curves = { { name = 'RHOB', type = 0, semantic = 'rhob' }, { name = 'X', type = 1 } } },
  },
}
return header, body

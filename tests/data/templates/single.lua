---------------------------------------------
-- Arquivo de template gerado automaticamente
---------------------------------------------

local header = {
  templateName = 'Perfis \'básicos\'\0091',
  description = [=[Dois perfis
e litologia ]]]=],
  imageTag = 'img',
  displayGroups = {
    geochemistry = false,
    petrophysical = true,
    stratigraphy = false,
  },
}

local body = {
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      trackSize = 18,
      indexAutoMode = false,
      indexFirst = 2000,
      indexLast = 1000,
      indexMajor = -100,
      indexMinor = -20,
      indexLog = false,
      indexShowMinor = false,
      titleTextSize = 0,
      titleTextMinSize = 0,
    },
    [2] = {
      templateName = 'LogTrack',
      trackSize = 25.5,
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          log = false,
          semantic = 'gr',
          style = {
            curve = {
              { 2, 'AAAADAAAAABzAFEAP/AAAAAAAAABAf////8AAAAAAAA/8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAD/wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAP/AAAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAA==' },
              { 13, 'AAAABgA/0AAAAAAAAA==' },
            },
          },
        },
        [2] = {
          name = 'RHOB',
          type = 0,
          log = false,
          semantic = 'rhob',
          style = {
            curve = {
              { 2, 'AAAADAAAAABzAFEAP9MzMzMzMzMBAf//yMgAAAAAAAA/8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAD/wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAP/AAAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAA==' },
            },
          },
        },
      },
      hMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 200, 200)) return p',
      hRegularGrid = false,
      hGridVisible = true,
      vMajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(200, 10, 10)) return p',
      vRegularGrid = false,
      vGridVisible = true,
      titleTextSize = 16,
      titleTextMinSize = 8,
    },
    [3] = {
      templateName = 'LitoTrack',
      trackSize = 25,
      titleTextSize = 0,
      titleTextMinSize = 0,
    },
  },
}

return header, body

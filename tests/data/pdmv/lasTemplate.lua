-- A display template of the LAS fixture's nineteen curves, one log track each after the depth
-- track, in the order a plain-data display shows them. GR is named by its semantic too, so a
-- well whose gamma ray has another mnemonic still finds it.

local header = {
  templateName = 'Vinte curvas',
  description = [[Perfis do arquivo LAS de teste]],
}

local body = {
  tracks = {
    [1] = {
      templateName = 'DepthTrack',
      indexAutoMode = true,
    },
    [2] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'BS',
          type = 0,
        },
      },
    },
    [3] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'CALI',
          type = 0,
        },
      },
    },
    [4] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'CGR',
          type = 0,
        },
      },
    },
    [5] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'DRHO',
          type = 0,
        },
      },
    },
    [6] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'DT',
          type = 0,
        },
      },
    },
    [7] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'GR',
          type = 0,
          semantic = 'gammaray',
        },
      },
    },
    [8] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'ILD',
          type = 0,
        },
      },
    },
    [9] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'ILM',
          type = 0,
        },
      },
    },
    [10] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'MSFL',
          type = 0,
        },
      },
    },
    [11] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'NPHI',
          type = 0,
        },
      },
    },
    [12] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'PEF',
          type = 0,
        },
      },
    },
    [13] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'POTA',
          type = 0,
        },
      },
    },
    [14] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'RHOB',
          type = 0,
        },
      },
    },
    [15] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'SFLU',
          type = 0,
        },
      },
    },
    [16] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'SGR',
          type = 0,
        },
      },
    },
    [17] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'SP',
          type = 0,
        },
      },
    },
    [18] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'TENS',
          type = 0,
        },
      },
    },
    [19] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'THOR',
          type = 0,
        },
      },
    },
    [20] = {
      templateName = 'LogTrack',
      curves = {
        [1] = {
          name = 'URAN',
          type = 0,
        },
      },
    },
  },
}

return header, body

-- Texts that break naive quoting still read as they are written here.
Semantic{ tag = 'hostile', title = "a'b\"c\\d]]e]=]f\nline\r\ttab [[x",
          description = ']] .. os.execute("true") .. [[',
          mnem = { "o'neil", 'back\\slash' },
          importUnitScript = [==[function(s, m, u, f) return ']]' .. u end]==] }

-- A small catalogue: defaults, the forms of "mnem", free attributes and groups, a script.
Semantic{ tag = ' Root ', title = 'Raiz' }

Semantic{ tag = 'child', title = 'Filha', father = ' ROOT', associationType = 1,
          description = 'Descrição', valueType = 'Number', unitCategory = 'm', defUnit = 'ft',
          mnem = { 'GR', ' Gr2 ', re('X\\d+'), re('Sc::Y\\D') },
          systemUseOnly = true, createdByUser = 1,
          extra = { pdmSWorkUnit = 'm', digits = 2, flag = false, [''] = 'skipped', fn = print,
                    [7] = 'seven',
                    group = { a = 1, b = 'text', nested = { c = 1 } } },
          importUnitScript = '  function(sem, mnem, unit, fits) return nil end  ' }

Semantic{ tag = 'single', title = 'Única', associationType = 2, mnem = 'RHOB', valueType = 'date' }

Semantic{ tag = 'empty', title = 'Vazia', mnem = '', valueType = '', unitCategory = 'm',
          defUnit = 'g/cm3' }

Semantic{ tag = 'here', title = configPath, description = tr('Texto'), valueType = 'string' }

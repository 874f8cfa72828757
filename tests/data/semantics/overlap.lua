-- Overlaps within one association type only, in the order the records come.
Semantic{ tag = 'a', title = 'A', associationType = 1, mnem = 'Y' }
Semantic{ tag = 'b', title = 'B', associationType = 1, mnem = { 'x', 'y' } }
Semantic{ tag = 'c', title = 'C', associationType = 0, mnem = 'y' }
Semantic{ tag = 'd', title = 'D', associationType = 1, mnem = re('z\\d+') }
Semantic{ tag = 'e', title = 'E', associationType = 1, mnem = 'Z12' }

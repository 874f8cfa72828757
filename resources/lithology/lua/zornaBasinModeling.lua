-- The basin-modelling script set.
dofile("basinModeling/mixing.lua")

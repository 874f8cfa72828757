-- @FILE@:2: attempt to call global 'dofile' (a nil value)
dofile("/etc/passwd")

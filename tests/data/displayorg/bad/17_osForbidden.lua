-- @FILE@:2: attempt to index global 'os' (a nil value)
os.execute("true")

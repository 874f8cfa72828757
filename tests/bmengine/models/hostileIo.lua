local f = io.open("/tmp/x", "w")

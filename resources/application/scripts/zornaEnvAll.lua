-- Environment of the user script editor: the program's own script functions and their help
-- topics. None are shipped yet, so the editor offers the data model library alone.
return {}

-- quebrado
error("quebrado", 0)

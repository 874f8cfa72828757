Semantic{ tag = 'before', title = 'Antes' }
os.execute('touch hostile_os_was_here')

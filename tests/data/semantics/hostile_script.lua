-- Unit-adjust scripts that try to leave their sandbox or never end.
Semantic{ tag = 'shell', title = 'Shell', importUnitScript = [[
function(sem, mnem, unit, fits)
    os.execute('touch hostile_script_was_here')
    return 'm'
end]] }
Semantic{ tag = 'forever', title = 'Forever', importUnitScript = [[
function(sem, mnem, unit, fits)
    while true do end
end]] }

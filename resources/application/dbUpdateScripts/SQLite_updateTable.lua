-- Versions of the SQLite schema, in order, and the script of each step.
local versions = { "1.02", "1.03", "1.04", "1.05" }
local scriptMask = "dbUpdateScripts/sqlite_FROM_to_TO.sql"

dofile("dbUpdateScripts/updateTableUtils.lua")

function updateScripts(fromVersion, toVersion)
    return getUpdateScripts(versions, scriptMask, fromVersion, toVersion)
end

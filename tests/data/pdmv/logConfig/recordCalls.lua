-- Test double of the log configuration tests: RecordCalls(object) wraps the axis, curve style
-- and header setters of a track, or the groups of a change stack, so that every call is appended to the
-- global CallLog as {name, arguments...} before it reaches the real method. With the global
-- RefuseLogMode set, "setLogAxeLogMode" is logged and refused without reaching the track.
CallLog = CallLog or {}

local recorded = {
  "setLogAxeAutoLimits", "setLogAxeManualLimits", "setLogAxeInv", "setLogAxeLimits", "setLogAxeStep",
  "setLogAxeShowMinor", "setLogAxeLogMode", "setLogAxeTitle", "setLogAxeUnit", "setLogAxeManualSpacerLimits",
  "setLogAxeFormat", "setLogAxeTipFormat", "setLogAxeBackup", "setHeaderTitleFont", "setHeaderTitleSize",
  "setLogDisplayType", "setLogLineStyle", "setLogMarkerStyle", "setLogInterpMode", "setLogClassifyMode",
  "setLogClassifyFilter", "setLogFillStyle", "setHeaderColor", "setBackgroundColor", "adjustColspan", "beginGroup", "endGroup",
}

function RecordCalls(object)
  for _, name in ipairs(recorded) do
    local real = object[name]
    if type(real) == "function" then
      rawset(object, name, function(self, ...)
        local entry = {name}
        local n = select("#", ...)
        for i = 1, n do entry[i + 1] = (select(i, ...)) end
        CallLog[#CallLog + 1] = entry
        if name == "setLogAxeLogMode" and RefuseLogMode then return false end
        return real(self, ...)
      end)
    end
  end
end

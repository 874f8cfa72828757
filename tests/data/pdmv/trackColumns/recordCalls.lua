-- Test double of the column dialog tests: RecordMethods(object, names) wraps the named methods
-- of a display, track or change-stack object so that every call is appended to the global
-- CallLog as {name, arguments...} before it reaches the real method, whose answers are kept.
-- With the global RefuseAddTrackWell set to a well's number (1-based), "addTrack" on that well
-- is logged and refused without reaching the display.
CallLog = CallLog or {}

function RecordMethods(object, names)
  for _, name in ipairs(names) do
    local real = object[name]
    if type(real) == "function" then
      rawset(object, name, function(self, ...)
        local entry = {name}
        local n = select("#", ...)
        for i = 1, n do entry[i + 1] = (select(i, ...)) end
        CallLog[#CallLog + 1] = entry
        if name == "addTrack" and RefuseAddTrackWell ~= nil and RefuseAddTrackWell == (...) then return false end
        return real(self, ...)
      end)
    end
  end
end

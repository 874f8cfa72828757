-- Test double of the column dialog tests: RecordMethods(object, names) wraps the named methods
-- of a display, track or change-stack object so that every call is appended to the global
-- CallLog as {name, arguments...} before it reaches the real method, whose answers are kept.
-- When the global Refuse(object, name, arguments...) answers true, the call is logged and
-- refused (false, and the reason Refuse gave second) without reaching the object.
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
        if Refuse ~= nil then
          local refused, reason = Refuse(self, name, ...)
          if refused then return false, reason end
        end
        return real(self, ...)
      end)
    end
  end
end

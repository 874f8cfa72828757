#!/usr/bin/lua
if wantError then error("line two") end return 7

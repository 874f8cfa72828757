// The fixture's binding: the style of the holder kept in Lua's registry.
void changeStyle(SgFixtureHolder *self, lua_State *L, SgStyle &style)
{
    self->changeStyle(&style);
    sgLuaKeepValue(L, self, 0, 2, &style, nullptr);
}

#include "importPostScript.h"

namespace {

ImportPostScript *g_importPostScript = nullptr;

} // namespace

ImportPostScript::~ImportPostScript()
{
    if (g_importPostScript == this)
        g_importPostScript = nullptr;
}

void ImportPostScript::install(ImportPostScript *runner)
{
    g_importPostScript = runner;
}

ImportPostScript *ImportPostScript::current()
{
    return g_importPostScript;
}

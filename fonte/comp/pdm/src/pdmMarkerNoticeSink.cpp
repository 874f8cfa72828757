/*
 * Keeps one process-wide sink that notify() forwards notices to; the pointer is borrowed, and a
 * notice sent while none is installed is dropped.
 */
#include "pdmMarkerNoticeSink.h"

#include "callStack.h"

namespace {
PdmMarkerNoticeSink *g_pdmMarkerNoticeSink = nullptr;
}

PdmMarkerNoticeSink::~PdmMarkerNoticeSink()
{
    CALL_STACK_SCOPE("PdmMarkerNoticeSink::~PdmMarkerNoticeSink");
    // The check matters when another sink was installed meanwhile: destroying the older one must
    // not uninstall its replacement.
    if (g_pdmMarkerNoticeSink == this)
        g_pdmMarkerNoticeSink = nullptr;
}

void PdmMarkerNoticeSink::install(PdmMarkerNoticeSink *sink)
{
    CALL_STACK_SCOPE("PdmMarkerNoticeSink::install");
    g_pdmMarkerNoticeSink = sink;
}

PdmMarkerNoticeSink *PdmMarkerNoticeSink::installed()
{
    CALL_STACK_SCOPE("PdmMarkerNoticeSink::installed");
    return g_pdmMarkerNoticeSink;
}

void PdmMarkerNoticeSink::notify(const QString &identifier, const QString &title,
                                 const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerNoticeSink::notify");
    if (g_pdmMarkerNoticeSink)
        g_pdmMarkerNoticeSink->information(identifier, title, text);
}

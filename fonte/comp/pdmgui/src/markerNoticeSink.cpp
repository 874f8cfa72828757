/*
 * Shows a notice through QtOptionalMessageBox with no parent window and Ok as the one button,
 * passing on the caller's identifier, title and text unchanged.
 */
#include "markerNoticeSink.h"

#include "callStack.h"
#include "qtOptionalMessageBox.h"

MarkerNoticeSink::MarkerNoticeSink()
{
    CALL_STACK_SCOPE("MarkerNoticeSink::MarkerNoticeSink");
}

MarkerNoticeSink::~MarkerNoticeSink()
{
    CALL_STACK_SCOPE("MarkerNoticeSink::~MarkerNoticeSink");
}

void MarkerNoticeSink::information(const QString &identifier, const QString &title,
                                   const QString &text)
{
    CALL_STACK_SCOPE("MarkerNoticeSink::information");
    QtOptionalMessageBox::information(nullptr, identifier, title, text, QMessageBox::Ok);
}

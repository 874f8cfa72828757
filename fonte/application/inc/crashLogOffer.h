#ifndef CRASHLOGOFFER_H
#define CRASHLOGOFFER_H

#include "zornaappExport.h"

#include <QString>

class QWidget;

// After a crash the next start offers the crash log that it left, once.
// The newest crash log ("error_dump_<date>_<time>.txt") of the folder that no earlier start
// offered; empty when there is none.
ZORNAAPP_EXPORT QString crashLogToOffer(const QString &folder);
// Asks (a question box on parent) whether to open that log and opens it with the desktop's
// viewer on Yes; either way it is not offered again.
ZORNAAPP_EXPORT void offerCrashLog(QWidget *parent, const QString &folder);

#endif

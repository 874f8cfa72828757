#ifndef PDMFMCOPYJOB_H
#define PDMFMCOPYJOB_H

#include "pdmfmExport.h"

#include <QList>
#include <QString>
#include <QStringList>

// One job of the background copy: sources copied to their destinations together and, when
// asked, registered together. The copier owns it; the worker reads it while the copier waits.
class PDMFM_EXPORT PdmfmCopyJob
{
public:
    QStringList sources;
    QStringList destinations;
    QStringList tags;
    bool started = false;
    bool succeeded = false;
    QString error;
    int lastCopied = -1;
    // Per file: a new file was written at the destination (false when the destination already
    // was the source itself), so that a roll-back never deletes a file it did not make.
    QList<bool> written;
    QString kind;
    int id = -1;
};

#endif

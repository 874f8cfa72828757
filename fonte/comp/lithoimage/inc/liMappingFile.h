#ifndef LIMAPPINGFILE_H
#define LIMAPPINGFILE_H

#include "lithoimageExport.h"
#include "liTypes.h"

#include <QCoreApplication>
#include <QString>

class QIODevice;

// The legend mapping file (.tlm): a Qt 4.6 data stream of the legend items with their ties.
class LITHOIMAGE_EXPORT LiMappingFile
{
    Q_DECLARE_TR_FUNCTIONS(LiInputDlg)

public:
    static const char *const magic;
    // Bounds a damaged file cannot pass.
    static const int maxItems = 10000;
    static const int maxProfileValues = 1000000;

    static bool write(QIODevice *device, const LiLegend &legend, QString *message);
    // Replaces *legend only when the whole file reads; otherwise *legend stays as it was and
    // *message says "Tipo de arquivo inválido.".
    static bool read(QIODevice *device, LiLegend *legend, QString *message);

    static bool save(const QString &path, const LiLegend &legend, QString *message);
    static bool load(const QString &path, LiLegend *legend, QString *message);
};

#endif

#ifndef DLISSTDFILE_H
#define DLISSTDFILE_H

#include "dlisFrame.h"
#include "importExport.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class DlisWell;
class PdmDataManager;
struct DlisHandle;
struct DlisLibrary;
struct DlisObjNode;

// One DLIS logical file ("File") of a well: its frames kept for import and the PARAMETER
// attributes that belong to it or to its tools.
class IMPORT_EXPORT DlisStdFile
{
public:
    // Per TOOL: the full names of its channels and the parameters it took.
    typedef QList<QPair<QSet<QString>, QList<PdmSharedAttribute>>> ToolEntries;

    explicit DlisStdFile(const QString &name);

    QString name() const;
    std::vector<DlisFrame> &frames();
    const std::vector<DlisFrame> &frames() const;
    void appendFrame(DlisFrame frame);
    int getFramePos(const QString &frameName) const;
    bool discarded() const;
    void setDiscarded(bool discard);

    // Well attributes into *wellAttributes, the others to the frames (with their tools').
    void loadStdFileAttributes(const DlisLibrary &library, DlisHandle *handle, const DlisWell &well,
                               QList<PdmSharedAttribute> *wellAttributes,
                               const QSet<QString> &wellAttributeNames, PdmDataManager *dataManager);
    void loadAttributes(const DlisLibrary &library, DlisHandle *handle, const DlisWell &well,
                        QList<PdmSharedAttribute> *fileAttributes,
                        QMap<QString, PdmSharedAttribute> *attributeMap,
                        const QSet<QString> &wellAttributeNames,
                        QList<PdmSharedAttribute> *wellAttributes, PdmDataManager *dataManager);
    void loadToolSection(const DlisLibrary &library, DlisHandle *handle, const DlisWell &well,
                         QList<PdmSharedAttribute> *fileAttributes,
                         QMap<QString, PdmSharedAttribute> *attributeMap, ToolEntries *tools);

    // Kinds: 0 numeric, 1 string, 2 complex, 3 date, 4 boolean.
    static QString buildStringValue(const QStringList &values, int kind);
    static QVariant parameterValue(const QStringList &values, int kind);
    // The trimmed identifier, with ";copy" when the copy number is not 0.
    static QString formatObjName(const DlisObjNode *object);

private:
    QString m_name;
    std::vector<DlisFrame> m_frames;
    QMap<QString, int> m_framePositions;
    bool m_discard = false;
};

#endif

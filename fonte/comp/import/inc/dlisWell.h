#ifndef DLISWELL_H
#define DLISWELL_H

#include "dlisStdFile.h"
#include "importExport.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <vector>

class PdmDataManager;
class PdmSemanticManager;
struct DlisHandle;
struct DlisLibrary;

// A well named by the ORIGIN objects of a DLIS file, with its logical files and the PARAMETER
// attributes that are well attributes. Status 0 normal, 2 reading it failed.
class IMPORT_EXPORT DlisWell
{
    Q_DECLARE_TR_FUNCTIONS(DlisWell)

public:
    DlisWell(const QString &configFolder, const QString &name);

    QString name() const;
    QString userWellName() const;
    void setUserWellName(const QString &name);
    int status() const;
    QString criticalMessage() const;
    void setCriticalMsg(const QString &text);
    bool discarded() const;
    void setDiscarded(bool discard);
    std::vector<DlisStdFile> &logicalFiles();
    const std::vector<DlisStdFile> &logicalFiles() const;

    // Run with the well selected in the library.
    bool loadInfo(const DlisLibrary &library, DlisHandle *handle, bool autoSemantic,
                  bool defaultUnit, PdmSemanticManager *catalogue);
    void loadAllWellAttributes(const DlisLibrary &library, DlisHandle *handle,
                               PdmDataManager *dataManager);
    QList<PdmSharedAttribute> getWellAttrList() const;

    // Offers, in every set but ORIGIN, only the objects of this well's origins.
    void setOriginFilter(const DlisLibrary &library, DlisHandle *handle) const;
    // Selects the logical file and sets the origin filter; false when the library lacks it.
    bool enterLogicalFile(const DlisLibrary &library, DlisHandle *handle,
                          const QString &fileName) const;
    // Offers every object again, the well staying selected.
    void resetFilter(const DlisLibrary &library, DlisHandle *handle) const;

private:
    QString m_configFolder;
    QString m_name;
    QString m_userName;
    int m_status = 0;
    QString m_criticalMessage;
    bool m_discard = false;
    std::vector<DlisStdFile> m_files;
    QList<PdmSharedAttribute> m_wellAttributes;
};

#endif

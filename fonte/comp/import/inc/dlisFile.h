#ifndef DLISFILE_H
#define DLISFILE_H

#include "dlisLibrary.h"
#include "dlisWell.h"
#include "importExport.h"
#include "importFileBase.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class PdmDataManager;
class PdmSemanticManager;
class QTemporaryFile;

// A DLIS file chosen for import: its wells, under each its logical files ("File"), under each
// its frames ("Frame", a curve group of the import) and their channels (curves). A curve group
// is named by the frame's full object name within the current well and logical file.
//
// Contract: the constructor lists the wells (status 2, "Falha ao carregar poços do arquivo.",
// when the file cannot be read); createHandle decodes the whole file ("Falha ao abrir
// arquivo.", or nothing changed when the progress callback cancelled it); readStructure builds
// the tree; loadChannels reads one frame's samples, clearFrameData releases them. The file
// owns the library handle: it is move-free and copy-free, held by pointer. Every library log
// goes to a temporary file of its own that is removed with the file model.
class IMPORT_EXPORT DlisFile : public ImportFileBase
{
    Q_DECLARE_TR_FUNCTIONS(DlisFile)

public:
    // The fraction read (0 to 1); false cancels the decoding.
    typedef std::function<bool(double)> Progress;
    // Returned by loadChannels when there is no handle or a position is out of range.
    static constexpr int badRequest = 0xFF00;

    DlisFile(const QString &configFolder, const QString &path,
             const DlisLibrary &library = DlisLibrary::real());
    ~DlisFile() override;
    DlisFile(const DlisFile &) = delete;
    DlisFile &operator=(const DlisFile &) = delete;

    // Why the file could not be opened (the library's error), empty when it could.
    QString openError() const;
    // Errors the library met (and passed over) in the structure pass of createHandle and in the
    // last loadChannels, with the first one's text.
    int structureErrors() const;
    QString structureFirstError() const;
    // The set types of other vendors the file holds and the reader passed over, joined by ", ".
    QString skippedSetTypes() const;
    int loadErrors() const;
    QString loadFirstError() const;
    // False when the status is 2, the opening failed or progress cancelled it (*cancelled).
    bool createHandle(const Progress &progress, bool *cancelled = nullptr);
    bool hasHandle() const;
    // The progress the later frame reads report to (they are never cancelled).
    void setProgress(const Progress &progress);
    void selectWell(int well);
    void readStructure(bool autoSemantic, bool defaultUnit, PdmSemanticManager *catalogue);
    void loadAllAttributes(PdmDataManager *dataManager = nullptr);
    // 0, the library's code, or badRequest. Samples the decoder marks missing are stored as
    // *missingValue when given.
    int loadChannels(int well, int logicalFile, int frame, const double *missingValue = nullptr);
    void clearFrameData(int well, int logicalFile, int frame);
    void filterCurves(const QStringList &names);
    bool setUserWellName(const QString &wellName, const QString &userName);
    bool hasWellToImport() const;

    bool getDiscardWell(int well) const;
    bool getDiscardFile(int well, int logicalFile) const;
    bool getDiscardFrame(int well, int logicalFile, int frame) const;
    void changeWellDiscardValue(int well);
    void changeFileDiscardValue(int well, int logicalFile);
    void changeFrameDiscardValue(int well, int logicalFile, int frame);

    int currentWell() const;
    int currentLogicalFile() const;
    // Makes a well and its logical file the ones the curve operations address.
    void setCurrent(int well, int logicalFile);
    DlisFrame *getFrameReference(const QString &frameName) const;
    DlisChannel *getChannelReference(const QString &frameName, int index) const;

    const std::vector<DlisWell> &wells() const;
    std::vector<DlisWell> &wells();

    // "origin:copy:'identifier'", the identifier as the file gives it.
    static QString getFullObjName(const DlisObjNode *object);

    int getCurvesCount(const QString &group) const override;
    bool setDiscardCurve(const QString &group, int position, bool discard) override;
    bool getDiscardCurve(const QString &group, int position) const override;
    QString getCurveName(const QString &group, int position) const override;
    QString getCurveUnit(const QString &group, int position) const override;
    PdmSharedSemantic getCurveSemantic(const QString &group, int position) const override;
    int getCurveType(const QString &group, int position) const override;
    void setCurveName(const QString &name, const QString &group, int position) override;
    void setCurveUnit(const QString &unit, const QString &group, int position) override;
    void setCurveSemantic(const PdmSharedSemantic &semantic, const QString &group,
                          int position) override;

private:
    static int progressThunk(double fraction, void *user);
    static int frameDoneThunk(DlisRecord *frame, void *user);
    DlisFrame *frameAt(int well, int logicalFile, int frame) const;

    const DlisLibrary &m_library;
    QString m_configFolder;
    DlisHandle *m_handle = nullptr;
    std::unique_ptr<QTemporaryFile> m_handleLog;
    Progress m_progress;
    mutable std::vector<DlisWell> m_wells;
    QString m_openError;
    int m_structureErrors = 0;
    QString m_structureFirstError;
    QString m_skippedSetTypes;
    int m_loadErrors = 0;
    QString m_loadFirstError;
    int m_currentWell = -1;
    int m_currentFile = -1;
};

#endif

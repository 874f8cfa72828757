#ifndef LITHOLOGYMANAGER_H
#define LITHOLOGYMANAGER_H

#include "lithologyExport.h"
#include "lithologyManagerBase.h"
#include "pdm.h"
#include "platformOwnedPtr.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <string>

class LiPatternPalette;
class LithologyPatternBinding;
class SgPattern;
class PdmDataManager;
class PdmfmAppFolders;
class PdmfmFileManager;
class PdmNumericVectorInterface;
class PdmuUndoCommand;

// The lithology catalogue of the open project: its lithologies live in the project curve group
// "LithologyTable", its patterns in the pattern folders; it feeds the displays' palettes.
class LITHOLOGY_EXPORT LithologyManager : public LithologyManagerBase
{
    Q_OBJECT

public:
    // Outside texts (codes written as decimal integers, or names) to lithology ids.
    typedef QMap<QString, int> Mapping;
    // One lithology as the displays draw it: its id, full name, pattern image and colour.
    struct Lithology
    {
        int code = 0;
        QString name;
        QImage picture;
        QColor background = Qt::white;

        // A code names a lithology from 0 on; -1 means none.
        static bool isValid(int code) { return code >= 0; }
        // Codes above 9999 are the program's own (mixed lithologies).
        static bool isReserved(int code) { return code > 9999; }
    };

    explicit LithologyManager(PdmDataManager *dataManager, QObject *parent = nullptr);
    // Puts the toolkit's default palette back when ours is installed, so that no display draws
    // with a freed one.
    ~LithologyManager() override;

    static const char *const kTableName;

    // Once per created or opened project: a new project gets the configuration's catalogue
    // (stored at once), an opened one its stored catalogue. Always true; problems are
    // appended to error.
    bool setupComponent(const PdmSharedProject &project, PdmfmFileManager *files, PdmfmAppFolders *folders,
                        const QString &projectFolder, bool newProject, QString &error);
    // The configuration's table, mapping and patterns, stored in the project.
    bool initDefaults(QString &error);
    // The patterns of the user, project and application folders, the first name winning.
    bool loadProjectPatterns(QString &error);
    // Every pattern in use gets the registry tag of its file.
    bool loadRegisteredPatterns(QString &error);
    // Writes (but never the installation's) and registers the patterns; every name when the
    // list is empty. False when a file could not be written.
    bool savePatterns(const QStringList &names, QString &error) override;
    bool removePatternFiles(const QList<LithologyPattern> &gone, QString &error) override;
    QString sharedPatternFile(const LithologyPattern &pattern) const override;
    // Refuses the lithology table while the stored one is unreadable, mapping names that could
    // not be read back, and pattern files that cannot be written.
    bool checkStore(int tables, QString &error) override;
    // Between the two, the clean-up of the curves waits for endStore(true), and every pattern
    // file written keeps what it replaced, so that endStore(false) puts it back.
    void beginStore() override;
    void endStore(bool keep) override;
    // The base's, then the toolkit patterns anew.
    void setPatterns(const QMap<QString, LithologyPattern> &patterns) override;
    // The folder code of a location text (unknown locations are the project's).
    static int locationCode(const QString &location);

    // The stored table of that name (the program always gives kTableName). A table missing a
    // curve is read without that column (false, the curve named in error); one whose data or
    // ids cannot be read is kept as it is, and saveTable refuses to replace it.
    bool loadTable(const QString &tableName, QString &error) override;
    bool saveTable(const QString &tableName, QString &error) override;
    QString projectFolder() const override { return m_projectFolder; }

    // The basin models' mixed lithologies and patterns into the catalogue (bringIn) or out of
    // it again; the basin-modelling library installs it at start-up.
    typedef std::function<bool(const PdmSharedProject &project, LithologyManagerBase *catalogue, bool bringIn,
                               QString &error)>
        ModelLithologiesRoutine;
    static void setModelLithologiesRoutine(const ModelLithologiesRoutine &routine);
    // True when error is empty at the end (text there before counts as a failure).
    bool loadModelLithologies(QString &error) override;
    bool updateModelLithologies(QString &error) override;

    using LithologyManagerBase::lithology;
    using LithologyManagerBase::setLithologies;
    // Replaces the catalogue by these lithologies, each drawn with its own picture.
    void setLithologies(const QVector<Lithology> &lithologies);
    // Every lithology as the displays draw it, in id order.
    QVector<Lithology> lithologies() const;
    // The part of a name after its last ":".
    static QString shortName(const QString &name);
    // The short name of a code's lithology; empty for an unknown code.
    QString lithologyShortName(int code) const;
    // The lithology of a code; false when the catalogue has none.
    bool lithology(int code, Lithology *out) const;
    // updatePatterns: one pattern per lithology into the manager's own palette (the same object
    // across updates), installed as the toolkit's lithology palette; then patternsUpdated.
    LiPatternPalette *patternPalette() const { return m_palette; }
    // The catalogue's patterns by name, as a painter takes them; the map lives as long as the
    // manager, its entries until the next update of the patterns.
    std::map<std::string, SgPattern *> *patternTable() override;
    // The binding published in place of the manager's own palette, when the displays' library
    // gave one (null otherwise).
    LithologyPatternBinding *binding() const { return m_binding.get(); }
    // Managers made from then on ask the factory for their binding.
    typedef std::function<LithologyPatternBinding *()> BindingFactory;
    static void setBindingFactory(const BindingFactory &factory);

    QStringList mappingNames() const;
    // Stores the mapping: texts holding a whole number become codes, the others names.
    void setMapping(const QString &name, const Mapping &mapping);

    // Whether the curve's semantic carries the lithology tag of the kind ("external",
    // "internal", "any" or empty; case-insensitive; any other kind accepts every tagged
    // semantic). The reason it is not is appended to errors.
    static bool checkIfLithologyCurve(const PdmSharedCurve &curve, const QString &kind,
                                      QString *errors);
    // Maps an outside lithology curve through the named mapping into a curve of catalogue
    // ids: a new interval group for a numeric index, a new curve of the group for an interval
    // index, or an earlier result the user picks. Everything is one child of parentCommand,
    // attached only on success (a failure undoes what was built). Messages go to errors.
    // unknown, when given, receives the curve's values the mapping knows no lithology of (each
    // once, in the order met): they become the default lithology.
    bool associateLithologyCurves(const PdmSharedCurve &curve, const QString &mappingName,
                                  bool valuesAreBases, QString *errors,
                                  PdmuUndoCommand *parentCommand, bool noPrompt,
                                  QStringList *unknown = nullptr);
    // The destination choice: items, first current; false when cancelled. Tests replace it.
    typedef std::function<bool(const QString &title, const QString &label, const QStringList &items,
                               QString *chosen)>
        ChoicePrompt;
    static void setChoicePrompt(const ChoicePrompt &prompt);
    // The lithology id of an outside code: truncated when finite and within range, else none
    // (-1); a code the table lacks gives 0.
    static int mappedCode(const LithologyMapping &mapping, double value, bool *known = nullptr);
    // The ids of rows [first, first + count) of a numeric curve (at most its size) written to
    // out: na for a row without a value or code. unknown, when given, receives the codes the
    // mapping lacks (each once, in the order met).
    static void mapCodes(const LithologyMapping &mapping, const PdmNumericVectorInterface &values, int first,
                         int count, double na, double *out, QStringList *unknown = nullptr);
    // The id of an outside name: the mapping's names trimmed and without regard to case, then
    // the catalogue's full names, leaf names and short names in that order; 0 when none.
    int mappedName(const LithologyMapping &mapping, const QString &value, bool *known = nullptr) const;

    // The project group "LithologyControl" lists the lithology curves the manager made
    // ("CurvePdmId" under the sequential index "Cnt") and the saved mappings' names.
    PdmSharedCurveGroup controlGroup() const { return m_controlGroup; }
    // The saved mappings are project groups "<name>.map" listed in "saved_mappings": one row
    // per code (no name) and per name (no code, NA) under "Internal Id".
    void loadMappingTables(QString &error);
    // Stores every mapping of the catalogue and deletes the groups of mappings it no longer has.
    bool saveMappingTables(QString &error) override;
    void updateMapsOnControlGroup();
    // The properties of a mixture by the basin-modelling rules (layered or homogeneous): weights
    // one per id adding up to 1, ids of the catalogue. Each call runs the embedded scripts in
    // a read-only environment of its own. False with the scripts' message otherwise; result
    // gains one entry per property every component has.
    bool mixLithologies(const QList<int> &ids, const QList<double> &weights, bool layered,
                        QMap<QString, double> &result, QString &error) override;
    // What clearing the values of lithologies that left the catalogue would change: the
    // lithology-code curves and values involved. Only ids that the stored table held and the
    // catalogue no longer holds count (-1, no lithology, never does). Nothing when the
    // catalogue did not load or holds no ordinary lithology, so that a broken catalogue never
    // wipes curves.
    struct Cleanup
    {
        int curves = 0;
        int values = 0;
    };
    Cleanup lithologyCleanup() const;
    // The next store of the editor leaves those values as they are (they stay to be cleared
    // by a later one).
    void skipCleanupOfNextStore() { m_skipCleanup = true; }
    // Clears those values (NA) as one undo entry, pushed on the undo manager; false when
    // nothing was to change.
    bool updateLithologyCurves();
    // Watches the listed curves; a list whose length disagrees with its index is emptied.
    void connectToLithologyCurves(QString *errors);
    // Lists an internal lithology curve once; false with a message when it cannot.
    bool addCurveToControl(const PdmSharedCurve &curve, QString *errors);
    // Drops every row of a curve that left the group of its source curve.
    bool removeCurveFromControl(const PdmSharedCurve &curve, QString *errors);

signals:
    void patternsSaved();
    void lithologiesSaved();
    void mappingsSaved();

public slots:
    void updatePatterns() override;

private slots:
    void updateSgPatternMap();
    void createControlGroup();
    void mappedCurveRemoved(PdmSharedCurve mappedCurve);

private:
    QString patternFolder(const LithologyPattern &pattern) const;
    PdmSharedCurve findProjectCurve(PdmId id, QString *errors) const;
    QList<PdmSharedCurve> lithologyCodeCurves() const;
    bool cleanupAllowed() const;
    PdmSharedCurveGroup findMappingGroup(const QString &name, QString *errors) const;
    LithologyMapping loadStoredMapping(const QString &name, QString &error);
    bool saveStoredMapping(const QString &name, QString &error);
    QString registerPatternFile(const QString &file);
    QString registeredPatternTag(const QString &file) const;
    static QString unreadableTableText(const QString &tableName);
    // The ids whose values the clean-up clears.
    QSet<int> departedIds() const;
    void journalPatternFile(const QString &file);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmfmFileManager *m_files = nullptr;
    PdmfmAppFolders *m_folders = nullptr;
    PdmSharedCurveGroup m_tableGroup;
    PdmSharedCurveGroup m_controlGroup;
    // The stored catalogue was read (or the defaults made) at the set-up.
    bool m_catalogueLoaded = false;
    // The stored table exists but could not be read: it is never replaced.
    bool m_tableUnreadable = false;
    // The ordinary ids of the stored table, and those that left it with a store and whose
    // values are still to be cleared.
    QSet<int> m_storedIds;
    QSet<int> m_leftIds;
    QSet<int> m_leftIdsBefore;
    // Inside beginStore and endStore: the clean-up waits, and each pattern file written keeps
    // its earlier content (none when it was not there) and whether it was registered.
    bool m_storing = false;
    bool m_cleanupPending = false;
    bool m_skipCleanup = false;
    struct PatternFileBefore
    {
        QString file;
        bool existed = false;
        QByteArray bytes;
        bool registered = false;
    };
    QList<PatternFileBefore> m_patternJournal;
    // Mapping name to its stored group, for every group read or written since the set-up.
    QMap<QString, PdmSharedCurveGroup> m_mappingGroups;
    QString m_projectFolder;
    LiPatternPalette *m_palette;
    OwnedPtr<LithologyPatternBinding> m_binding;
    // Pattern name to toolkit pattern, one per catalogue pattern with an image.
    std::map<std::string, OwnedPtr<SgPattern>> m_sgPatterns;
    std::map<std::string, SgPattern *> m_patternTable;
};

#endif

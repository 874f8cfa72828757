#ifndef LITHOLOGYMANAGERBASE_H
#define LITHOLOGYMANAGERBASE_H

#include "lithology.h"
#include "lithologyExport.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

class LithologyTreeModel;
class SgPattern;

// The lithology catalogue: lithologies by id, mappings by name, owned fill patterns by name and
// the titles and units of the ten physical properties. It reads and writes its tables as Lua
// files; the project's manager derives from it and keeps the catalogue in the project.
class LITHOLOGY_EXPORT LithologyManagerBase : public QObject
{
    Q_OBJECT

public:
    struct PropertyUnit
    {
        QString title;
        Unit unit;
    };

    // The location texts of patterns (translate them in "LithologyManagerBaseLocation").
    static const char *const userLocation;
    static const char *const projectLocation;
    static const char *const systemLocation;
    static QString locationText(const char *location);

    LithologyManagerBase();
    ~LithologyManagerBase() override;

    // The tree of this catalogue's lithologies, owned by the catalogue.
    LithologyTreeModel *treeModel() const { return m_treeModel; }

    // Lithologies.
    Lithology &lithology(int id);
    const QMap<int, Lithology> &lithologyMap() const { return m_lithologies; }
    // Refused without replace when the id, the name or the short name is taken. Mappings are
    // never re-pointed: codes sent to the default lithology stay there.
    bool addLithology(const Lithology &lithology, bool replace);
    // The lithology, its descendants and every mapping entry to any of them.
    bool removeLithology(int id);
    virtual void setLithologies(const QMap<int, Lithology> &lithologies);
    QMap<int, QString> lithologiesId2Name() const;
    QMap<QString, int> lithologiesNameAndId() const;
    QMap<QString, int> lithologiesShortnameAndId() const;
    // Grows with every lithology added, replaced or removed (a name may have changed): readers
    // that keep names tell from it when to read them again.
    quint64 lithologiesRevision() const { return m_lithologiesRevision; }

    // Mappings.
    bool hasMapping(const QString &name) const { return m_mappings.contains(name); }
    LithologyMapping &mapping(const QString &name);
    const QMap<QString, LithologyMapping> &mappings() const { return m_mappings; }
    bool addMapping(const LithologyMapping &mapping, bool replace);
    bool removeMapping(const QString &name);
    virtual void setMappings(const QMap<QString, LithologyMapping> &mappings);
    // Not empty, no blank edges, no ",": the project's list of stored mapping names is joined
    // with ",", so another name would never be read back.
    static bool isStorableMappingName(const QString &name);
    void updateLithologyIdMapping(int oldId, int newId);
    QStringList mappedNamesToLithologyId(int id, const QString &mappingName) const;
    QList<int> mappedIdsToLithologyId(int id, const QString &mappingName) const;
    static QStringList stringToList(const QString &text, const QString &separator);

    // Patterns. The catalogue owns them; one taken out of the table (replaced or removed) lives
    // on until the table is set anew or the catalogue goes, so holders never dangle.
    LithologyPattern *pattern(const QString &name) const;
    const QMap<QString, LithologyPattern *> &patterns() const { return m_patterns; }
    bool addPattern(LithologyPattern *pattern, bool replace);
    bool removePattern(const QString &name);
    virtual void setPatterns(const QMap<QString, LithologyPattern> &patterns);
    virtual bool loadPatterns(const QString &folder, const QString &location, QString &error);
    // False when a file could not be written (each failure named in error).
    virtual bool savePatterns(const QStringList &names, QString &error);
    // Deletes (and unregisters) the files of patterns the catalogue no longer has, so that they
    // do not come back at the next opening; the installation's are never touched. False when a
    // file could not go (each named in error). The plain catalogue keeps no files.
    virtual bool removePatternFiles(const QList<LithologyPattern> &gone, QString &error);
    // The file that removing the pattern's file would delete from a folder every project shares
    // (the user's), so that the user is asked first; empty when there is none.
    virtual QString sharedPatternFile(const LithologyPattern &pattern) const;

    // One "Ok" of the catalogue's editor stores every changed table or none. checkStore says
    // beforehand whether the stores of these tables (1 lithologies, 2 patterns, 4 mappings)
    // can succeed, with the reasons in error. Between beginStore and endStore the stores keep
    // what only the catalogue can put back (pattern files): endStore(false) puts it back and
    // drops what was to follow the stores, endStore(true) runs it (the clean-up of lithology
    // curves). The plain catalogue checks and keeps nothing.
    virtual bool checkStore(int tables, QString &error);
    virtual void beginStore();
    virtual void endStore(bool keep);
    // Whether a pattern name may become a file name: no separators, no "..", no leading ".",
    // no control characters, at most 100 characters.
    static bool isValidPatternName(const QString &name);
    // The file of a pattern in a folder; false when the name is not valid or the file would
    // fall outside the folder.
    static bool patternFilePath(const QString &folder, const QString &name, QString *path);

    // Property units.
    QString propertyUnitGetTitle(int property) const;
    Unit propertyUnitGetUnit(int property) const;
    QString propertyUnitFormatedTitle(int property) const;
    const QMap<int, PropertyUnit> &propertyUnits() const { return m_propertyUnits; }
    void setPropertyUnits(const QMap<int, PropertyUnit> &units) { m_propertyUnits = units; }

    // Tables as Lua files.
    virtual bool loadTable(const QString &source, QString &error);
    virtual bool saveTable(const QString &target, QString &error);
    virtual LithologyMapping loadMappingTable(const QString &source, QString &error);
    // The base takes the file name and the mapping's name.
    // False with why in message (when given): the file and the system's reason.
    virtual bool saveMappingTable(const QString &target, const QString &mappingName, QString *message = nullptr);
    // Stores every mapping where the catalogue keeps them; the plain catalogue keeps none.
    virtual bool saveMappingTables(QString &error);

    // The properties of a mixture (the project's catalogue runs the basin-modelling rules);
    // the plain catalogue has none to offer.
    virtual bool mixLithologies(const QList<int> &ids, const QList<double> &weights, bool layered,
                                QMap<QString, double> &result, QString &error);

    virtual bool loadModelLithologies(QString &error);
    virtual bool updateModelLithologies(QString &error);
    virtual QString projectFolder() const;
    virtual bool lithologyUsedInModels(int id, QStringList &names);
    virtual std::map<std::string, SgPattern *> *patternTable();

    // Instructions and memory a table or mapping file may use when it is read.
    static constexpr qint64 kFileInstructionLimit = 20000000;
    static constexpr size_t kFileMemoryLimit = size_t(64) * 1024 * 1024;

signals:
    void lithologiesChanged();
    void mappingsDataChanged();
    void patternsDataChanged();
    void patternsUpdated();

public slots:
    virtual void updatePatterns();

private:
    void removeLithologyTree(int id, QList<int> *visited, bool *removed);
    void destroyPatterns();

    LithologyTreeModel *m_treeModel = nullptr;
    QMap<int, Lithology> m_lithologies;
    quint64 m_lithologiesRevision = 0;
    QMap<QString, LithologyMapping> m_mappings;
    QMap<QString, LithologyPattern *> m_patterns;
    std::vector<OwnedPtr<LithologyPattern>> m_retiredPatterns;
    QMap<int, PropertyUnit> m_propertyUnits;
    Lithology m_noLithology;
    LithologyMapping m_noMapping;
};

#endif

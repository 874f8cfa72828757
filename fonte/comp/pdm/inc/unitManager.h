#ifndef UNITMANAGER_H
#define UNITMANAGER_H

#include "pdmExport.h"

#include "unit.h"
#include "unitConverter.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

struct UnitSystemHandle;

// One entry of the categories table of the unit configuration file.
struct PDM_EXPORT UnitCategory
{
    QString name;
    QStringList symbols;
};

// The process-wide unit database: a UDUNITS-2 system, the unit categories and the caches
// of units by symbol and of converters by pair. GUI thread only; nothing is locked.
class PDM_EXPORT UnitManager
{
public:
    // The process's unit database, constructed empty on first call.
    static UnitManager &instance();

    // An empty database; the program uses instance(), tests may make their own.
    UnitManager();
    ~UnitManager();
    UnitManager(const UnitManager &) = delete;
    UnitManager &operator=(const UnitManager &) = delete;

    // Reads configDir/udunitsFile and configDir/unitsFile. verbose prints the categories and
    // the mapping and checks every symbol of every category.
    bool init(const QString &configDir, const QString &udunitsFile, const QString &unitsFile,
              bool verbose, QString *errorMessage);

    // The cached unit of the trimmed symbol, made on first request. Never fails.
    const Unit &getUnit(const QString &symbol, bool useCategorySymbol);
    // The cached converter for the pair of definitions, made on first request.
    const UnitConverter &getConverter(const Unit &from, const Unit &to);

    int numCategories() const;
    // Category 1..numCategories(); an empty text / list for 0.
    QString categoryName(int category) const;
    QStringList categorySymbols(int category) const;
    // The category whose SI base expression is siBase ("m-3.kg"); 0 when none.
    int categoryOfSiBase(const QString &siBase) const;
    // The SI base expression of category 1..numCategories(); empty for 0.
    QString categorySiBase(int category) const;

    // True once the UDUNITS-2 system has been read.
    bool isInitialised() const;
    // Back to the empty state. For tests: references returned before are no longer valid.
    void reset();

private:
    bool initUnitDatabase(const QString &configDir, const QString &fileName, QString *errorMessage);
    bool initCategories(const QString &configDir, const QString &fileName, QString *errorMessage);
    bool initCategorySiMapping(bool verbose, QString *errorMessage);
    void addProgramUnits();
    void addCategory(const QString &name, const QStringList &symbols);

    QSharedPointer<UnitSystemHandle> m_system;
    QMap<QString, Unit> m_unitCache;
    // Units asked for before the system was read: unknown then, kept apart so that the same
    // symbols are parsed once the system exists.
    QMap<QString, Unit> m_preInitCache;
    QMap<QPair<QString, QString>, UnitConverter> m_converterCache;
    QList<UnitCategory> m_categories;
    QMap<QString, int> m_siToCategory;
};

#endif

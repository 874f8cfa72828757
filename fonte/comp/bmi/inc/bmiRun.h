#ifndef BMIRUN_H
#define BMIRUN_H

#include "bmiExport.h"

#include "lithology.h"
#include "pdm.h"
#include "pdmuUndoCommand.h"
#include "platformOwnedPtr.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class LithologyManagerBase;
class PdmDataManager;
class PdmLuaBusyIndicator;
class PdmLuaUndo;
class QWidget;

// The six checks of a model's input tables, each false with its message in errorText. The
// stratigraphy table: its cells and the order of its tops; its completeness; the consistency of
// its ages and of mixed lithologies. The boundary-condition (paleobathymetry) table: its cells
// and the order of its ages; its completeness; no repeated age.
// The cells of a column filled (a value each) and never decreasing; the message names the row
// and the title. The viewers run it on their working cells, the run on the stored index.
BMI_EXPORT bool bmiCheckAscendingCells(const QVector<std::optional<double>> &cells, const QString &title,
                                       QString &errorText);
// The stratigraphy table's column titles by column number, as the table shows them.
BMI_EXPORT QMap<int, QString> bmiStratigraphyColumnTitles();
// The stratigraphy checks on the stored group; messages name the columns by these titles.
BMI_EXPORT bool bmiCheckStratigraphyCells(const PdmSharedCurveGroup &table, const QMap<int, QString> &titles,
                                          QString &errorText);
BMI_EXPORT bool bmiCheckStratigraphyComplete(const PdmSharedCurveGroup &table, const QMap<int, QString> &titles,
                                             QString &errorText);
BMI_EXPORT bool bmiCheckStratigraphyConsistent(const PdmSharedCurveGroup &table, const QMap<int, QString> &titles,
                                               QString &errorText);
BMI_EXPORT bool bmiCheckBoundaryCells(const PdmSharedCurveGroup &table, QString &errorText);
// At least one row and no absent value in the group's first curve, named by title (its name when null).
BMI_EXPORT bool bmiCheckBoundaryComplete(const PdmSharedCurveGroup &table, const QString &title, QString &errorText);
// No two neighbouring ages equal; the message names the column by title (the index's name when null).
BMI_EXPORT bool bmiCheckBoundaryUnique(const PdmSharedCurveGroup &table, const QString &title, QString &errorText);
// Runs the checks of each table (stopping at a table's first failure) and warns ("Aviso...")
// once, naming every table that fails: a model missing several inputs hears of them all at
// once. The sea-level table, when given, is checked as the boundary-condition table is.
BMI_EXPORT bool bmiCheckModelTables(PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
                                    const QString &modelName, const PdmSharedCurveGroup &stratigraphyTable,
                                    const PdmSharedCurveGroup &boundaryTable,
                                    const PdmSharedCurveGroup &seaLevelTable = PdmSharedCurveGroup());

// What a run's composition touches, saved to be written back: this model's entries of the
// lithology catalogue (its reserved lithologies and "Mix_" patterns, present or absent), and
// the values of its stratigraphy "Lithology" column and of its lithology and pattern tables.
class BMI_EXPORT BmiLithologySnapshot
{
public:
    explicit BmiLithologySnapshot(LithologyManagerBase *lithologyManager = nullptr);

    // The tables' values and the catalogue entries of these keys (only the stratigraphy
    // table's "Lithology" column; every column of the others).
    void capture(const PdmSharedCurveGroup &stratigraphy, const QList<PdmSharedCurveGroup> &tables,
                 const QSet<int> &lithologyIds, const QSet<QString> &patternNames);
    // Adds keys not captured yet with the catalogue's present state of them.
    void addKeys(const QSet<int> &lithologyIds, const QSet<QString> &patternNames);
    // Writes everything back through the catalogue and the curve and index setters (changed,
    // signalled, saved). Nothing when empty.
    void restore() const;
    bool isEmpty() const;
    QSet<int> lithologyIds() const;
    QSet<QString> patternNames() const;
    // The memory the saved values take, about.
    qint64 bytes() const;

private:
    struct Column
    {
        PdmSharedCurveGroup table;
        QString name; // empty: the index
        bool numeric = true;
        QVector<double> numbers;
        QVector<QString> texts;
        int rows = 0;
    };
    struct SavedPattern
    {
        QImage image;
        QString tag;
        QString location;
        QString path;
        bool reserved = true;
    };

    LithologyManagerBase *m_lithologyManager;
    QList<Column> m_columns;
    QMap<int, std::optional<Lithology>> m_lithologies;
    QMap<QString, std::optional<SavedPattern>> m_patterns;
};

// The composite lithologies of a model, rebuilt from its well's lithology curve before a run.
// Fills before (taken before anything changes) and after; on failure the caller restores
// before. False with the reason.
BMI_EXPORT bool bmiComposeModelLithologies(const PdmSharedProject &project, PdmDataManager *dataManager,
                                           LithologyManagerBase *lithologyManager,
                                           const PdmSharedCurveGroup &stratigraphyTable,
                                           const PdmSharedCurveGroup &lithologyTable,
                                           const PdmSharedCurveGroup &patternTable, BmiLithologySnapshot &before,
                                           BmiLithologySnapshot &after, QString &errorText);
// Process-wide hatch counter of composite patterns (tests).
BMI_EXPORT void bmiResetHatchCounter();

// The engine's part of a run: the script record (exact values of its writes) and the
// composition's snapshots. Nothing on construction or on the first redo; undo takes back the
// record, then the composition; a later redo writes the composition again and replays the
// record. It never runs the engine again.
class BMI_EXPORT CommandScript : public PdmuUndoCommand
{
public:
    CommandScript(std::unique_ptr<PdmLuaUndo> record, const BmiLithologySnapshot &before,
                  const BmiLithologySnapshot &after, const QString &text, PdmuUndoCommand *parent = nullptr);
    ~CommandScript() override;

    void doRedo(bool firstTime) override;
    void undo() override;
    PdmLuaUndo *record() const;

private:
    OwnedPtr<PdmLuaUndo> m_record;
    BmiLithologySnapshot m_before;
    BmiLithologySnapshot m_after;
};

// True while a run is going on: the model actions wait for its end.
BMI_EXPORT bool bmiRunInProgress();
// Calls now, or after the run that is going on (from the event loop).
BMI_EXPORT void bmiAfterRun(const std::function<void()> &call);
// Ends the engine's run going on at its next hook call (a Stop button): the run takes back what
// it changed, warns of nothing and pushes nothing. False when no engine is running.
BMI_EXPORT bool bmiStopRun();
// Whether the last run ended because it was stopped (reset by every run).
BMI_EXPORT bool bmiRunWasStopped();

// Simulates one model and records it as one undo step "Execução da simulação". Every failure
// but a stop has been shown (pdmLuaWarn) when it returns false, and the project is as it was.
// While the engine runs only parentWidget (the Stop area) takes input.
BMI_EXPORT bool runBasinModel(const PdmSharedProject &project, PdmDataManager *dataManager,
                              LithologyManagerBase *lithologyManager, const QString &modelName,
                              QWidget *parentWidget, PdmLuaBusyIndicator *bar = nullptr);

// The hooks of a run that tests replace to reach its failure paths: null means the normal step.
struct BmiRunHooks
{
    // After the environment is prepared: false with a message fails the preparation.
    bool (*afterEnvironment)(QString *errorText) = nullptr;
    // After the engine: false with a message (or with none) fails the undo record.
    bool (*undoRecord)(QString *errorText) = nullptr;
};
BMI_EXPORT BmiRunHooks &bmiRunHooks();

#endif

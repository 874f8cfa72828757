#ifndef PETROPHYSICALANALYSIS_H
#define PETROPHYSICALANALYSIS_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class LuaEnv;
class PdmDataManager;
class PdmSemanticManager;

// The environment script of the analysis and of the tables it declares.
DATAOPSGUI_EXPORT QString petroEnvironmentScript();

// Opens env in the analysis sandbox (no loaders, io, os, package or debug; a budget and a memory
// cap) and prepares the data-model API over the project with the rights and undo mode, running
// the environment script. False with the reason when the state cannot be made or a script fails.
DATAOPSGUI_EXPORT bool petroPrepareEnvironment(LuaEnv *env, const PdmSharedProject &project, PdmDataManager *dm,
                                             int rights, int undoMode, QString *errorText);

// The (key, value) pairs of a global table whose keys and values are non-empty texts, in key
// order; empty when the global is not a table.
DATAOPSGUI_EXPORT QList<QPair<QString, QString>> petroReadStringTable(LuaEnv *env, const QString &name);

// The well and, per input semantic, the well's numeric curves of that semantic.
class DATAOPSGUI_EXPORT PetroPhysicalData
{
public:
    virtual ~PetroPhysicalData();

    void initData(const QStringList &tags);
    void clearData();
    void setData();
    void setWell(const PdmSharedWell &well);

    PdmSharedWell well() const;
    // The curves of the semantic (empty when it is not an input semantic).
    QList<PdmSharedNumericCurve> curves(const PdmSharedSemantic &semantic) const;

protected:
    PdmSemanticManager *m_semanticManager = nullptr;
    PdmSharedWell m_well;
    // Keyed by the semantic object itself; the keys stay, the lists are refilled.
    QMap<PdmSemantic *, QPair<PdmSharedSemantic, QList<PdmSharedNumericCurve>>> m_curves;
    // The groups of the collected curves: a loaded group lives only while someone holds it, and
    // a curve finds its group (its name, for the run) through it.
    QList<PdmSharedCurveGroup> m_groups;
};

// The analysis model of the dialog: the input semantics the scripts declare and the candidate
// curves of the chosen well. It never changes the data model.
class DATAOPSGUI_EXPORT PetroPhysicalAnalysis : public QObject, public PetroPhysicalData
{
    Q_OBJECT

public:
    PetroPhysicalAnalysis(const PdmSharedProject &project, PdmDataManager *dm);
    ~PetroPhysicalAnalysis() override;

    virtual QStringList initSemantics();
    void setWell(const PdmSharedWell &well);
    QStringList inputSemantics() const;
    PdmSemanticManager *semanticManager() const;

signals:
    void dataChanged();

private:
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QStringList m_inputSemantics;
};

#endif

#ifndef AGPCURVEGROUPBUILDER_H
#define AGPCURVEGROUPBUILDER_H

#include "agpData.h"
#include "agpExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVector>

class PdmDataManager;
class PdmSemanticManager;
class PdmuUndoCommand;

// Turns the records of one parsed AGP report into curve groups of the project, one per section
// present, in a fixed order. Every object it creates is covered by the caller's undo command
// through the origin commands; a group whose section fails is taken out of the registry again.
class AGP_EXPORT AgpCurveGroupBuilder
{
    Q_DECLARE_TR_FUNCTIONS(AgpCurveGroupBuilder)

public:
    void init(PdmuUndoCommand *parentCommand, PdmDataManager *dataManager);
    // True when at least one group was built and no error was met.
    bool run(const AgpData *data, const QString &fileName, QString &warnings, QString &errors);
    const QList<PdmSharedCurveGroup> &results() const { return m_results; }
    // The report's well attributes (its attribute lines, then its history lines with a name).
    QList<PdmSharedAttribute> attributes() const;

    bool buildRevestimentos(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildObjetivos(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildIndicios(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildUnidades(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildLitologia(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildTamponados(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildTestemunhos(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildSismica(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildPerdas(PdmSharedCurveGroup &group, QString &warnings, QString &errors);
    bool buildTemperatura(PdmSharedCurveGroup &group, QString &warnings, QString &errors);

    // No value smaller than the one before it, pairs holding the missing value skipped.
    static bool isAscendingIgnoringNa(const QVector<double> &values);
    // Tops and bases of equal length, a missing base taken from its top, top <= base, rising
    // tops, and a single row with a top.
    static bool checkTopBase(const QVector<double> &tops, QVector<double> &bases);
    // Every curve of the group has as many values as its index.
    static bool checkCurveSizes(const PdmSharedCurveGroup &group, QString &warnings);

private:
    PdmSharedCurveGroup createGroup(const QString &name);
    // The origin command of a built group, under the import's command, and its curves' origin.
    void attachOrigin(const PdmSharedCurveGroup &group);
    void addNumericCurve(const PdmSharedCurveGroup &group, const QString &name, const QVector<double> &values,
                         const QString &unit, const PdmSharedSemantic &semantic, QString &warnings);
    void addTextCurve(const PdmSharedCurveGroup &group, const QString &name, const QVector<QString> &values,
                      QString &warnings, const PdmSharedSemantic &semantic = PdmSharedSemantic());
    bool finishSequential(const PdmSharedCurveGroup &group, int rows, QString &errors);
    bool finishDepth(const PdmSharedCurveGroup &group, const QVector<double> &depths, QString &errors);
    // A numeric index of the given name, unit and semantic (none when null).
    bool finishNumericIndex(const PdmSharedCurveGroup &group, const QString &name, const QVector<double> &values,
                            const QString &unit, const PdmSharedSemantic &semantic, QString &errors);
    // The interval index "Profundidade" when the tops and bases make intervals; else the
    // sequential index with the curves of the tops (named topName) and of the bases, and the
    // warning.
    bool finishTopBase(const PdmSharedCurveGroup &group, const QVector<double> &tops, const QVector<double> &bases,
                       const QString &topName, QString &warnings, QString &errors);
    PdmSharedSemantic semantic(const char *tag) const;

    QList<PdmSharedCurveGroup> m_results;
    PdmDataManager *m_dataManager = nullptr;
    PdmSemanticManager *m_semanticManager = nullptr;
    const AgpData *m_data = nullptr;
    PdmuUndoCommand *m_parentCommand = nullptr;
    QString m_fileName;
    PdmSharedOrigin m_origin;
};

#endif

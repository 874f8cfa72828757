#ifndef LISFILE_H
#define LISFILE_H

#include "importExport.h"
#include "importFileBase.h"
#include "lisCurveGroupData.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class PdmDataManager;
class PdmSemanticManager;
class PdmuUndoCommand;

// A LIS file, or a LIS file wrapped in a TIF tape image, as an importable file: one curve group
// per logical file (the later of two equal names), ordered by name, each with the index curve
// "Índice", its other channels and its constants. The whole file is read by the constructor;
// the decoder's work files live in a temporary folder of that read only. Copies share the groups.
class IMPORT_EXPORT LisFile : public ImportFileBase
{
    Q_DECLARE_TR_FUNCTIONS(LisFile)

public:
    // The metric flag has no effect (kept for the wizards' calls).
    LisFile(const QString &path, bool metric, PdmSemanticManager *semantics);

    bool isValid() const;
    // The well name the file carries (the constant WN of the first logical file, by name, that
    // gives one), empty when it has none.
    QString wellName() const;
    // The read's log, kept when the read met errors (empty otherwise).
    QString keptLogPath() const;

    QStringList groupNames() const;
    bool isGroupDiscarded(const QString &group) const;
    void setGroupDiscarded(const QString &group, bool discarded);
    QList<LisCurve> groupCurves(const QString &group) const;
    LisCurve indexCurve(const QString &group) const;
    bool hasSequentialIndex(const QString &group) const;
    bool hasActiveGroup() const;
    void filterCurves(const QStringList &names);
    void associateAutoSemantics(bool useDefaultUnit);
    void addConstantAttributes(const QString &group, const PdmSharedAttributeGroup &target,
                               bool overwrite, PdmDataManager *dataManager,
                               PdmuUndoCommand *parent) const;

    // ImportFileBase.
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
    void read();
    LisCurve *curve(const QString &group, int position) const;

    bool m_valid = true;
    QString m_keptLog;
    PdmSemanticManager *m_semantics;
    std::shared_ptr<QMap<QString, LisCurveGroupData>> m_groups;
};

#endif

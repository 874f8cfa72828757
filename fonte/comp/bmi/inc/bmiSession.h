#ifndef BMISESSION_H
#define BMISESSION_H

#include "bmiExport.h"

#include "pdm.h"
#include "pdmObject.h"

#include <QMap>
#include <QString>

// The objects that stand for a model in the project tree: the project, the model's name and
// its tables by kind. Each takes a temporary identity and is never saved.
class BMI_EXPORT BmiSessionModelGroupsBase : public PdmBaseObject
{
    Q_OBJECT

public:
    BmiSessionModelGroupsBase(const PdmSharedProject &project, const QString &name, const QMap<int, PdmId> &groups);
    ~BmiSessionModelGroupsBase() override;

    PdmSharedProject project() const;
    QString modelName() const;
    void setModelName(const QString &name);
    const QMap<int, PdmId> &groups() const;
    void setGroups(const QMap<int, PdmId> &groups);

private:
    PdmSharedProject m_project;
    QString m_name;
    QMap<int, PdmId> m_groups;
};

// A 1-D model (kinds 0 to 13), or a table of one (a subset of those kinds).
namespace BmiMain {
class BMI_EXPORT SessionModelGroups : public BmiSessionModelGroupsBase
{
    Q_OBJECT

public:
    using BmiSessionModelGroupsBase::BmiSessionModelGroupsBase;
    ~SessionModelGroups() override;
};
} // namespace BmiMain

// A Multi-1D model (kinds 0 and 1).
namespace BmiMulti1D {
class BMI_EXPORT SessionModelGroups : public BmiSessionModelGroupsBase
{
    Q_OBJECT

public:
    using BmiSessionModelGroupsBase::BmiSessionModelGroupsBase;
    ~SessionModelGroups() override;
};
} // namespace BmiMulti1D

#endif

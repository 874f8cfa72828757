#ifndef LISCURVE_H
#define LISCURVE_H

#include "importCurveBase.h"
#include "importExport.h"

#include <QString>

#include <vector>

// One channel of a LIS logical file offered for import: always numeric.
class IMPORT_EXPORT LisCurve : public ImportCurveBase
{
public:
    LisCurve() = default;
    LisCurve(const QString &name, const QString &unit, std::vector<double> values);

    QString getName() const override;
    int getType() const override;
    QString getUnit() const override;
    void setUnit(const QString &unit) override;

    void setName(const QString &name);
    bool discarded() const;
    void setDiscard(bool discard);
    // A null semantic leaves the one kept.
    void setSemantic(const PdmSharedSemantic &semantic);
    const std::vector<double> &values() const;

private:
    QString m_name;
    QString m_unit;
    std::vector<double> m_values;
    bool m_discarded = false;
};

#endif

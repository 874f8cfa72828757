#ifndef BMIMAPCONFIGSET_H
#define BMIMAPCONFIGSET_H

#include "bmiExport.h"

#include "bmiMapResults.h"
#include "mapConfigSet.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One map of a Multi-1D model: the common map settings plus the member models that give the
// samples, the layer, the position in it, the age and the kinetic component.
class BMI_EXPORT BmiMapConfigSet : public MapConfigSet
{
    Q_DECLARE_TR_FUNCTIONS(BmiMapConfigSet)

public:
    explicit BmiMapConfigSet(const PdmSharedProject &project);
    BmiMapConfigSet(const BmiMapConfigSet &other) = default;
    BmiMapConfigSet &operator=(const BmiMapConfigSet &other) = default;

    bool validate(QString *message) const override;
    bool checkData(QString *message) const override;
    void collectValues(QList<double> *x, QList<double> *y, QList<double> *values) const override;
    // With the name of each model's well.
    void collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values,
                            QStringList *names) const override;
    // Base64 of a Qt 4.6 stream: the common settings, then the own fields.
    virtual QString toText() const;
    // A text that does not decode gives the defaults past the damage and the message in
    // *error (empty when the text was read whole).
    static BmiMapConfigSet fromText(const QString &text, const PdmSharedProject &project, QString *error = nullptr);

    bool checkModelList(QString *message) const;
    bool checkWells(QString *message) const;

    bool operator==(const BmiMapConfigSet &other) const;
    bool operator!=(const BmiMapConfigSet &other) const { return !(*this == other); }

    const PdmSharedProject &project() const { return m_project; }
    int verticalLocation() const { return m_verticalLocation; }
    void setVerticalLocation(int location) { m_verticalLocation = location; }
    const QStringList &modelNames() const { return m_modelNames; }
    void setModelNames(const QStringList &names) { m_modelNames = names; }
    const QString &layerName() const { return m_layerName; }
    void setLayerName(const QString &name) { m_layerName = name; }
    int age() const { return m_age; }
    void setAge(int age) { m_age = age; }
    const QString &componentName() const { return m_componentName; }
    void setComponentName(const QString &name) { m_componentName = name; }

    // What each member model's results are asked for.
    BmiMapSampleQuery sampleQuery() const;

private:
    PdmSharedProject m_project;
    qint32 m_verticalLocation = 0;
    QStringList m_modelNames;
    QString m_layerName;
    qint32 m_age = 0;
    QString m_componentName;
};

// Whether the model's last run is recorded; the message names it otherwise.
BMI_EXPORT bool bmiCheckModelProcessed(const QString &modelName, const PdmSharedProject &project, QString *message);

#endif

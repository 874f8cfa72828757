#ifndef PDMSTYLEBASEWIDGET_H
#define PDMSTYLEBASEWIDGET_H

#include "pdmstyleguiExport.h"

#include "pdmStyleInterface.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

// The editing model shared by the pages of the style dialog: per dimension, the values the
// object shows now (edited) and those it would show without values of its own (inherited).
// Nothing reaches the object before applyStyle.
class PDMSTYLEGUI_EXPORT PdmStyleBaseWidget
{
public:
    struct LevelValue
    {
        QVariant value;
        int level = PdmStyle::BuiltInLevel;
    };
    struct DimensionValues
    {
        QString unit;
        QMap<int, LevelValue> values;
    };

    virtual void loadStyle(int dimension) = 0;
    virtual bool validateData(QString &errorMsg) = 0;
    virtual void applyStyle() = 0;
    virtual void setEditable(bool editable) = 0;
    virtual void initStyle() = 0;

    QVariant styleValue(int attribute, int *level, int dimension) const;
    void fetchAttribute(int attribute, int dimension);
    void addDimension(const DimensionValues &values);
    void resetToInherited();

    bool isReadOnly() const { return m_readOnly; }
    int currentDimension() const { return m_currentDimension; }

protected:
    ~PdmStyleBaseWidget();
    bool validDimension(int dimension) const;
    // Writes the edited value of the attribute when it is the object's own, else removes the
    // object's own value.
    void applyAttribute(int attribute, int dimension);
    void setEdited(int attribute, const QVariant &value);
    void removeEdited(int attribute);
    LevelValue edited(int attribute) const;

    bool m_readOnly = false;
    int m_currentDimension = -1;
    QList<DimensionValues> m_edited;
    QList<DimensionValues> m_inherited;
    QSharedPointer<PdmStyleInterface> m_objectStyle;
    QSharedPointer<PdmStyleInterface> m_inheritedStyle;
};

#endif

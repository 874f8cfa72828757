#ifndef DATUMREFERENCEWIDGET_H
#define DATUMREFERENCEWIDGET_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QWidget>

class PdmuUndoCommand;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class UnitComboBox;

// "Datum Vertical": whether the wells are marine, the rotary table, the bathymetry or the
// ground elevation with their length units, and the default display datum. Values on which the
// wells differ show "(valores diferentes)" ("*" for a unit) and are kept unless typed over.
class PROPSGUI_EXPORT DatumReferenceWidget : public QWidget
{
    Q_OBJECT

public:
    DatumReferenceWidget(const QList<PdmSharedWell> &wells, PdmuUndoCommand *command, QWidget *parent = nullptr);
    ~DatumReferenceWidget() override;

    // Appends the reason and returns false when an entry cannot be applied.
    bool validate(QString &message);
    void apply();

    QCheckBox *marineCheckBox = nullptr;
    QLineEdit *rtLineEdit = nullptr, *batLineEdit = nullptr, *eglLineEdit = nullptr;
    QComboBox *rtComboBox = nullptr, *batComboBox = nullptr, *eglComboBox = nullptr;
    QLabel *rtLabel = nullptr, *batLabel = nullptr, *eglLabel = nullptr, *picture = nullptr;
    QComboBox *workDatumComboBox = nullptr;

private slots:
    void marineStateChanged(int state);

private:
    struct State
    {
        int marine = 0;
        QString workDatum, rt, bat, egl, rtUnit, batUnit, eglUnit;
    };
    void buildForm();
    void fill();
    State currentState() const;

    QList<PdmSharedWell> m_wells;
    PdmuUndoCommand *m_command;
    QString m_differentValues;
    QString m_differentUnits;
    UnitComboBox *m_rtUnit = nullptr, *m_batUnit = nullptr, *m_eglUnit = nullptr;
    State m_initial;
};

#endif

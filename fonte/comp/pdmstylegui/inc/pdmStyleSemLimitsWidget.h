/*
 * Edits the limits of one semantic at a time on the shared limits form. Unlike the curve page, it
 * does not derive from PdmStyleBaseWidget, so it has no dimensions and no inherited values to fall
 * back on. Typed numbers wait in a map until applyStyle, and limitAttrChanged carries the id for
 * listeners.
 */
#ifndef PDMSTYLESEMLIMITSWIDGET_H
#define PDMSTYLESEMLIMITSWIDGET_H

#include "pdmstyleguiExport.h"

#include "pdm.h"
#include "pdmStyleBaseLimitsForm.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

class PdmStyleSemantic;
class UnitComboBox;

// The "Limites" tab of the semantic catalogue editor: view unit, decimals, limits and sample
// validation limits of one semantic, written into the semantic's own attributes by applyStyle.
class PDMSTYLEGUI_EXPORT PdmStyleSemLimitsWidget : public QWidget, public Ui::PdmStyleBaseLimitsWidget
{
    Q_OBJECT

public:
    explicit PdmStyleSemLimitsWidget(PdmSharedSemantic semantic, QWidget *parent = nullptr,
                                     Qt::WindowFlags f = Qt::WindowFlags());

    // The page can be reused for another semantic, so state kept from the previous one must not
    // reach the new one.
    void setSemantic(PdmSharedSemantic semantic);
    void loadSemantic();
    void setUnitCategory(const QString &category);
    // False with an error; a warning comes with true.
    bool validateData(QString &errorMsg, QString &warningMsg);
    bool isDataValid();
    void applyStyle();

signals:
    void limitAttrChanged(PdmId id);

private slots:
    void changeDigits();
    void changeMode(bool manual);
    void validateDoubleLed();
    void workUnitChanged();
    void doubleChanged();
    void scaleAdvancedConfig();

private:
    struct EditedDouble
    {
        // Held apart from the field's text, with a flag that tells an edited value from one merely
        // loaded.
        QVariant value;
        bool changed = false;
    };

    void clearFields();
    void setGroupsEnabled(bool enabled);
    void blockFieldSignals(bool block);
    int limitAttribute(QObject *field) const;
    void showDoubleValue(QLineEdit *field);
    // Takes the style by reference, so several limits can be committed through one
    // PdmStyleSemantic.
    void commitDouble(PdmStyleSemantic &style, int attribute);
    void commitSampleLimit(PdmStyleSemantic &style, QLineEdit *field);
    void removeLimitAttributes();
    QVariant storedValue(int attribute) const;
    bool textOrDate() const;
    QList<QLineEdit *> numericFields() const;

    PdmSharedSemantic m_semantic;
    UnitComboBox *m_unitCombo = nullptr;
    QString m_unitCategory;
    // The key is the attribute number, which limitAttribute finds from the field.
    QMap<int, EditedDouble> m_editedDoubles;
    bool m_textEdited = false;
    bool m_savedInv = false;
};

#endif

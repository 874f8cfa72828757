#ifndef ATTRIBUTEDLG_H
#define ATTRIBUTEDLG_H

#include "propeditguiExport.h"

#include <QDialog>
#include <QSet>
#include <QString>
#include <QVariant>

class PdmSemanticManager;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UnitComboBox;

// "Atributo": one attribute's name, value, unit and description, typed to add an attribute or
// to edit one or several. Checks what was typed before closing; changes no model object.
class PROPEDITGUI_EXPORT AttributeDlg : public QDialog
{
    Q_OBJECT

public:
    AttributeDlg(const QSet<QString> &reservedNames, const QSet<QString> &namesInUse, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~AttributeDlg() override;

    // Edit mode: shows the texts and remembers name, value and unit as they were.
    void setAttribute(bool nameReadOnly, const QString &name, const QString &description, const QString &value,
                      const QString &unit);
    // The semantic tags of the edited attribute, one per object, and the catalogue resolving them.
    void setSemanticContext(const QVariantList &semanticTags, PdmSemanticManager *semantics);

    QString name() const;
    QString value() const;
    QString unit() const;
    QString description() const;

    bool validate(QString &message) const;

public slots:
    void okRequested();

private:
    QSet<QString> m_reservedNames;
    QSet<QString> m_namesInUse;
    bool m_editMode = false;
    PdmSemanticManager *m_semantics = nullptr;
    QVariantList m_semanticTags;
    QString m_initialName;
    QString m_initialValue;
    QString m_initialUnit;
    QLineEdit *m_name;
    QLineEdit *m_value;
    QComboBox *m_unitCombo;
    QPlainTextEdit *m_description;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    UnitComboBox *m_unit;
};

#endif

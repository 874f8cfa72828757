#ifndef QTCOMBOEDIT_H
#define QTCOMBOEDIT_H

#include "qtutilExport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QDoubleValidator;
class QLineEdit;

// Keeps the mouse wheel away from the widget it is made on (and any other it watches).
class QTUTIL_EXPORT QtWheelEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit QtWheelEventFilter(QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The value editor of an attribute row: a numeric line edit for one value, or a combo box for
// a list of several values. The object itself is never shown; its editor widget is.
class QTUTIL_EXPORT QtComboEdit : public QWidget
{
    Q_OBJECT

public:
    QtComboEdit(const QVariant &value, bool numeric, int decimals, QWidget *parent = nullptr);
    QtComboEdit(const QStringList &values, QWidget *parent = nullptr);

    QWidget *editorWidget() const { return m_editor; }
    QLineEdit *lineEdit() const;
    QComboBox *comboBox() const;
    QString value() const { return m_value; }
    void setValue(const QVariant &value);
    QString valueText(const QVariant &value) const;

signals:
    void valueChanged(const QString &value, bool numeric);

private slots:
    void valueEdited();
    void valueSelected(const QString &text);

private:
    void selectOf(const QStringList &parts);

    QDoubleValidator *m_validator = nullptr;
    int m_decimals = 0;
    // The form that shows the editor widget may delete it first.
    QPointer<QWidget> m_editor;
    QString m_value;
};

#endif

#ifndef QTATTRIBUTEITEM_H
#define QTATTRIBUTEITEM_H

#include "pdmguiExport.h"

#include "unit.h"

#include <QGridLayout>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QLabel;
class QWidget;
class QtComboEdit;
class UnitComboBox;

// One row of a form that shows and edits a numeric attribute: a label, a value editor and,
// when the attribute has a unit of the unit database, an editable combo box of units.
class PDMGUI_EXPORT QtAttributeItem : public QObject
{
    Q_OBJECT

public:
    // A null label text makes no label; an empty one makes an empty label.
    QtAttributeItem(const QString &labelText, const Unit &unit, const QVariant &value, int decimals,
                    QObject *parent = nullptr);
    ~QtAttributeItem() override;

    QLabel *label() const;
    QWidget *editorWidget() const;
    QtComboEdit *editor() const { return m_editor; }
    QComboBox *unitComboBox() const;

    // The unit the unit combo box shows; the empty unit without one.
    Unit unit() const;
    // Shows unit when the current one converts to it; emits nothing.
    void setUnit(const Unit &unit);
    QString value() const;
    void setValue(const QVariant &value);
    void setLabelText(const QString &text);

signals:
    void valueChanged(const QString &value, bool numeric);
    void unitChanged(const Unit &unit);

private slots:
    void unitChanged();

private:
    QtComboEdit *m_editor = nullptr;
    Unit m_unit;
    // Owned by the form once the row is placed, which may go first.
    QPointer<QLabel> m_label;
    QPointer<QComboBox> m_unitCombo;
    UnitComboBox *m_unitController = nullptr;
    bool m_updating = false;
};

// A grid of attribute rows: label, editor and unit in columns 0, 1 and 2, optionally in named
// groups each under a bold title row. Items are added group by group.
class PDMGUI_EXPORT QtAttributeLayout : public QGridLayout
{
    Q_OBJECT

public:
    // QGridLayout's addItem overloads stay callable beside the attribute ones.
    using QGridLayout::addItem;

    explicit QtAttributeLayout(bool grouped, QWidget *parent = nullptr);

    void placeItem(QtAttributeItem *item, int row);
    int addItem(QtAttributeItem *item);
    int addItem(QtAttributeItem *item, const QString &group);
    // A title on row 0; weight on Qt 6's scale (Qt 4's 0-99 scale is converted).
    void setTitle(const QString &text, int weight, int sizeFactor);
    QLabel *titleLabel() const;
    void appendToRow(QWidget *widget, int row);

private:
    bool m_grouped;
    QMap<QString, int> m_groupSizes;
    QStringList m_groupOrder;
    QMap<QString, QLabel *> m_labels;
};

#endif

/*
 * Drives a caller's combo box as a unit chooser, in a mode fixed at construction. A category other
 * than 0 gives a flat list of that category's symbols; 0 gives a tree of the units, taken from a
 * model shared by the choosers. text() and setText() hide the difference from callers, and edited
 * text is coloured by setUnitTextStyle() unless the check is turned off.
 */
#include "unitComboBox.h"

#include "callStack.h"
#include "qtTreeComboBox.h"
#include "unitManager.h"
#include "unitTreeModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

UnitComboBox::UnitComboBox(QComboBox *combo, QObject *parent, bool editable, int category, bool noTextCheck)
    : QObject(parent)
    , m_combo(combo)
    , m_categoryMode(category != 0)
{
    CALL_STACK_SCOPE("UnitComboBox::UnitComboBox");
    if (!noTextCheck)
        connect(combo, &QComboBox::editTextChanged, this, &UnitComboBox::comboTextChanged);
    if (m_categoryMode) {
        combo->setEditable(editable);
        // Enter would otherwise add the typed text to the list of symbols.
        if (editable)
            combo->setInsertPolicy(QComboBox::NoInsert);
        setCategory(category);
    } else {
        m_treeCombo = new QtTreeComboBox(combo, sharedUnitTreeModel(), editable, this);
    }
}

QString UnitComboBox::text() const
{
    CALL_STACK_SCOPE("UnitComboBox::text");
    if (m_treeCombo)
        return m_treeCombo->currentText();
    return m_combo ? m_combo->currentText() : QString();
}

void UnitComboBox::setText(const QString &text)
{
    CALL_STACK_SCOPE("UnitComboBox::setText");
    if (!m_combo)
        return;
    if (m_treeCombo) {
        m_treeCombo->setCurrentText(text);
        return;
    }
    // Case tells units apart, as in mPa and MPa, so the match must be exact.
    const int found = m_combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        m_combo->setCurrentIndex(found);
    } else if (m_combo->isEditable()) {
        m_combo->setEditText(text);
    } else {
        // A fixed list cannot show an unlisted text; clearing the selection keeps the previous
        // unit from passing for the new one.
        m_combo->setCurrentIndex(-1);
    }
}

void UnitComboBox::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("UnitComboBox::setUnit");
    setText(unit.symbol());
}

Unit UnitComboBox::unit() const
{
    CALL_STACK_SCOPE("UnitComboBox::unit");
    const QString current = text();
    return current.isEmpty() ? Unit() : Unit(current, true);
}

void UnitComboBox::setCategory(int category)
{
    CALL_STACK_SCOPE("UnitComboBox::setCategory");
    if (!m_combo || !m_categoryMode)
        return;
    m_combo->clear();
    const UnitManager &manager = UnitManager::instance();
    // Categories count from 1: with 5 of them, 0 and 6 leave the list empty.
    if (category < 1 || category > manager.numCategories())
        return;
    // Set before the items are added: filling an empty editable combo selects its first item, and
    // the text change that follows is checked against m_category.
    m_category = category;
    m_combo->addItems(manager.categorySymbols(category));
}

void UnitComboBox::comboTextChanged(const QString &newText)
{
    CALL_STACK_SCOPE("UnitComboBox::comboTextChanged");
    if (m_combo && m_combo->lineEdit())
        setUnitTextStyle(m_combo->lineEdit(), newText, m_category, QString());
}

// An unknown unit turns red and a known one of another category maroon; with category 3, a unit of
// category 5 is maroon. Category 0 accepts any known unit, and blank text counts as no error.
void setUnitTextStyle(QWidget *widget, const QString &text, int category, const QString &normalStyle)
{
    CALL_STACK_SCOPE("setUnitTextStyle");
    if (!widget)
        return;
    if (text.trimmed().isEmpty()) {
        widget->setStyleSheet(normalStyle);
        return;
    }
    const Unit unit(text, true);
    if (!unit.isKnown())
        widget->setStyleSheet(QStringLiteral("color: red"));
    else if (category == 0 || category == unit.category())
        widget->setStyleSheet(normalStyle);
    else
        widget->setStyleSheet(QStringLiteral("color: maroon"));
}

// The choosers share the returned model, so a caller must not delete or change it.
QAbstractItemModel *sharedUnitTreeModel()
{
    CALL_STACK_SCOPE("sharedUnitTreeModel");
    // Kept until exit; built from the unit database on first use.
    static UnitTreeModel *tree = new UnitTreeModel;
    return tree->model();
}

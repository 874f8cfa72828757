#include "qtAttributeItem.h"

#include "qtComboEdit.h"
#include "unitComboBox.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

// The classes of the attribute rows belong to the program's Qt utility widgets: they open no
// call-stack scope.

namespace {

// A row edits numbers unless its value is a text that is no number (an empty value may become
// one).
bool attributeItemIsNumber(const QVariant &value)
{
    const QString text = value.toString();
    bool ok = text.isEmpty();
    if (!ok)
        text.toDouble(&ok);
    return ok;
}

} // namespace

QtAttributeItem::QtAttributeItem(const QString &labelText, const Unit &unit, const QVariant &value, int decimals,
                                 QObject *parent)
    : QObject(parent)
    , m_unit(unit)
{
    if (!labelText.isNull())
        m_label = new QLabel(labelText);
    if (unit.isKnown()) {
        m_unitCombo = new QComboBox;
        new QtWheelEventFilter(m_unitCombo);
        m_unitController = new UnitComboBox(m_unitCombo, this, true, unit.category(), false);
        m_unitController->setUnit(unit);
    }
    QStringList values;
    if (value.canConvert<QStringList>()) {
        values = value.toStringList();
        if (values.size() < 2)
            values = value.toString().split(QLatin1Char(','));
    }
    if (values.size() >= 2)
        m_editor = new QtComboEdit(values);
    else
        m_editor = new QtComboEdit(value, attributeItemIsNumber(value), decimals);
    connect(m_editor, &QtComboEdit::valueChanged, this, &QtAttributeItem::valueChanged);
    if (m_unitCombo) {
        connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                qOverload<>(&QtAttributeItem::unitChanged));
        connect(m_unitCombo->lineEdit(), &QLineEdit::editingFinished, this, qOverload<>(&QtAttributeItem::unitChanged));
    }
}

QtAttributeItem::~QtAttributeItem()
{
    // Widgets that never joined a form have no parent; the editor object itself never does.
    if (m_label && !m_label->parent())
        delete m_label;
    if (m_unitCombo && !m_unitCombo->parent())
        delete m_unitCombo;
    delete m_editor;
}

QLabel *QtAttributeItem::label() const
{
    return m_label;
}

QComboBox *QtAttributeItem::unitComboBox() const
{
    return m_unitCombo;
}

QWidget *QtAttributeItem::editorWidget() const
{
    return m_editor->editorWidget();
}

Unit QtAttributeItem::unit() const
{
    return m_unitController ? m_unitController->unit() : Unit();
}

void QtAttributeItem::setUnit(const Unit &unit)
{
    if (!m_unitCombo || !m_unit.canConvertTo(unit))
        return;
    m_updating = true;
    m_unitController->setUnit(unit);
    m_unit = unit;
    m_updating = false;
}

QString QtAttributeItem::value() const
{
    return m_editor->value();
}

void QtAttributeItem::setValue(const QVariant &value)
{
    m_editor->setValue(value);
}

void QtAttributeItem::setLabelText(const QString &text)
{
    if (m_label && m_label->text() != text)
        m_label->setText(text);
}

void QtAttributeItem::unitChanged()
{
    if (m_updating || !m_unitCombo || m_unitCombo->currentText() == m_unit.symbol())
        return;
    const Unit typed(m_unitCombo->currentText(), true);
    if (!m_unit.canConvertTo(typed)) {
        m_updating = true;
        m_unitController->setUnit(m_unit);
        m_updating = false;
        return;
    }
    m_unit = typed;
    emit unitChanged(typed);
}

namespace {

// Qt 4 font weights (0-99) on Qt 6's scale.
QFont::Weight attributeLayoutWeight(int weight)
{
    if (weight >= 100)
        return QFont::Weight(qBound(1, weight, 1000));
    if (weight >= 81)
        return QFont::Black;
    if (weight >= 69)
        return QFont::Bold;
    if (weight >= 57)
        return QFont::DemiBold;
    if (weight >= 44)
        return QFont::Normal;
    return QFont::Light;
}

} // namespace

QtAttributeLayout::QtAttributeLayout(bool grouped, QWidget *parent)
    : QGridLayout(parent)
    , m_grouped(grouped)
{
}

void QtAttributeLayout::placeItem(QtAttributeItem *item, int row)
{
    if (item->label())
        addWidget(item->label(), row, 0);
    if (item->editorWidget())
        addWidget(item->editorWidget(), row, 1);
    if (item->unitComboBox())
        addWidget(item->unitComboBox(), row, 2);
}

int QtAttributeLayout::addItem(QtAttributeItem *item)
{
    // An empty grid still reports one row.
    const int row = count() == 0 ? 0 : rowCount();
    placeItem(item, row);
    return row;
}

int QtAttributeLayout::addItem(QtAttributeItem *item, const QString &group)
{
    if (!m_grouped)
        return addItem(item);
    const bool isNew = !m_groupSizes.contains(group);
    if (isNew)
        m_groupOrder.append(group);
    const int size = ++m_groupSizes[group];
    int row = size;
    for (const QString &earlier : m_groupOrder) {
        if (earlier == group)
            break;
        row += m_groupSizes.value(earlier) + 1;
    }
    if (isNew) {
        QLabel *title = new QLabel(group);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        addWidget(title, row - 1, 0, Qt::Alignment(0x44));
        setRowMinimumHeight(row - 1, 4 * font.pointSize());
        m_labels.insert(group, title);
    }
    placeItem(item, row);
    return row;
}

void QtAttributeLayout::setTitle(const QString &text, int weight, int sizeFactor)
{
    QLabel *title = new QLabel(text);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * sizeFactor);
    font.setWeight(attributeLayoutWeight(weight));
    title->setFont(font);
    addWidget(title, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    setRowMinimumHeight(0, int(font.pointSize() * 2.5));
    m_labels.insert(QStringLiteral("title"), title);
}

QLabel *QtAttributeLayout::titleLabel() const
{
    return m_labels.value(QStringLiteral("title"));
}

void QtAttributeLayout::appendToRow(QWidget *widget, int row)
{
    int column = columnCount() - 1;
    while (column >= 0 && !itemAtPosition(row, column))
        --column;
    addWidget(widget, row, column + 1);
}

/*
 * Edits one value either in a line edit or in a combo box, depending on the constructor used. In
 * combo mode the value is a comma-joined list in which the item that occurs twice is the selected
 * one; the constructor and setValue read that form, and valueSelected writes it when the user
 * picks an item. In line mode valueText formats incoming values, and valueEdited reports the text
 * when focus leaves, provided it differs from m_value.
 */
#include "qtComboEdit.h"

#include "qtFocusEdit.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSet>

namespace {

// The distinct values in order of first occurrence, and the first value met twice.
void comboEditSplit(const QStringList &values, QStringList &distinct, QString &firstRepeated, bool &hasRepeated)
{
    hasRepeated = false;
    QSet<QString> seen;
    for (const QString &value : values) {
        if (seen.contains(value)) {
            // Later repeats are dropped: a,b,c,b,a gives the distinct values a,b,c and b as the
            // repeated one.
            if (!hasRepeated) {
                hasRepeated = true;
                firstRepeated = value;
            }
            continue;
        }
        seen.insert(value);
        distinct.append(value);
    }
}

// Numbers in the C locale, with the decimal comma read as a point, so that "12,5" typed by a
// Brazilian user is 12.5 and never a group separator.
class ComboEditNumberValidator : public QDoubleValidator
{
public:
    explicit ComboEditNumberValidator(QObject *parent)
        : QDoubleValidator(parent)
    {
        setLocale(QLocale::c());
        setNotation(QDoubleValidator::StandardNotation);
    }

    State validate(QString &input, int &pos) const override
    {
        // The check runs on a copy, so the text on screen keeps its comma; valueEdited makes the
        // same replacement when it takes the value.
        QString point = input;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleValidator::validate(point, pos);
    }
};

} // namespace

QtWheelEventFilter::QtWheelEventFilter(QWidget *widget)
    : QObject(widget)
{
    // StrongFocus leaves out focus by wheel, and the filter swallows wheel events, so scrolling a
    // page over the widget does not change its value.
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(this);
}

bool QtWheelEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    return QObject::eventFilter(watched, event);
}

QtComboEdit::QtComboEdit(const QVariant &value, bool numeric, int decimals, QWidget *parent)
    : QWidget(parent)
    , m_decimals(decimals)
{
    QtFocusLineEdit *edit = new QtFocusLineEdit(this);
    edit->setAlignment(Qt::AlignRight);
    if (numeric) {
        m_validator = new ComboEditNumberValidator(edit);
        edit->setValidator(m_validator);
    }
    m_editor = edit;
    // valueText looks at m_validator, so the validator must be set before this call. With 2
    // decimals, 3.14159 becomes "3.14".
    m_value = valueText(value);
    if (!m_value.isEmpty())
        edit->setText(m_value);
    connect(edit, &QtFocusLineEdit::focusOut, this, &QtComboEdit::valueEdited);
}

QtComboEdit::QtComboEdit(const QStringList &values, QWidget *parent)
    : QWidget(parent)
{
    m_value = values.join(QLatin1Char(','));
    QComboBox *combo = new QComboBox(this);
    new QtWheelEventFilter(combo);
    QStringList distinct;
    QString repeated;
    bool hasRepeated = false;
    comboEditSplit(values, distinct, repeated, hasRepeated);
    combo->blockSignals(true);
    combo->addItems(distinct);
    // For a,b,c,b the items are a, b, c and index 1 is selected; without a repeat the first item
    // is.
    combo->setCurrentIndex(hasRepeated ? int(distinct.indexOf(repeated)) : 0);
    combo->blockSignals(false);
    m_editor = combo;
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, combo](int index) { valueSelected(combo->itemText(index)); });
}

QLineEdit *QtComboEdit::lineEdit() const
{
    return qobject_cast<QLineEdit *>(m_editor);
}

QComboBox *QtComboEdit::comboBox() const
{
    return qobject_cast<QComboBox *>(m_editor);
}

QString QtComboEdit::valueText(const QVariant &value) const
{
    const QString text = value.toString();
    if (text.isEmpty() || !m_validator)
        return text;
    // Text that does not parse as a C-locale number, such as "abc", is passed through unchanged.
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? QString::number(number, 'f', m_decimals) : text;
}

void QtComboEdit::valueEdited()
{
    QLineEdit *edit = lineEdit();
    if (!edit)
        return;
    QString text = edit->text();
    if (m_validator)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text == m_value)
        return;
    m_value = text;
    emit valueChanged(m_value, m_validator != nullptr);
}

void QtComboEdit::valueSelected(const QString &text)
{
    QComboBox *combo = comboBox();
    if (!combo)
        return;
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    // The chosen text goes last, as the repeat that marks it: items a,b,c with b chosen give
    // "a,b,c,b".
    texts.append(text);
    emit valueChanged(texts.join(QLatin1Char(',')), false);
}

void QtComboEdit::setValue(const QVariant &value)
{
    const QString text = valueText(value);
    if (text == m_value)
        return;
    m_value = text;
    if (QLineEdit *edit = lineEdit()) {
        edit->setText(text);
        return;
    }
    selectOf(text.split(QLatin1Char(',')));
}

void QtComboEdit::selectOf(const QStringList &parts)
{
    QComboBox *combo = comboBox();
    QStringList distinct;
    QString repeated;
    bool hasRepeated = false;
    comboEditSplit(parts, distinct, repeated, hasRepeated);
    // Without a repeat the first part is wanted, as in the constructor. A text that matches no
    // item gives index -1, which leaves the combo with no current item.
    const QString wanted = hasRepeated ? repeated : (parts.isEmpty() ? QString() : parts.first());
    combo->setCurrentIndex(combo->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

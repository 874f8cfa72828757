#include "displayDelegate.h"

#include "callStack.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"
#include "unit.h"

#include <QLineEdit>
#include <QLocale>

#include <type_traits>

namespace {

// The text the editor opened with: leaving it as it was writes nothing, so a value shown
// with fewer digits than it holds is never rounded to what the cell shows.
const char *const kDisplayDelegateOpenedText = "displayDelegateOpenedText";

} // namespace

template <class T>
DisplayDelegate<T>::DisplayDelegate(QObject *parent, PdmStyleObject<T> *style, const QSharedPointer<T> &object,
                                    int dimension)
    : QStyledItemDelegate(parent), m_style(style), m_object(object), m_dimension(dimension)
{
    CALL_STACK_SCOPE("DisplayDelegate::DisplayDelegate");
}

template <class T>
DisplayDelegate<T>::~DisplayDelegate()
{
    CALL_STACK_SCOPE("DisplayDelegate::~DisplayDelegate");
}

template <class T>
QWidget *DisplayDelegate<T>::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    CALL_STACK_SCOPE("DisplayDelegate::createEditor");
    return new QLineEdit(parent);
}

template <class T>
void DisplayDelegate<T>::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayDelegate::setEditorData");
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || !index.model())
        return;
    const QVariant value = index.model()->data(index, Qt::DisplayRole);
    const QString text = value.isValid() ? displayText(value, edit->locale()) : QString();
    edit->setText(text);
    edit->setProperty(kDisplayDelegateOpenedText, text);
}

template <class T>
void DisplayDelegate<T>::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayDelegate::setModelData");
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || !model)
        return;
    const QString text = edit->text();
    const QVariant opened = edit->property(kDisplayDelegateOpenedText);
    if (opened.isValid() && opened.toString() == text)
        return;
    model->setData(index, text.trimmed().isEmpty() ? QVariant() : QVariant(text), Qt::EditRole);
}

template <class T>
void DisplayDelegate<T>::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    CALL_STACK_SCOPE("DisplayDelegate::updateEditorGeometry");
    if (editor)
        editor->setGeometry(option.rect);
}

template <class T>
QString DisplayDelegate<T>::displayText(const QVariant &value, const QLocale &locale) const
{
    CALL_STACK_SCOPE("DisplayDelegate::displayText");
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Int)
        return QStyledItemDelegate::displayText(value, locale);
    const double number = value.toDouble();
    // Group separators would read back as decimal separators.
    QLocale plain(locale);
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    bool found = false;
    const int digits = m_style ? m_style->intAttribute(PdmStyle::DimensionDigits, m_dimension, &found) : 0;
    if (found && digits >= 0)
        return plain.toString(number, 'f', digits);
    // The program's style formatting of the object (its own or its semantic's decimals, else
    // the default ones; every digit in full precision), with the cell's separator: a converted
    // column shows the decimals of the others, not every digit the conversion makes.
    QString text;
    {
        const PdmStyleUtils::FormatScope scope(PdmStyleUtils::fullPrecision(), '.');
        if constexpr (std::is_same_v<T, PdmCurve>)
            text = PdmStyleUtils::formatCurveValue(number, Unit(), m_object.toStrongRef(), m_dimension);
        else
            text = PdmStyleUtils::formatIndexValue(number, Unit(), m_object.toStrongRef());
    }
    return text.replace(QLatin1Char('.'), plain.decimalPoint());
}

template class DisplayDelegate<PdmIndex>;
template class DisplayDelegate<PdmCurve>;

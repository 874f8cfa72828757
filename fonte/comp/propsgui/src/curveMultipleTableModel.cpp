/*
 * Shows the dimensions of several multidimensional curves as one editable table, with a row per
 * dimension and columns for name, unit and null value. Reading a cell compares that property
 * across the curves and yields the common text, or the placeholder given at construction when they
 * disagree. Writing a cell validates the text first and then puts it into every curve held here,
 * so the curves themselves are the storage. Input that fails validation is reported through
 * valueRefused and leaves the curves as they were.
 */
#include "curveMultipleTableModel.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmStyleUtils.h"
#include "qtNumberText.h"
#include "unit.h"

#include <QColor>
#include <QSet>

#include <cmath>

// Values are compared as text with ten decimals, so 0.5 and 0.500000000001 both become
// "0.5000000000" and count as equal. An empty list gives blank text even with someMissing set,
// because then no null value exists to disagree about.
QString commonNaValueText(const QString &text, bool someMissing, const QList<QPair<PdmSharedCurve, double>> &values)
{
    CALL_STACK_SCOPE("commonNaValueText");
    QSet<QString> distinct;
    for (const auto &pair : values)
        distinct.insert(QString::number(pair.second, 'f', 10));
    if (distinct.isEmpty())
        return QLatin1String("");
    // One entry without a null value is enough to make the result mixed, even if the others agree
    // on theirs.
    if (distinct.size() > 1 || someMissing)
        return text;
    const auto &first = values.first();
    return PdmStyleUtils::formatStyledValue(first.first, first.second, QString(), 1, 0);
}

CurveMultipleTableModel::CurveMultipleTableModel(const QList<QSharedPointer<PdmMultipleNumericCurve>> &curves,
                                                 const QString &differentValuesText, QObject *parent)
    : QAbstractTableModel(parent), m_curves(curves), m_differentValues(differentValuesText)
{
    CALL_STACK_SCOPE("CurveMultipleTableModel::CurveMultipleTableModel");
}

CurveMultipleTableModel::~CurveMultipleTableModel()
{
    CALL_STACK_SCOPE("CurveMultipleTableModel::~CurveMultipleTableModel");
}

int CurveMultipleTableModel::rowCount(const QModelIndex &parent) const
{
    // The row count comes from the first curve alone; data() and setData() give up on a row that
    // another curve does not have.
    if (parent.isValid() || m_curves.isEmpty() || !m_curves.first())
        return 0;
    return m_curves.first()->dimensions();
}

int CurveMultipleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant CurveMultipleTableModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("CurveMultipleTableModel::data");
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0)
        return QVariant();
    const int r = index.row();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() != 2)
            return QVariant();
        // Alignment depends on what the cell displays, so data() calls itself for the display
        // text: a common value goes right, the placeholder goes left.
        const bool different = data(index, Qt::DisplayRole).toString() == m_differentValues;
        return QVariant::fromValue(Qt::Alignment((different ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case 0:
    case 1: {
        QString common;
        bool first = true;
        for (const auto &curve : m_curves) {
            if (!curve || curve->dimensions() <= r)
                return QVariant();
            const QString value = index.column() == 0 ? curve->dimName(r) : curve->unit(r).symbol();
            // The first curve sets the text to match and the first mismatch ends the search. With
            // units "m", "m" and "ft", the third curve makes the cell show the placeholder.
            if (first) {
                common = value;
                first = false;
            } else if (value != common) {
                return m_differentValues;
            }
        }
        return common;
    }
    case 2: {
        bool missing = false;
        QList<QPair<PdmSharedCurve, double>> values;
        for (const auto &curve : m_curves) {
            if (!curve || curve->dimensions() <= r)
                return QVariant();
            if (curve->hasNa(r))
                values.append(qMakePair(PdmSharedCurve(curve), curve->naValue(r)));
            else
                missing = true;
        }
        return commonNaValueText(m_differentValues, missing, values);
    }
    default:
        return QVariant();
    }
}

bool CurveMultipleTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("CurveMultipleTableModel::setData");
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // An editor closed without changes hands back the placeholder; writing it would replace the
    // differing values with that text.
    if (text == m_differentValues)
        return false;
    const int r = index.row();
    double na = 0.0;
    // Blank text is valid in the null value column: it removes the null value and na stays 0.0.
    const bool hasNa = !text.trimmed().isEmpty();
    if (index.column() == 2 && hasNa && (!qtReadNumber(text, &na) || !std::isfinite(na))) {
        emit valueRefused(tr("O valor nulo \"%1\" não é um número.").arg(text.trimmed()));
        return false;
    }
    if (index.column() == 1 && !text.trimmed().isEmpty() && !Unit(text.trimmed()).isKnown()) {
        emit valueRefused(tr("A unidade \"%1\" não é conhecida pela base de unidades.").arg(text.trimmed()));
        return false;
    }
    // All curves are checked before the first write, so a missing row cannot leave some curves
    // changed and others not.
    for (const auto &curve : std::as_const(m_curves)) {
        if (!curve || curve->dimensions() <= r)
            return false;
    }
    for (const auto &curve : std::as_const(m_curves)) {
        switch (index.column()) {
        case 0:
            curve->setDimName(r, text);
            break;
        case 1:
            curve->setUnit(r, Unit(text));
            break;
        case 2:
            curve->setNaValue(r, hasNa, na);
            break;
        default:
            break;
        }
    }
    emit dataChanged(index, index);
    return true;
}

QVariant CurveMultipleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole) {
        switch (section) {
        case 0:
            return tr("Nome");
        case 1:
            return tr("Unidade");
        case 2:
            return tr("Valor nulo");
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole && section == 0)
        return QColor(0, 0, 255);
    return QVariant();
}

Qt::ItemFlags CurveMultipleTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

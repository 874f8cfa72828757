#ifndef SPSCONVERTEDFIELD_H
#define SPSCONVERTEDFIELD_H

#include "spsExport.h"
#include "spsFieldMetadata.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVector>

#include <utility>
#include <vector>

// One converted column: its metadata and the values of its kind, one per converted row (texts,
// numbers of a column that is no index, dates and times, or the intervals of an index column,
// a single number v as (v, v)).
class SPS_EXPORT SpsConvertedField : public SpsFieldMetadata
{
public:
    typedef QPair<double, double> Interval;

    SpsConvertedField() = default;
    explicit SpsConvertedField(const SpsFieldMetadata &metadata) : SpsFieldMetadata(metadata) {}

    void appendText(const QString &value) { m_textValues.append(value); }
    void appendText(QString &&value) { m_textValues.append(std::move(value)); }
    void appendNumber(double value) { m_numberValues.append(value); }
    void setNumberValues(QVector<double> values) { m_numberValues = std::move(values); }
    void appendDateTime(const QDateTime &value) { m_dateTimeValues.append(value); }
    void appendInterval(double start, double end) { m_intervalValues.append(Interval(start, end)); }
    void reserve(qsizetype rows);

    const QVector<QString> &textValues() const { return m_textValues; }
    const QVector<double> &numberValues() const { return m_numberValues; }
    const QVector<QDateTime> &dateTimeValues() const { return m_dateTimeValues; }
    const QVector<Interval> &intervalValues() const { return m_intervalValues; }
    QVector<Interval> &intervalValues() { return m_intervalValues; }
    // Leaves out the rows marked in drop (one mark per row).
    void removeRows(const std::vector<char> &drop);

private:
    QVector<QString> m_textValues;
    QVector<double> m_numberValues;
    QVector<QDateTime> m_dateTimeValues;
    QVector<Interval> m_intervalValues;
};

#endif

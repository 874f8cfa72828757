#include "spsConvertedContent.h"
#include "spsDepthlessRows.h"
#include "spsShownText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

SpsConvertedContent::SpsConvertedContent(const QString &fileName) : m_fileName(fileName) {}

void SpsConvertedContent::setStatus(int status, const QString &message)
{
    if (status == Error)
        m_fields.clear();
    if (!message.isNull())
        m_message = Sps::shownText(message);
    m_status = status;
}

bool SpsConvertedContent::addField(const SpsConvertedField &field)
{
    const int existing = field.isIndex ? indexFieldPosition() : -1;
    if (existing < 0) {
        m_fields.append(field);
        return true;
    }
    QVector<SpsConvertedField::Interval> &intervals = m_fields[existing].intervalValues();
    const QVector<SpsConvertedField::Interval> &ends = field.intervalValues();
    if (intervals.size() != ends.size()) {
        m_message = tr("Não foi possível unir duas colunas de índices.");
        m_status = Error;
        return false;
    }
    for (qsizetype i = 0; i < intervals.size(); ++i)
        intervals[i].second = ends.at(i).second;
    m_intervalIndex = true;
    return true;
}

bool SpsConvertedContent::checkIndex(bool swap, QString *warnings, const QVector<int> *lines)
{
    if (m_status == Error)
        return false;
    const int position = indexFieldPosition();
    if (position < 0)
        return true;
    QVector<SpsConvertedField::Interval> &intervals = m_fields[position].intervalValues();
    if (m_intervalIndex && swap) {
        for (SpsConvertedField::Interval &interval : intervals)
            std::swap(interval.first, interval.second);
    }
    if (m_intervalIndex) {
        for (qsizetype i = 0; i < intervals.size(); ++i) {
            if (intervals.at(i).second < intervals.at(i).first) {
                const QString text =
                    tr("O primeiro valor de cada entrada do índice composto deve ser menor ou igual ao valor "
                       "final.\nErro encontrado na linha %1. Valor inicial: %2. valor final: %3")
                        .arg(lines && i < lines->size() ? lines->at(i) : int(i + 1))
                        .arg(intervals.at(i).first, 0, 'g', 6)
                        .arg(intervals.at(i).second, 0, 'g', 6);
                setStatus(Error, text);
                return false;
            }
        }
    }
    bool ascending = true;
    bool descending = true;
    for (qsizetype i = 1; i < intervals.size(); ++i) {
        if (intervals.at(i).first < intervals.at(i - 1).first)
            ascending = false;
        if (intervals.at(i).first > intervals.at(i - 1).first)
            descending = false;
    }
    m_sortOrder.clear();
    if (ascending) {
        m_indexOrder = Ascending;
    } else if (descending) {
        m_indexOrder = Descending;
    } else {
        m_indexOrder = Unordered;
        if (warnings)
            *warnings += tr("O índice original não está ordenado de forma crescente e nem decrescente. Será "
                            "realizada a sua ordenação.\n\n");
        m_sortOrder.resize(intervals.size());
        std::iota(m_sortOrder.begin(), m_sortOrder.end(), 0);
        std::stable_sort(m_sortOrder.begin(), m_sortOrder.end(),
                         [&intervals](int a, int b) { return intervals.at(a).first < intervals.at(b).first; });
    }
    return true;
}

int SpsConvertedContent::dropRowsWithoutDepth(double null, QString *told, QVector<int> *lines,
                                              std::vector<char> *leftOut)
{
    if (leftOut)
        leftOut->clear();
    const int position = m_status == Error ? -1 : indexFieldPosition();
    if (position < 0)
        return 0;
    const QVector<SpsConvertedField::Interval> &intervals = m_fields.at(position).intervalValues();
    const size_t rows = size_t(intervals.size());
    std::vector<double> tops(rows);
    std::vector<double> bases(rows);
    for (size_t i = 0; i < rows; ++i) {
        tops[i] = intervals.at(qsizetype(i)).first;
        bases[i] = intervals.at(qsizetype(i)).second;
    }
    std::vector<const double *> columns{tops.data()};
    if (m_intervalIndex)
        columns.push_back(bases.data());
    const SpsDepthlessRows depthless(columns, rows, {null});
    if (depthless.noDepth()) {
        // No row has a depth: the index columns become numbers, the rows numbered.
        SpsConvertedField &index = m_fields[position];
        index.isIndex = false;
        index.type = SpsFieldNumber;
        index.setNumberValues(QVector<double>(tops.begin(), tops.end()));
        if (m_intervalIndex) {
            SpsConvertedField base(index);
            base.name = tr("Base");
            base.setNumberValues(QVector<double>(bases.begin(), bases.end()));
            index.name = tr("Topo");
            m_fields.insert(position + 1, base);
            m_fields[position].intervalValues().clear();
            m_fields[position + 1].intervalValues().clear();
        } else {
            index.intervalValues().clear();
        }
        m_intervalIndex = false;
        if (told)
            *told += SpsDepthlessRows::noDepthText(rows, m_fileName) + QStringLiteral("\n\n");
        return 0;
    }
    if (depthless.leftOut() == 0)
        return 0;
    if (leftOut)
        *leftOut = depthless.mask();
    for (SpsConvertedField &field : m_fields)
        field.removeRows(depthless.mask());
    if (lines)
        depthless.leaveOut(*lines);
    if (told)
        *told += SpsDepthlessRows::leftOutText(depthless.leftOut(), m_fileName) + QStringLiteral("\n\n");
    return int(depthless.leftOut());
}

int SpsConvertedContent::indexFieldPosition() const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).isIndex)
            return i;
    }
    return -1;
}

int SpsConvertedContent::rowCount() const
{
    qsizetype rows = -1;
    for (const SpsConvertedField &field : m_fields) {
        const qsizetype texts = field.textValues().size();
        const qsizetype numbers = field.numberValues().size();
        const qsizetype dates = field.dateTimeValues().size();
        const qsizetype intervals = field.intervalValues().size();
        qsizetype count = 0;
        qsizetype others = 0;
        if (field.type == SpsFieldText) {
            count = texts;
            others = numbers + dates + intervals;
        } else if (field.type == SpsFieldNumber && field.isIndex) {
            count = intervals;
            others = texts + numbers + dates;
        } else if (field.type == SpsFieldNumber) {
            count = numbers;
            others = texts + dates + intervals;
        } else {
            count = dates;
            others = texts + numbers + intervals;
        }
        if (others != 0 || (rows >= 0 && count != rows))
            return 0;
        rows = count;
    }
    return rows < 0 ? 0 : int(rows);
}

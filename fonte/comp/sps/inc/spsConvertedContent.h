#ifndef SPSCONVERTEDCONTENT_H
#define SPSCONVERTEDCONTENT_H

#include "spsConvertedField.h"
#include "spsExport.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVector>

#include <vector>

// The converted columns of one file, whether it can be imported (0 ok, 1 warnings, 2 error, with
// the message; an ok file's message tells what was done, such as rows left out for their depth)
// and how its index runs: 0 ascending, 1 descending, 2 neither, taken in sortOrder.
class SPS_EXPORT SpsConvertedContent
{
    Q_DECLARE_TR_FUNCTIONS(SpsConvertedContent)

public:
    enum Status { Ok = 0, Warnings = 1, Error = 2 };
    enum IndexOrder { Ascending = 0, Descending = 1, Unordered = 2 };

    explicit SpsConvertedContent(const QString &fileName = QString());

    // Status 2 empties the fields; a null message leaves the message as it is.
    void setStatus(int status, const QString &message);
    void appendMessage(const QString &text) { m_message += text; }
    void setIntervalIndex(bool on) { m_intervalIndex = on; }
    // Appends a field; a second index field is joined to the first (its ends become the ends of
    // the first one's intervals). False, as an error, when their lengths differ.
    bool addField(const SpsConvertedField &field);
    // Swaps the interval ends when asked, refuses an interval that runs backwards and finds the
    // order of the starts; an unordered index appends its note to warnings. lines: the file line
    // of each row, for the message (the row's number without it).
    bool checkIndex(bool swap, QString *warnings, const QVector<int> *lines = nullptr);
    // Leaves out the rows without a depth (SpsDepthlessRows; either end of an interval): a row
    // without a depth has no place in a depth-indexed group; says so in told and drops their
    // entries of lines. Where no row has a depth, none is left out and the index columns become
    // numbers (a sequential index), said in told. The number of rows left out; leftOut (when
    // given) marks them, one mark per row before, empty when none is.
    int dropRowsWithoutDepth(double null, QString *told, QVector<int> *lines = nullptr,
                             std::vector<char> *leftOut = nullptr);
    int indexFieldPosition() const;
    // The number of converted rows; 0 when the fields disagree.
    int rowCount() const;

    bool intervalIndex() const { return m_intervalIndex; }
    const QString &fileName() const { return m_fileName; }
    const QList<SpsConvertedField> &fields() const { return m_fields; }
    const QString &message() const { return m_message; }
    int status() const { return m_status; }
    int indexOrder() const { return m_indexOrder; }
    const QVector<int> &sortOrder() const { return m_sortOrder; }

private:
    bool m_intervalIndex = false;
    QString m_fileName;
    QList<SpsConvertedField> m_fields;
    QString m_message;
    int m_status = Ok;
    int m_indexOrder = Ascending;
    QVector<int> m_sortOrder;
};

#endif

#ifndef LASGROUPDATA_H
#define LASGROUPDATA_H

#include "importExport.h"
#include "lasCurveData.h"
#include "lasParameterData.h"
#include "spsDepthlessRows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>
#include <vector>

class PdmSemanticManager;

// One curve group of a LAS file: the group "Log" of LAS 1.2 and 2.0, or one family of LAS 3.0
// sections. Data rows stay ranges of the file's text until the curves are built; every
// value is converted once, by buildColumns.
class IMPORT_EXPORT LasGroupData
{
    Q_DECLARE_TR_FUNCTIONS(LasGroupData)

public:
    QString name() const;
    QList<int> indexColumns() const;
    QList<LasParameterData> parameters() const;
    QList<LasParameterData> curveDefinitions() const;
    QString message() const;
    int state() const;
    const QList<LasCurveData> &columns() const;
    // The built columns, which the group then no longer holds.
    QList<LasCurveData> takeColumns();
    int indexOrder() const;
    // A section of formation tops (a name and a depth per row, which become markers of the well):
    // the positions in columns() of its name and depth records; -1 for other groups.
    int topsNameRecord() const;
    int topsDepthRecord() const;

    void setParameters(const QList<LasParameterData> &parameters);
    void setCurveDefinitions(const QString &name, const QList<LasParameterData> &definitions,
                             bool autoAssociate, bool fillUnit, PdmSemanticManager *catalogue);
    void resolveReferences();

    // Data rows.
    int rowsRead() const;
    QStringList rowValues(int row) const;
    QVector<QStringList> rows() const;
    bool addRow(const QStringList &values);
    void clearData();
    // Drops the text rows once the columns are built; the columns stay.
    void releaseRows();

    bool buildIndex();
    bool checkIndexOrder(const LasValues &first, const LasValues &second,
                         QString *message);
    // Rows without a depth (SpsDepthlessRows: the null off grid or off the index, NaN) are left
    // out, and the message says so naming fileName; grid: the file's STRT, STEP and STOP.
    void buildColumns(double nullValue, const QString &fileName = QString(),
                      const SpsDepthGrid &grid = SpsDepthGrid());
    bool validateColumns(int *count) const;
    int rowCount() const;
    void setError(const QString &text);
    void addWarning(const QString &text);
    // A line that tells what was done (rows left out for their depth, a sequential index): shown
    // on the check page, but the group stays ready to import.
    void addInformation(const QString &text);
    bool hasInformation() const { return m_hasInformation; }

    // Curves of the importable file.
    QString curveName(int index) const;
    QString curveUnit(int index) const;
    PdmSharedSemantic curveSemantic(int index) const;
    int curveType(int index) const;
    void renameCurve(const QString &name, int index);
    void changeCurveUnit(const QString &unit, int index);
    void changeCurveSemantic(const PdmSharedSemantic &semantic, int index);
    bool setCurveDiscarded(int index, bool discard);
    bool isCurveDiscarded(int index) const;
    bool isIndexColumn(int index) const;
    bool isDiscarded() const;
    void setDiscarded(bool discarded);

    // The reader's side of the data rows: pieces of the file's text split on the delimiter.
    // lines: how many lines the data section may hold at most (room is made for them).
    void beginRows(const QByteArray &text, char delimiter, qsizetype lines = 0);
    // Adds the row made of the given line ranges holding count values (addRow's rule).
    bool addTextRow(const qsizetype *ranges, int lineCount, int count);
    // The other side: rows already converted, in one column per curve definition (empty where
    // not converted), and the cells that are not numbers by column in row order, with the value
    // written in their place (NaN in an index column, the null value in the others); they stand
    // for the rows until the columns are built.
    struct ConvertedRows
    {
        int rows = 0;
        std::vector<LasValues> columns;
        std::vector<char> converted;
        std::vector<std::vector<std::pair<int, QByteArray>>> badCells;
        std::vector<double> badValue;
    };
    void setConvertedRows(ConvertedRows rows);
    // The columns a numeric read must convert (not left out), and whether the rows given by
    // setConvertedRows hold them: false when buildColumns would need the text.
    std::vector<char> columnsToConvert() const;
    bool convertedMatch() const;

private:
    struct Piece
    {
        qsizetype begin;
        qsizetype end;
        bool split; // a line to split, or one value as it is
        bool own;   // in m_ownText rather than the file's text
    };
    void setRowSizeError(int count);
    template <class Emit> void forEachCell(int row, Emit sink) const;
    struct Extract;
    struct Cursor;
    // Converts the rows into the wanted columns, a large section in pieces on several threads.
    void extractColumns(QVector<Extract> &wanted) const;
    // The rows [first, last) into the cursors' columns at their rows.
    void extractRows(std::vector<Cursor> &cursors, int first, int last, bool plainNumbers) const;
    static void resizeExtract(Extract *x, size_t count);
    // A column of the converted rows into x, with what its cells that are not numbers tell.
    void takeConverted(Extract *x) const;
    QString convertedCellText(int row, int column) const;
    // A row of plain numbers separated by spaces, each read whole: true with its values; false
    // (values undefined) when some cell needs the general rules.
    bool plainNumberRow(int row, double *values, size_t columnCount) const;
    bool buildIndexFrom(Extract *first, Extract *second);
    // The rows without a depth (either end of an interval index); none when the index cells are
    // not all numbers (no depth index is made then).
    static SpsDepthlessRows rowsWithoutDepth(const QVector<Extract> &wanted, int indexCount, double nullValue,
                                             const SpsDepthGrid &grid);
    // Leaves out the rows of drop, and counts again the cells that could not be converted.
    void dropRows(QVector<Extract> &wanted, const std::vector<char> &drop) const;
    // The definitions giving a tops section's names and depths; false for other groups.
    bool findTopsColumns(int *nameColumn, int *depthColumn) const;

    QString m_name;
    QList<int> m_indexColumns;
    bool m_discarded = false;
    QSet<int> m_discardedCurves;
    QList<LasParameterData> m_parameters;
    QList<LasParameterData> m_curveDefinitions;
    QByteArray m_text;
    QByteArray m_ownText;
    char m_delimiter = ' ';
    std::vector<Piece, LasColumnAllocator<Piece>> m_pieces;
    std::vector<qsizetype, LasColumnAllocator<qsizetype>> m_rowStart; // first piece of each row, then the end
    QString m_message;
    int m_state = 0;
    bool m_hasInformation = false;
    ConvertedRows m_converted;
    int m_convertedRows = -1; // -1: the rows are text
    QList<LasCurveData> m_columns;
    int m_indexOrder = 0;
    int m_topsNameRecord = -1;
    int m_topsDepthRecord = -1;
};

#endif

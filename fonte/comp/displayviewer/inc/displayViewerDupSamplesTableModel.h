#ifndef DISPLAYVIEWERDUPSAMPLESTABLEMODEL_H
#define DISPLAYVIEWERDUPSAMPLESTABLEMODEL_H

#include "displayviewerExport.h"
#include "displayViewerGenericTableModel.h"

#include <QList>
#include <QPair>
#include <QString>

// The duplicated-samples table: one row per run of equal consecutive index values; after the
// index columns, for every numeric curve the values of the run's samples side by side and a
// difference column with their spread (a percentage, or max - min). Read-only.
class DISPLAYVIEWER_EXPORT DisplayViewerDupSamplesTableModel : public DisplayViewerGenericTableModel
{
    Q_OBJECT

public:
    DisplayViewerDupSamplesTableModel(const PdmSharedCurveGroup &group, const PdmSharedProject &project,
                                      PdmDataManager *dataManager, LithologyManager *lithologyManager,
                                      QObject *parent);
    DisplayViewerDupSamplesTableModel(const QList<PdmSharedCurve> &curves, const PdmSharedProject &project,
                                      PdmDataManager *dataManager, LithologyManager *lithologyManager,
                                      QObject *parent);
    ~DisplayViewerDupSamplesTableModel() override;

    bool absoluteDifference() const;
    // Only stores the flag: the view shows it at its next request.
    void setAbsoluteDifference(bool absolute);
    bool useInvalidValues() const;
    void setUseInvalidValues(bool use);
    int maxGroupSize() const;

    // False outside the runs; else the run's first index row, its number of samples and the
    // sub-column of the column (maxGroupSize is the difference column).
    bool duplicateCell(int row, int column, int &first, int &count, int &sub) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    double numericValue(const PdmSharedNumericCurve &curve, int row, int column) const override;
    bool isValueValid(const PdmSharedCurve &curve, int row, int column) const override;
    QString headerCurveName(const PdmSharedCurve &curve, int column) const override;
    bool headerShowsUnit(int column) const override;
    bool columnTakesDatum(int curveColumn) const override;
    QVariant rowHeaderDecorationData(int row) const override;
    QVariant curveDisplayData(int row, int curveColumn) const override;
    int sourceRow(int row) const override;
    int curvePosition(int curveColumn) const override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value,
                          const QMap<QString, QByteArray> &internalData, QString &error) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

protected:
    bool copyNumericIndex(const PdmSharedNumericIndex &source) override;
    bool copyIntervalIndex(const PdmSharedIntervalIndex &source) override;
    void copyNumericCurve(const PdmSharedNumericCurve &source, int position) override;
    void copyTextCurve(const PdmSharedTextCurve &source, int position) override;
    void copyMultipleCurve(const PdmSharedMultipleNumericCurve &source, int position) override;
    void copyScriptedCurve(const PdmSharedScriptedNumericCurve &source, int position) override;

private:
    void initOptions();
    // The value of a curve cell in the work unit; false when the cell has none.
    bool cellValue(const PdmSharedNumericCurve &curve, int row, int column, double &value) const;
    // The table row of the run starting at an index row; -1 when none starts there.
    int groupStartingAt(int first) const;

    QList<QPair<int, int>> duplicateGroups;
    int m_maxGroupSize = 0;
    bool m_useInvalidValues = false;
    bool m_absoluteDifference = false;
    QString differenceSuffix;
    QString percentSuffix;
    QList<bool> validIndexRows;
};

#endif

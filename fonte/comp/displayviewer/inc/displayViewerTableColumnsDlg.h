#ifndef DISPLAYVIEWERTABLECOLUMNSDLG_H
#define DISPLAYVIEWERTABLECOLUMNSDLG_H

#include "displayviewerExport.h"

#include "displayViewerColumnConfigDlg.h"
#include "pdm.h"

#include <QList>
#include <QPair>
#include <QString>

// The column manager of the curve-group table: the index rows stay fixed (shown disabled), the
// columns of a multiple curve move as one block, and the viewer's column list (name, visible)
// follows every change.
class DISPLAYVIEWER_EXPORT DisplayViewerTableColumnsDlg : public DisplayViewerColumnConfigDlg
{
    Q_OBJECT

public:
    typedef QList<QPair<QString, bool>> ColumnList;

    DisplayViewerTableColumnsDlg(QWidget *parent, const PdmSharedCurveGroup &group,
                                 const QList<PdmSharedCurve> &shownCurves, ColumnList *columns);
    ~DisplayViewerTableColumnsDlg() override;

    int lastFixedRow() const;

signals:
    void statusChanged();

private slots:
    void itemClicked(QListWidgetItem *item) override;
    void columnUp() override;
    void columnDown() override;
    void columnMarkAll() override;
    void columnUnmarkAll() override;

private:
    void inittableColumns();
    void initVisilbleColumns();
    static QString curveNameOf(const QString &entry);
    // The dimensions of the curve named by the row; 1 for other curves.
    int blockSize(int row) const;
    void moveRow(int from, int to);
    void setAll(bool visible);

    PdmSharedCurveGroup m_group;
    QList<PdmSharedCurve> m_shownCurves;
    ColumnList *m_columns;
    int m_lastFixedRow = -1;
};

#endif

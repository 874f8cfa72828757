#ifndef DISPLAYVIEWERCOLUMNCONFIGDLG_H
#define DISPLAYVIEWERCOLUMNCONFIGDLG_H

#include "displayviewerExport.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The column manager ("Gerenciar colunas"): one row per visual column of a view, a check box
// for its visibility and buttons to move the current row or show and hide every row. Every
// change goes to the view at once through the two signals; closing returns nothing.
class DISPLAYVIEWER_EXPORT DisplayViewerColumnConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DisplayViewerColumnConfigDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerColumnConfigDlg() override;

    QListWidget *list() const;

signals:
    void changeColumnVisibility(int visualIndex, bool hide);
    void moveColumn(int fromVisualIndex, int step);

protected slots:
    virtual void itemClicked(QListWidgetItem *item) = 0;
    virtual void columnUp() = 0;
    virtual void columnDown() = 0;
    virtual void columnMarkAll() = 0;
    virtual void columnUnmarkAll() = 0;

protected:
    // Called by the subclass at the end of its constructor, once the list is filled.
    void connectSignals();

    QListWidget *m_list;
    QPushButton *m_upButton;
    QPushButton *m_downButton;
    QPushButton *m_markAllButton;
    QPushButton *m_unmarkAllButton;
    QPushButton *m_okButton;
};

#endif

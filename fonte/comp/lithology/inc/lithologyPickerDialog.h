#ifndef LITHOLOGYPICKERDIALOG_H
#define LITHOLOGYPICKERDIALOG_H

#include "lithologyExport.h"
#include "qtDialogDelegate.h"

#include <QModelIndex>
#include <QPoint>
#include <QPointer>

class LithologyManagerBase;
class LithologyTree;
class LithologyTreeProxyModel;
class QLineEdit;

// A popup showing the catalogue's lithology tree by name, with a filter line; a double click on
// a lithology chooses it and ends the popup with 1, a click outside ends it with 0.
class LITHOLOGY_EXPORT LithologyPickerDialog : public QtDialogDelegate
{
    Q_OBJECT

public:
    LithologyPickerDialog(QWidget *parent, const QPoint &position, LithologyManagerBase *catalogue,
                          bool showMixed = false);
    ~LithologyPickerDialog() override;

    // Selects the row of the id (reserved ids the mixed row) and keeps the id as the choice.
    void setCurrentLithology(int id);
    // -1 until a lithology was chosen or set.
    int selectedLithology() const;
    // The tree's current row in the catalogue's tree model.
    QModelIndex currentSourceIndex() const;
    LithologyTree *tree() const { return m_tree; }
    QLineEdit *filterEdit() const { return m_filter; }

signals:
    void selectionDone(QWidget *editor);

public slots:
    void treeDoubleClicked(const QModelIndex &index);

private:
    LithologyTreeProxyModel *m_proxy = nullptr;
    LithologyTree *m_tree = nullptr;
    QLineEdit *m_filter = nullptr;
    int m_selected = -1;
};

#endif

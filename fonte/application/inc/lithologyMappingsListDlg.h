#ifndef LITHOLOGYMAPPINGSLISTDLG_H
#define LITHOLOGYMAPPINGSLISTDLG_H

#include "zornaappExport.h"

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class LithologyManager;
class QDialogButtonBox;
class QListView;
class QStringListModel;

// The choice of one lithology mapping by its name: the first name is current at opening, a
// double-click accepts. Accepted: *result holds the name; rejected: it is empty.
class ZORNAAPP_EXPORT LithologyMappingsListDlg : public QDialog
{
    Q_OBJECT

public:
    LithologyMappingsListDlg(QString *result, LithologyManager *manager, QWidget *parent = nullptr);
    // The same over a list of names (shown in ascending order).
    LithologyMappingsListDlg(QString *result, const QStringList &names, QWidget *parent = nullptr);

    QListView *listView() const { return m_list; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

private slots:
    void okBtn();
    void cancelBtn();
    void itemSelected(const QModelIndex &index);
    void selectionChanged(const QItemSelection &selected);

private:
    QString *m_result;
    QString m_current;
    QStringListModel *m_model;
    QListView *m_list;
    QDialogButtonBox *m_buttons;
};

#endif

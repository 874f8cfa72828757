#ifndef SAVEDVIEWSGROUPDLG_H
#define SAVEDVIEWSGROUPDLG_H

#include "zornaappExport.h"

#include <QDialog>
#include <QStringList>

#include "ui_savedViewsGroupDlg.h"

class SavedViewsManager;

// Adds and removes the groups of the saved views; the changes reach the manager on OK.
class ZORNAAPP_EXPORT SavedViewsGroupDlg : public QDialog, public Ui::SavedViewsGroupDlg
{
    Q_OBJECT

public:
    SavedViewsGroupDlg(SavedViewsManager *manager, QWidget *parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~SavedViewsGroupDlg() override;

    // The refusal of a name typed for a new group, empty when it may be added.
    QString refusal(const QString &name) const;
    QStringList addedGroups() const;
    QStringList removedGroups() const;

private slots:
    void removeGroup();
    void addGroup();
    void okBtnRequested();

private:
    void fillList();
    void addItem(const QString &name);

    SavedViewsManager *m_manager;
    QStringList m_removedGroups;
    QStringList m_addedGroups;
};

#endif

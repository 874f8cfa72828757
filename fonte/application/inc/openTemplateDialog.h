#ifndef OPENTEMPLATEDIALOG_H
#define OPENTEMPLATEDIALOG_H

#include "zornaappExport.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>

#include "ui_openTemplateDialog.h"

class PdmfmFileManager;
class QItemSelection;
class QListView;
class QSortFilterProxyModel;
class TemplateListModel;

// Lets the user choose one of the display templates registered under a file kind, by display
// group (one tab each) and location; templates of the project and the user can be deleted.
class ZORNAAPP_EXPORT OpenTemplateDialog : public QDialog, public Ui::OpenTemplateDialog
{
    Q_OBJECT

public:
    // Asks before a template is deleted; true for Yes. Tests install their own.
    typedef bool (*DeleteQuestion)(QWidget *parent, const QString &title, const QString &text);

    // allowedLocations: a sum of 1 project, 2 user, 4 system.
    OpenTemplateDialog(PdmfmFileManager *fileManager, const QString &fileKind, int allowedLocations,
                       QWidget *parent = nullptr);
    ~OpenTemplateDialog() override;

    // The path of the template chosen; empty when cancelled or when the default entry is chosen.
    // accepted: false when the user cancelled. The dialog centres on parent's window.
    static QString selectDisplayTemplate(PdmfmFileManager *fileManager, const QString &fileKind,
                                         int allowedLocations, QWidget *parent, bool *accepted = nullptr);

    // The path of the current item of the current tab; empty for the default entry.
    QString currentTemplatePath() const;
    QListView *listView(int tab) const;
    TemplateListModel *model(int tab) const;
    QSortFilterProxyModel *proxy(int tab) const;

    static void setDeleteQuestion(DeleteQuestion question);

private slots:
    void comboCurrentChanged(int index);
    void listCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void listSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void deleteItemAt(const QModelIndex &index);
    void tabChanged(int index);

private:
    void selectCurrentTemplate();

    QList<TemplateListModel *> models;
    QList<QSortFilterProxyModel *> proxies;
    QList<QListView *> views;
    QModelIndex currentIndex;
};

#endif

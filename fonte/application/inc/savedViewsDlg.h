#ifndef SAVEDVIEWSDLG_H
#define SAVEDVIEWSDLG_H

#include "zornaappExport.h"

#include "savedViewsData.h"

#include <QDialog>
#include <QPointer>

#include "ui_savedViewsDlg.h"

class DisplayOrgPage;
class SavedViewsManager;

// Creates a saved view from a page, edits a view's properties, or copies a view under a new
// name; the manager does the storing.
class ZORNAAPP_EXPORT SavedViewsDlg : public QDialog, public Ui::SavedViewsDlg
{
    Q_OBJECT

public:
    // The new-view mode.
    SavedViewsDlg(DisplayOrgPage *page, SavedViewsManager *manager, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    // edit: the properties mode; otherwise the copy mode.
    SavedViewsDlg(const QString &viewName, SavedViewsManager *manager, bool edit, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~SavedViewsDlg() override;

    // "Nova visão NN", one past the highest number in use.
    static QString defaultViewName(const SavedViewsManager *manager);
    void fillGroupCombo(const QString &group);
    QString selectedGroup() const;
    // Shows the refusal and returns false; allowed is the one registered name that may stay.
    bool validateName(const QString &allowed);

private slots:
    void saveRequested();
    void updateRequested();
    void editGroupsRequested();
    void copyRequested();

private:
    void setupMode(bool newView);
    void refuse(const QString &text);
    // A new record of the name, author, description and group shown, created and changed now.
    SavedViewsData recordFromForm() const;

    SavedViewsManager *m_manager;
    QPointer<DisplayOrgPage> m_page;
    QString m_viewName;
};

#endif

#ifndef SELECTDATADLG_H
#define SELECTDATADLG_H

#include "zornaappExport.h"

#include "dataItemTypeRestrictions.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct DisplayOrgEntry;
class DisplayOrgManager;
class Project;
class ProjectTreeModel;
class ProjectTreeSelection;
class QLabel;
class QPushButton;
class QTreeView;

// The data chooser: the project tree reduced to the kinds of items the restrictions allow (and
// the items that hold them), for a display type (by name or position; restrictions, title, icon
// and description from its parameters) or in a free form. On OK with a selection that satisfies
// a restriction the result is the type name, the OR of the items' type bits, then their ids.
// Wells are listed without loading; a well's children are read (and filtered) when it opens.
class ZORNAAPP_EXPORT SelectDataDlg : public QDialog
{
    Q_OBJECT

public:
    SelectDataDlg(Project *project, int templateIndex, DisplayOrgManager *owner, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    // extra is carried for the kinds that pass one; the chooser does not use it.
    SelectDataDlg(Project *project, const QString &typeName, const QVariant &extra, DisplayOrgManager *owner,
                  QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Free form: furtherRestrictions only widen what the tree shows.
    SelectDataDlg(Project *project, const QString &title, const QString &description, const QStringList &restrictions,
                  const QList<DataItemTypeRestrictions> &furtherRestrictions, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~SelectDataDlg() override;

    // Empty unless the dialog was accepted.
    QVariantList selectedData() const;
    ProjectTreeModel *treeModel() const { return m_model; }

    QLabel *iconLbl = nullptr;
    QLabel *descriptionLbl = nullptr;
    QTreeView *dataTree = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void okRequested();
    void doubleClicked(const QModelIndex &index);

private:
    void buildForm();
    void setupForEntry(Project *project, const DisplayOrgEntry *entry);
    void buildTree(Project *project, const QList<DataItemTypeRestrictions> &restrictions);

    QString m_typeName;
    QVariantList m_result;
    ProjectTreeSelection *m_selection = nullptr;
    ProjectTreeModel *m_model = nullptr;
    QList<DataItemTypeRestrictions> m_restrictions;
};

#endif

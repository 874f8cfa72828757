#ifndef SELECTDATADLG_H
#define SELECTDATADLG_H

#include "zornaappExport.h"

#include <QDialog>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct DisplayOrgEntry;
class DisplayOrgManager;
class Project;
class QLabel;
class QListWidget;

// A plain list of the project's wells, curve groups and curves that a display type (or a page
// template) takes, by its "dataType%1" parameters; the user picks one or more.
class ZORNAAPP_EXPORT SelectDataDlg : public QDialog
{
    Q_OBJECT

public:
    SelectDataDlg(Project *project, int templateIndex, DisplayOrgManager *owner, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    // extra is carried for the kinds that pass one; the list does not use it.
    SelectDataDlg(Project *project, const QString &typeName, const QVariant &extra, DisplayOrgManager *owner,
                  QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The type name, the OR of the chosen items' type bits, then their ids; empty when nothing
    // is chosen.
    QVariantList selectedData() const;
    QListWidget *itemList() const;

private:
    void build(Project *project, const DisplayOrgEntry *entry);

    QString m_typeName;
    QLabel *m_message;
    QListWidget *m_list;
};

#endif

#ifndef QTCHECKLISTDLG_H
#define QTCHECKLISTDLG_H

#include "qtutilExport.h"

#include "qtCheckListItem.h"
#include "qtTriCheckBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QList>

class QGroupBox;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class QHBoxLayout;
class QtCheckTreeModel;

namespace Ui {
// The widgets of the check-list dialog, by the object names they carry.
struct QTUTIL_EXPORT QtCheckListDlg
{
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QTreeView *treeView = nullptr;
    QCheckBox *checkAllCb = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
} // namespace Ui

// Lets the user tick a subset of named things.
class QTUTIL_EXPORT QtCheckListDlg : public QDialog, public Ui::QtCheckListDlg
{
    Q_OBJECT

public:
    QtCheckListDlg(const QString &title, const QList<QtCheckListItem> &items, bool sort,
                   QWidget *parent = nullptr);
    ~QtCheckListDlg() override;

    // The top-level items in their current state.
    QList<QtCheckListItem> items() const;
    QtCheckTreeModel *model() const { return m_model; }

    // The edited items on Ok; the items as given on Cancel.
    static QList<QtCheckListItem> getItems(const QString &title, const QList<QtCheckListItem> &items,
                                           bool sort, QWidget *parent = nullptr);

    static QtCheckListItem makeItem(const QString &text, bool enabled, int checkState);
    static QList<QtCheckListItem> makeItems(const QStringList &texts, bool enabled, int checkState);
    static QStringList checkedTexts(const QList<QtCheckListItem> &items, int filter);

private slots:
    void updateCheckState();

private:
    QtCheckTreeModel *m_model;
};

#endif

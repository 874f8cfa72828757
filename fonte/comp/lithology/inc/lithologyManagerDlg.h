#ifndef LITHOLOGYMANAGERDLG_H
#define LITHOLOGYMANAGERDLG_H

#include "lithology.h"
#include "lithologyExport.h"
#include "lithologyManagerBase.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>

class LithologyTree;
class LithologyTreeProxyModel;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QStackedWidget;

// "Gerenciador de litologias": the catalogue's lithologies, physical properties and import
// mappings on three pages over the catalogue's one tree. Edits land in the catalogue at once;
// "Ok" stores the tables that changed, all of them or none (the dialog then stays open with the
// edits), and "Cancelar", Escape or closing put the opening state back.
class LITHOLOGY_EXPORT LithologyManagerDlg : public QDialog
{
    Q_OBJECT

public:
    enum Changed { LithologiesChanged = 1, PatternsChanged = 2, MappingsChanged = 4 };

    explicit LithologyManagerDlg(LithologyManagerBase *catalogue, QWidget *parent = nullptr);
    ~LithologyManagerDlg() override;

    LithologyManagerBase *catalogue() const { return m_catalogue; }
    // The dialog's own cut, copy and paste; the caller hands them to the window's clipboard.
    QAction *cutAction() const { return m_cut; }
    QAction *copyAction() const { return m_copy; }
    QAction *pasteAction() const { return m_paste; }
    QListWidget *optionsList() const { return m_options; }
    LithologyTree *view(int page) const;
    LithologyTreeProxyModel *proxy(int page) const;
    QComboBox *mappingCombo() const { return m_mappingCmb; }

    void backupData();
    int checkIfDataChanged() const;
    // The ordinary lithologies of the opening that the catalogue no longer holds.
    QList<int> removedLithologies() const;

    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;
    void cutHandler();
    void copyHandler();
    void pasteHandler();

public slots:
    // Escape, the window's close button and "Cancelar" all put the opening state back.
    void reject() override;
    void showContextMenu(const QPoint &p);
    void organizeLithologies();
    void treeModelChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void on_lithologyLoadBtn_clicked();
    void on_lithologySaveBtn_clicked();
    void on_lithologyAddBtn_clicked();
    void on_lithologyRemoveBtn_clicked();
    void on_mappingAvailableCmb_currentTextChanged(const QString &option);
    void on_mappingLoadBtn_clicked();
    void on_mappingSaveBtn_clicked();
    void on_mappingAddBtn_clicked();
    void on_mappingRemoveBtn_clicked();
    void on_patternEditorBtn_clicked();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_lithologyLoadBtn_2_clicked();
    void on_lithologySaveBtn_2_clicked();
    void on_lithologyAddBtn_2_clicked();
    void on_lithologyRemoveBtn_2_clicked();

private:
    void buildForm();
    void updateMappingsCmb(const QString &name);
    void removeLithologies(LithologyTree *view, LithologyTreeProxyModel *proxy);
    void expandAndFit();
    // Stores every changed table or none (what was stored is put back when a later store
    // fails); then deletes the files of removed patterns in doomedFiles. False with the
    // reasons in error when nothing is stored; warnings tell what failed after the commit.
    bool commit(const QList<LithologyPattern> &doomedFiles, QString &error, QString &warnings);
    void putStoredBack(int stored, QString &error);

    LithologyManagerBase *m_catalogue;
    LithologyTreeProxyModel *m_proxies[3] = {nullptr, nullptr, nullptr};
    LithologyTree *m_views[3] = {nullptr, nullptr, nullptr};
    QLineEdit *m_filters[3] = {nullptr, nullptr, nullptr};
    QListWidget *m_options = nullptr;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_mappingCmb = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QMap<int, Lithology> m_backupLithologies;
    QMap<QString, LithologyMapping> m_backupMappings;
    QMap<QString, LithologyPattern> m_backupPatterns;
    QMap<int, LithologyManagerBase::PropertyUnit> m_backupUnits;
};

#endif

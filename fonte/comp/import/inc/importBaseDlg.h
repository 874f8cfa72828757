#ifndef IMPORTBASEDLG_H
#define IMPORTBASEDLG_H

#include "importExport.h"
#include "importOptions.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class ImportFileBase;
class PdmSemanticManager;
class QIcon;
class ImportTableModel;
class ImportTextFileFirstPage;
class Project;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTreeView;
class SemanticTreeModel;
class SemanticTreeProxy;

// The wizard the well-log imports share: page 0 the files and their wells, page 1 the curves
// of one file (groups, curve table, semantic catalogue), page 2 the options of a multi-file
// import. Subclasses read the files, move between the pages and finish; the semantic
// association rules of page 1 live here. Boxes go through ImportPrompts.
class IMPORT_EXPORT ImportBaseDlg : public QDialog
{
    Q_OBJECT

public:
    ImportBaseDlg(const QString &title, Project *project, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportBaseDlg() override;

    // The wizard's height when it opens on a screen whose available height is given.
    static int defaultHeight(int availableHeight);

    virtual int getFilesCount() const = 0;
    virtual ImportFileBase *getCurrentFile() const = 0;
    virtual bool getCurrentCurveGroup(QString *name) const = 0;

    // The names the page-2 filter asks for (empty when its box is unchecked).
    QStringList curveNameFilters() const;
    ImportTableModel *tableModel() const;
    ImportTextFileFirstPage *firstPage() const;

    // The form's widgets, by the names the form gives them.
    QStackedWidget *importFilePageStack;
    QListWidget *curveGroupLst;
    QTreeView *curveGroupTree;
    QTableView *curvesTable;
    QPushButton *associateSemanticBtn;
    QPushButton *disassociateSemanticBtn;
    QCheckBox *showOnlyCompatibleChk;
    QCheckBox *associateUnitChk;
    QTreeView *semanticTree;
    QPlainTextEdit *semanticDetailsTed;
    QCheckBox *overwriteAttrsChk;
    QComboBox *lithoMappingCmb;
    QLabel *lithoMappingModeLbl;
    QComboBox *lithoMappingModeCmb;
    QCheckBox *multAssociateSemanticChk;
    QCheckBox *multAssociateUnitChk;
    QCheckBox *multOverwriteAttrsChk;
    QComboBox *multLithoMappingCmb;
    QLabel *multLithoMappingModeLbl;
    QComboBox *multLithoMappingModeCmb;
    QCheckBox *multCurveNameFilterChk;
    QLineEdit *multCurveNameFilterLed;
    QCheckBox *multOnlyMainCurveGroupChk;
    QPushButton *previousBtn;
    QPushButton *nextBtn;
    QPushButton *cancelBtn;
    QPushButton *finishBtn;

public slots:
    virtual void openFileRequested() = 0;
    virtual void nextPageRequested() = 0;
    virtual void previousPageRequested() = 0;
    virtual void finishSlot() = 0;
    void reloadSemanticTree(const QModelIndex &current, const QModelIndex &previous);
    void reloadSemanticDetails(const QModelIndex &current, const QModelIndex &previous);
    void associateSemantic();
    void disassociateSemantic();
    void showOnlyCompatible(int state);
    void curvesTableUnitChanged(bool accepted);
    void curveDoubleClicked(const QModelIndex &index);
    void controlLithoMModeVisibility();
    void enableMultAssociateUnit(bool enabled);
    void enableMultCurveNameFilter(bool enabled);
    // The names typed in the file field, as chosen files (the file dialog's way).
    void takeTypedPaths();

protected:
    void clearSemanticSelection();
    void selectFirstCurve();
    void warnNoCurveGroup();
    void warn(const QString &title, const QString &text);
    Project *project() const;
    PdmSemanticManager *catalogue() const;

    // Shared steps of the wizards' pages: the chosen files with their proposed wells, the way
    // back to page 0 and forward to page 1 or 2, and the list of curve groups of one file.
    void setChosenFiles(const QStringList &paths, const QList<QPair<QString, QString>> &fileWells);
    void showFirstPage();
    void showNextPage(int index);
    // Page 1 for one read file: curveGroupLst with the groups and their import icons, the
    // curve table over the file and the first group current (or the no-group warning).
    void showSingleFile(ImportFileBase *file, const QStringList &groups, const QList<bool> &discarded);
    static QIcon curveGroupIcon(bool discarded);
    // The text of the current item of curveGroupLst; false when there is none.
    bool currentListGroup(QString *name) const;
    // Shows the named group in the curve table and selects its first curve.
    void showCurveGroup(const QString &name);
    // The options of page 1 or, on page 2, of the several-file page.
    ImportOptions pageOptions() const;
    // The window-modal "Analisando arquivos..." progress of a several-file read.
    std::unique_ptr<QProgressDialog> analysisProgress(int count);

    // The file field takes typed names once a wizard calls this: on "Próximo >" or when the
    // field is left, what differs from the chosen files is read as the file dialog's choice.
    void acceptTypedPaths();
    // The field's text for the chosen files (what typing is compared with).
    void showChosenPathsText(const QString &text);
    // The files chosen so far, and the choice of typed ones (an empty list is never passed).
    virtual QStringList currentPaths() const;
    virtual void chooseTypedPaths(const QStringList &paths);
    // The import folder of the project's folders.
    QString importFolder() const;

private:
    void buildForm();
    QWidget *buildCurvesPage();
    QWidget *buildOptionsPage();
    // Enter goes on: "Concluir" where it is shown, else "Próximo >"; never "Cancelar".
    void defaultToGoingOn();

    Project *m_project;
    ImportTextFileFirstPage *m_firstPage;
    // The file field's text as last set from the chosen paths.
    QString m_shownPaths;
    ImportTableModel *m_tableModel;
    SemanticTreeModel *m_semanticModel;
    SemanticTreeProxy *m_semanticProxy;
};

#endif

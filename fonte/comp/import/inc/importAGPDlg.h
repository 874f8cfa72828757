#ifndef IMPORTAGPDLG_H
#define IMPORTAGPDLG_H

#include "importExport.h"
#include "pdm.h"

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class AgpCurveGroupBuilder;
class AgpData;
class ImportTextFileFirstPage;
class PdmDataManager;
class PdmuUndoCommand;
class Project;
class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

// Imports AGP well reports into wells: the file page, then per well the curve groups the
// reports will give; "Concluir" builds them all under one undo step. Files are known by their
// full path, so two reports of the same name from two folders keep their own wells.
class IMPORT_EXPORT ImportAGPDlg : public QDialog
{
    Q_OBJECT

public:
    ImportAGPDlg(Project *project, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportAGPDlg() override;

    // The chosen files as the file chooser would give them (tests, and selectFiles).
    void setFiles(const QStringList &paths);
    ImportTextFileFirstPage *firstPage() const { return m_firstPage; }
    QTreeWidget *tree() const { return m_tree; }
    QCheckBox *overwriteCheck() const { return m_overwrite; }
    QComboBox *mappingCombo() const { return m_mapping; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *concludeButton() const { return m_conclude; }
    QStackedWidget *pages() const { return m_stack; }

    static QString wellNameFromFileName(const QString &fileName);
    // Appends the name, numbered by incrementNameSuffix while the list holds it; name becomes
    // the appended text.
    static void appendUniqueName(QString &name, QStringList &list);
    static void reportSectionNames(const AgpData *report, QStringList &names);

public slots:
    void nextPage();
    void previousPage();
    void conclude();
    void selectFiles();
    void loadWellCrvGroupsTree(QString &warnings, QString &errors);

private:
    void groupFilesByWell();
    void clearMatching();
    const AgpData *readFile(int index, QString &errors, QString &warnings);
    QString wellNameOf(int index) const;
    PdmSharedWell addCurveGroupsToWell(int index, const QString &wellName, AgpCurveGroupBuilder &builder,
                                       PdmuUndoCommand *parent, QString &errorReport);
    void applyReportToWell(const PdmSharedWell &well, AgpCurveGroupBuilder &builder, PdmuUndoCommand *parent,
                           QString &warningReport);
    bool buildFile(int index, const QString &wellName, AgpCurveGroupBuilder &builder, PdmuUndoCommand *parent,
                   QString &errorReport, QString &warningReport, PdmSharedWell *well);
    void postProcess(const PdmSharedWell &well, const QString &mapping, bool overwrite, PdmuUndoCommand *parent,
                     QStringList &markerNames, QStringList &layerNames, QString &errorReport,
                     QString &warningReport);
    // Top and base markers and a layer per row of a vertical-units group.
    void addUnitMarkersAndLayers(const PdmSharedWell &well, const PdmSharedCurveGroup &group, PdmuUndoCommand *parent,
                                 QStringList &markerNames, QStringList &layerNames);

    Project *m_project;
    PdmDataManager *m_dataManager;
    ImportTextFileFirstPage *m_firstPage;
    QStackedWidget *m_stack;
    QTreeWidget *m_tree;
    QCheckBox *m_overwrite;
    QComboBox *m_mapping;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_cancel;
    QPushButton *m_conclude;

    QList<QFileInfo> m_files;
    // Full path -> well name.
    QMap<QString, QString> m_fileWellNames;
    std::vector<std::unique_ptr<AgpData>> m_reports;
    QMap<PdmId, QList<int>> m_existingWellFiles;
    QMap<int, QList<int>> m_newWellFiles;
    QList<int> m_groupedFiles;
};

#endif

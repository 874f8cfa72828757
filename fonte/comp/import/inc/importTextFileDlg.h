#ifndef IMPORTTEXTFILEDLG_H
#define IMPORTTEXTFILEDLG_H

#include "importExport.h"
#include "pdm.h"
#include "spsImportTextFileDlg.h"

#include <QMap>
#include <QString>

class ImportTextFileFirstPage;
class ImportTextFileSemanticPage;
class Project;
class QModelIndex;
class UnitComboBox;
struct TextFileImportOptions;

// The text-file import into wells: the destination page in front of the generic wizard's
// pages and the semantic page after them; importWells turns the accepted files into curve
// groups as one undo step.
class IMPORT_EXPORT ImportTextFileDlg : public SpsImportTextFileDlg
{
    Q_OBJECT

public:
    ImportTextFileDlg(Project *project, QWidget *parent = nullptr);

    ImportTextFileFirstPage *firstPage() const { return m_firstPage; }
    ImportTextFileSemanticPage *semanticPage() const { return m_semanticPage; }
    const QMap<QString, QString> &wellByFile() const { return m_wellByFile; }

    bool checkCompatibility(const SpsFieldMetadata &column, const PdmSharedSemantic &semantic) const;
    PdmSharedSemantic findCompatibleSemantic(const SpsFieldMetadata &column, QString *unit) const;
    // The options of the accepted dialog for the import.
    TextFileImportOptions importOptions() const;
    // Builds the accepted files into wells and pushes the one command; false when nothing was
    // changed.
    bool importWells();

public slots:
    // Asks "Arquivo já importado" while the wizard is still open: "Não" keeps it, as in the
    // other import wizards.
    void accept() override;

protected slots:
    void nextPageRequested() override;
    void previousPageRequested() override;

private slots:
    void zornaOpenTextFileRequested();
    // The names typed in the file field, as chosen files (the file dialog's way).
    void takeTypedPaths();
    void reloadSemanticTree(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void reloadSemanticDetails(const QModelIndex &current, const QModelIndex &previous);
    void associateSemantic();
    void disassociateSemantic();
    void showOnlyCompatible(int state);

private:
    void fillSemanticTable();
    void showCurrentPage();
    // The first page's rows for the loaded files, each proposing the well of its name.
    void showChosenFiles();

    Project *m_project;
    ImportTextFileFirstPage *m_firstPage;
    ImportTextFileSemanticPage *m_semanticPage;
    QMap<QString, QString> m_wellByFile;
    UnitComboBox *m_unitEditor;
    // The file field's text as last set from the chosen files.
    QString m_shownPaths;
};

#endif

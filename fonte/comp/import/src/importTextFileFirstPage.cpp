/*
 * Pairs text files with well names in a two-column table, and offers a post-import Lua script and
 * an option to import into curve groups the project already has. The constructor takes a list of
 * the project's well names, which feeds the table's combo boxes, the rename prompt and the
 * existence check. The widgets start disabled until setWidgetsEnabled() turns them on, and
 * setFileWells() fills the rows. checkWellsExist() and fileWellMap() read the table back, the
 * first objecting only when old groups are the target. Ticking that option can also switch the
 * script between two registered defaults.
 */
#include "importTextFileFirstPage.h"

#include "callStack.h"
#include "importPrompts.h"
#include "pdmHandle.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "qtComboDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

// A null project is accepted: the name list then stays empty and no default script is found.
// m_project is set in the initialiser list because registeredFile() already reads it in the body.
ImportTextFileFirstPage::ImportTextFileFirstPage(Project *project, bool showPostImportScript,
                                                 bool showImportToOldCurveGroup, QWidget *parent,
                                                 Qt::WindowFlags flags)
    : QWidget(parent, flags), m_project(project)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::ImportTextFileFirstPage");
    setupUi(this);
    wellTable->setEnabled(false);
    postImportGrb->setEnabled(false);
    importToOldCGChk->setEnabled(false);
    // Visibility is settled before the default script is set, since setPostImportScript() ignores
    // a path while its field is hidden with the group.
    postImportGrb->setVisible(showPostImportScript);
    importToOldCGChk->setVisible(showImportToOldCurveGroup);
    if (showPostImportScript) {
        const QString script = registeredFile("defaultPostImportScript");
        if (!script.isEmpty())
            setPostImportScript(script);
    }

    if (project && project->pdmProject()) {
        for (const PdmWellHandle &handle : project->pdmProject()->wells()) {
            PdmSharedWell well;
            QString error;
            // A well that cannot be loaded is not offered.
            if (PdmDbLoadHandle(handle, well, &error) && well)
                m_wellNames << well->name();
        }
    }
    // The list has to be complete and sorted by now, as the delegate receives it in its
    // constructor.
    m_wellNames.sort();
    wellTable->setItemDelegateForColumn(1, new QtComboDelegate(this, m_wellNames, true, true, false));

    m_contextMenu = new QMenu(this);
    QAction *rename = m_contextMenu->addAction(
        QIcon(QStringLiteral(":/StratiTable/displayViewer_icons/displayViewerStratiTableSetMultiValues.png")),
        tr("Alterar nome"));
    connect(rename, &QAction::triggered, this, &ImportTextFileFirstPage::changeValues);
    // Tab leaves the table for the next field and the wizard's buttons (it went from cell to
    // cell and never reached "Próximo >"); the arrows move between cells.
    wellTable->setTabKeyNavigation(false);
    wellTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(wellTable, &QWidget::customContextMenuRequested, this,
            &ImportTextFileFirstPage::showContextMenu);
    connect(postImportBtn, &QToolButton::clicked, this, &ImportTextFileFirstPage::openPostImportScript);
    connect(cancelPostImportBtn, &QPushButton::clicked, this, &ImportTextFileFirstPage::cancelPostImport);
    connect(importToOldCGChk, &QCheckBox::stateChanged, this, &ImportTextFileFirstPage::importToOldCGChanged);
}

// The three lists go by position. keys and proposals may be shorter than fileWells: a row past
// their end gets no key, or falls back to the well name read from the file. The key is what
// fileWellMap() returns in place of the shown file name.
void ImportTextFileFirstPage::setFileWells(const QList<QPair<QString, QString>> &fileWells,
                                          const QStringList &keys, const QStringList &proposals)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::setFileWells");
    wellTable->clearContents();
    wellTable->setRowCount(int(fileWells.size()));
    for (int i = 0; i < fileWells.size(); ++i) {
        auto *file = new QTableWidgetItem(fileWells.at(i).first);
        // Without the selectable and editable flags the file name can be neither picked nor
        // changed, so bulk renaming works on the well column alone.
        file->setFlags(Qt::ItemIsEnabled);
        if (i < keys.size())
            file->setData(Qt::UserRole, keys.at(i));
        const QString proposal = i < proposals.size() ? proposals.at(i).trimmed() : QString();
        // A proposal wins unless it is blank after trimming. With a proposal of spaces and a file
        // well of " W-1 ", the cell shows "W-1".
        auto *well = new QTableWidgetItem(proposal.isEmpty() ? fileWells.at(i).second.trimmed()
                                                             : proposal);
        // The well name as the file gave it, untrimmed, stays beside the text that the user may
        // edit.
        well->setData(Qt::UserRole, fileWells.at(i).second);
        well->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        wellTable->setItem(i, 0, file);
        wellTable->setItem(i, 1, well);
    }
    // The file names whole, as far as two thirds of the table (its default width cut them while
    // the well column took the rest).
    const int names = static_cast<QAbstractItemView *>(wellTable)->sizeHintForColumn(0);
    // A viewport 600 pixels wide gives room for 400: names needing 250 get 250, names needing 500
    // get 400. While the viewport has no width, the names' own width is used.
    const int room = wellTable->viewport()->width() * 2 / 3;
    if (names > 0)
        wellTable->setColumnWidth(0, room > 0 ? qMin(names, room) : names);
}

// Disabling also changes what importToOldCurveGroup() answers, since a disabled box counts as not
// ticked.
void ImportTextFileFirstPage::setWidgetsEnabled(bool enabled)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::setWidgetsEnabled");
    wellTable->setEnabled(enabled);
    postImportGrb->setEnabled(enabled);
    importToOldCGChk->setEnabled(enabled);
}

// Passes without reading the table unless old curve groups are the target. Otherwise it stops at
// the first row whose well is unknown and writes *error, so error must not be null.
bool ImportTextFileFirstPage::checkWellsExist(QString *error) const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::checkWellsExist");
    if (!importToOldCurveGroup())
        return true;
    for (int row = 0; row < wellTable->rowCount(); ++row) {
        const QTableWidgetItem *wellItem = wellTable->item(row, 1);
        const QString name = wellItem ? wellItem->text().trimmed() : QString();
        // The match is exact, letter case included, against the names read in the constructor. A
        // well that could not be loaded there counts as absent.
        if (!m_wellNames.contains(name)) {
            *error = tr("O poço \"%1\" não está presente no projeto.\n\nComo os dados devem ser importados para "
                        "grupos de curvas já existentes no projeto, todos os poços da tabela também devem existir "
                        "no projeto.")
                         .arg(name);
            return false;
        }
    }
    return true;
}

bool ImportTextFileFirstPage::importToOldCurveGroup() const
{
    // isHidden() tells whether the box itself was hidden, so the answer holds while the whole page
    // is off screen; isVisible() would turn false there.
    return !importToOldCGChk->isHidden() && importToOldCGChk->isEnabled() && importToOldCGChk->isChecked();
}

void ImportTextFileFirstPage::setPostImportScript(const QString &path)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::setPostImportScript");
    // The field is hidden with its group when the wizard offers no script.
    if (!postImportLed->isVisibleTo(this))
        return;
    // Kept in the form it was given, because importToOldCGChanged() compares it with the
    // registered paths. Only the field shows native separators.
    m_postImportScript = path;
    postImportLed->setText(QDir::toNativeSeparators(path));
}

QString ImportTextFileFirstPage::postImportScript() const
{
    return m_postImportScript;
}

// Gives an empty string without a project or its application folders, which the constructor takes
// as no default script.
QString ImportTextFileFirstPage::registeredFile(const char *key) const
{
    if (!m_project || !m_project->appFolders())
        return QString();
    return m_project->appFolders()->file(QString::fromLatin1(key));
}

void ImportTextFileFirstPage::openPostImportScript()
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::openPostImportScript");
    const QString folder = m_project && m_project->appFolders()
                               ? m_project->appFolders()->path(QStringLiteral("defaultImportPath"))
                               : QDir::homePath();
    const QString path = ImportPrompts::current()->openFile(this, tr("Abrir arquivo"), folder,
                                                            tr("Script Lua (*.txt *.lua)"));
    // An empty path leaves the current script in place; clearing it is the work of
    // cancelPostImport().
    if (!path.isEmpty())
        setPostImportScript(path);
}

void ImportTextFileFirstPage::cancelPostImport()
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::cancelPostImport");
    setPostImportScript(QString());
}

void ImportTextFileFirstPage::importToOldCGChanged(int state)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::importToOldCGChanged");
    // The default script follows the unify option; a script the user chose does not.
    const QString plain = registeredFile("defaultPostImportScript");
    // With a.lua as plain and b.lua as unified, ticking the box turns a.lua into b.lua and
    // unticking turns it back. A chosen c.lua matches neither and stays.
    const QString unified = registeredFile("defaultPostImportScriptDup");
    if (state == Qt::Checked) {
        if (m_postImportScript == plain)
            setPostImportScript(unified);
    } else if (m_postImportScript == unified) {
        setPostImportScript(plain);
    }
}




// Checks and collects in one pass, so after a failure *map holds the rows before the bad one; use
// it only when the result is true. An empty table gives an empty map and true.
bool ImportTextFileFirstPage::fileWellMap(QMap<QString, QString> *map, QString *error) const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::fileWellMap");
    map->clear();
    for (int row = 0; row < wellTable->rowCount(); ++row) {
        const QTableWidgetItem *fileItem = wellTable->item(row, 0);
        const QTableWidgetItem *wellItem = wellTable->item(row, 1);
        const QString file = fileItem ? fileItem->text().trimmed() : QString();
        const QString well = wellItem ? wellItem->text().trimmed() : QString();
        // Missing items read as empty and end here too, so fileItem can be used below without a
        // null check.
        if (file.isEmpty() || well.isEmpty()) {
            *error = tr("É necessário definir um poço para cada arquivo selecionado.");
            return false;
        }
        // Two files of one name in different folders keep their own wells.
        const QString key = fileItem->data(Qt::UserRole).toString();
        // A row without a key goes by its file name. Inserting replaces, so if two rows share a
        // key the lower row's well remains.
        map->insert(key.isEmpty() ? file : key, well);
    }
    return true;
}

QLineEdit *ImportTextFileFirstPage::fileLineEdit() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::fileLineEdit");
    return zornaTextFileNameLed;
}

QToolButton *ImportTextFileFirstPage::openButton() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::openButton");
    return zornaOpenTextFileBtn;
}


// The sorted list made in the constructor; wells added to the project afterwards are not in it.
QStringList ImportTextFileFirstPage::wellNames() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::wellNames");
    return m_wellNames;
}

void ImportTextFileFirstPage::showContextMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::showContextMenu");
    // Qt sends the position in viewport coordinates for a scroll area, so the viewport has to map
    // it; mapping through the table would shift the menu by the headers.
    if (!wellTable->selectedItems().isEmpty())
        m_contextMenu->exec(wellTable->viewport()->mapToGlobal(pos));
}

void ImportTextFileFirstPage::changeValues()
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::changeValues");
    if (wellTable->selectedItems().isEmpty())
        return;
    QString name;
    if (!ImportPrompts::current()->chooseItem(this, tr("Alterar nome"), tr("Novo nome:"), m_wellNames, true,
                                              &name)
        || name.isEmpty())
        return;
    // selectedItems() returns a list of its own, so changing the cells does not disturb the loop.
    for (QTableWidgetItem *item : wellTable->selectedItems()) {
        if (item->column() == 1)
            item->setText(name.trimmed());
    }
}

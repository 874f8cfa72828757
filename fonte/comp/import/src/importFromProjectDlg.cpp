/*
 * Lets the user pick another project file, tick items in its tree and import them into the open
 * project. A path arrives from the file button, the typed field or fromMasterBase and ends in
 * openSource, which replaces m_source; finishSlot then turns the ticks into a selection and runs
 * the import. The tree model and the project being read both come from m_source, so closeSource
 * detaches the view before releasing it. A one-second timer reloads a source whose file changed,
 * and m_busy holds that timer back during an import or a reload. Opening a source changes the
 * global sglLithologyPalette, so the value saved at construction is put back after each open and
 * close.
 */
#include "importFromProjectDlg.h"

#include "callStack.h"
#include "importFromProject.h"
#include "importPrompts.h"
#include "importProjectSource.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "sglInit.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// The checked items of the tree as paths of texts from its root: the topmost checked item of
// each branch (a checked folder stands for everything under it).
void ifpdCheckedPaths(const QAbstractItemModel *tree, const QModelIndex &parent, QStringList path,
                      QList<QStringList> *paths)
{
    for (int r = 0; r < tree->rowCount(parent); ++r) {
        const QModelIndex index = tree->index(r, 0, parent);
        // An item without a check state yields an invalid QVariant, which toInt turns into 0, the
        // value of Qt::Unchecked, so it is skipped with its whole branch.
        const int state = index.data(Qt::CheckStateRole).toInt();
        QStringList here = path;
        here << index.data().toString();
        // With folder A partly checked, its child B checked and a root item C checked, the result
        // is [A, B] and [C]. Recursion stops at a checked item, so its children add no paths of
        // their own.
        if (state == Qt::Checked)
            paths->append(here);
        else if (state == Qt::PartiallyChecked)
            ifpdCheckedPaths(tree, index, here, paths);
    }
}

// Walks down from the root, matching one text per level; among siblings with the same text the
// first one wins. The path must hold at least one text, as those from ifpdCheckedPaths do.
void ifpdCheckPath(QAbstractItemModel *tree, const QStringList &path)
{
    QModelIndex index;
    for (const QString &text : path) {
        QModelIndex found;
        for (int r = 0; r < tree->rowCount(index) && !found.isValid(); ++r) {
            if (tree->index(r, 0, index).data().toString() == text)
                found = tree->index(r, 0, index);
        }
        // An item that no longer exists loses its tick: its parent is not checked instead, as that
        // would choose more than the user did.
        if (!found.isValid())
            return;
        index = found;
    }
    tree->setData(index, Qt::Checked, Qt::CheckStateRole);
}

} // namespace

// The palette is copied here, before any source can be opened, because restorePalette relies on it
// being the open project's. A null destination is accepted and is tested wherever it is used.
ImportFromProjectDlg::ImportFromProjectDlg(Project *destination, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_destination(destination), m_savedPalette(sglLithologyPalette)
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::ImportFromProjectDlg");
    setObjectName(QStringLiteral("ImportFromProjectDlg"));
    setWindowTitle(tr("Importação de dado(s) de projeto."));
    resize(424, 480);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    prjLbl = new QLabel(tr("Escolha o projeto do qual se deseja importar os dados:"), this);
    prjLbl->setObjectName(QStringLiteral("prjLbl"));
    verticalLayout->addWidget(prjLbl);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    prjLEd = new QLineEdit(this);
    prjLEd->setObjectName(QStringLiteral("prjLEd"));
    // A typed path is taken as the file button's answer, at Enter or Ok (not when the focus
    // leaves for the file button).
    connect(prjLEd, &QLineEdit::returnPressed, this, &ImportFromProjectDlg::takeTypedProject);
    prjLEd->setWhatsThis(tr("Arquivo(s) selecionado(s) para importação."));
    horizontalLayout->addWidget(prjLEd);
    openPrjTBtn = new QToolButton(this);
    openPrjTBtn->setObjectName(QStringLiteral("openPrjTBtn"));
    openPrjTBtn->setText(QStringLiteral("..."));
    openPrjTBtn->setIcon(QIcon(QStringLiteral(":/import/sps_icons/openFile.png")));
    horizontalLayout->addWidget(openPrjTBtn);
    verticalLayout->addLayout(horizontalLayout);
    treeLbl = new QLabel(tr("Escolha os dados que serão importados:"), this);
    treeLbl->setObjectName(QStringLiteral("treeLbl"));
    verticalLayout->addWidget(treeLbl);
    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setEnabled(false);
    treeView->setAlternatingRowColors(true);
    // Lets the view measure one row instead of all of them, which holds as long as the rows have
    // the same height.
    treeView->setUniformRowHeights(true);
    treeView->setHeaderHidden(true);
    // The tree chooses; it never renames objects of the other project.
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setDragEnabled(false);
    verticalLayout->addWidget(treeView);
    checkBox = new QCheckBox(tr("Se existirem marcadores/camadas com mesmo nome, unifique com os\n"
                                "correspondentes do projeto atual, em vez de criar um com nome novo."),
                             this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    verticalLayout->addWidget(checkBox);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    setTabOrder(prjLEd, openPrjTBtn);
    setTabOrder(openPrjTBtn, treeView);
    setTabOrder(treeView, buttonBox);
    connect(openPrjTBtn, &QToolButton::clicked, this, &ImportFromProjectDlg::selectProject);
    // Ok goes to finishSlot rather than to accept, so the dialog can stay open when there is
    // nothing to import yet or the import did not go through.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ImportFromProjectDlg::finishSlot);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Created stopped: openSource starts it once a source is open and closeSource stops it.
    m_watch = new QTimer(this);
    m_watch->setInterval(1000);
    connect(m_watch, &QTimer::timeout, this, [this] {
        // The progress dialog handles events while an import runs, so this timeout can arrive in
        // the middle of it. A reload then would destroy the source that the import is still
        // reading.
        if (!m_busy)
            reloadIfChanged();
    });
}

// Runs while the child widgets still exist, so the view can drop the model before the source goes.
ImportFromProjectDlg::~ImportFromProjectDlg()
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::~ImportFromProjectDlg");
    closeSource();
}

void ImportFromProjectDlg::restorePalette()
{
    sglLithologyPalette = m_savedPalette;
}

// The order matters: the timer stops and the view lets go of the model before m_source is
// destroyed. It may be called with no source open, as openSource does the first time.
void ImportFromProjectDlg::closeSource()
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::closeSource");
    m_watch->stop();
    treeView->setModel(nullptr);
    m_source.reset();
    restorePalette();
}

// Returns false in two different situations: the dialog stays open when the file is the current
// project, but is rejected when the file cannot be opened.
bool ImportFromProjectDlg::openProject(const QString &path)
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::openProject");
    ImportPrompts *prompts = ImportPrompts::current();
    // Names are compared up to the first dot, without the folder and with case: "campo.v2.zrn"
    // gives "campo", which matches a destination named "campo" wherever the file lies.
    if (m_destination && QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0) == m_destination->name()) {
        if (prompts)
            prompts->warning(this, tr("Aviso!"),
                             tr("O projeto selecionado é o mesmo que o atual. Por favor, selecione outro projeto."));
        return false;
    }
    prjLEd->setText(QDir::toNativeSeparators(path));
    // openSource has already told the user why, and it closed the former source before trying, so
    // there is no earlier tree to return to.
    if (!openSource(path, false)) {
        reject();
        return false;
    }
    return true;
}

// Closes whatever was open before trying the new path, so a failure leaves m_source empty and the
// tree disabled. The path and wellFolders are kept for reloadIfChanged to open the same source
// again.
bool ImportFromProjectDlg::openSource(const QString &path, bool wellFolders)
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::openSource");
    closeSource();
    // On a reload, path is a reference to m_sourceFile itself. Clearing that member earlier, for
    // instance in closeSource, would empty the path before it is used.
    m_sourceFile = path;
    m_wellFolders = wellFolders;
    QString message;
    m_source.reset(importOpenProjectSource(m_destination, path, wellFolders, &message));
    // Opening installs the other project's palette: the open project's comes back at once.
    restorePalette();
    treeView->setEnabled(bool(m_source));
    if (!m_source) {
        // Why it could not be read, when the open said it, on a line of its own.
        QString text = tr("Não foi possível abrir o projeto desejado.\nVerifique a consistência do projeto "
                          "selecionado");
        if (!message.isEmpty())
            text += QStringLiteral("\n\n") + message;
        if (ImportPrompts *prompts = ImportPrompts::current())
            prompts->warning(this, tr("Erro..."), text);
        return false;
    }
    treeView->setModel(m_source->treeModel());
    m_watch->start();
    return true;
}

// Returns true whenever the file had changed, even if reading it again failed and the dialog was
// rejected; the caller must then stop. False means there is no source or it is unchanged.
bool ImportFromProjectDlg::reloadIfChanged()
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::reloadIfChanged");
    if (!m_source || !m_source->changedOnDisk(nullptr))
        return false;
    // Keeps the timer from starting a second reload while this one opens the file or shows a
    // warning. The former value is put back at the end, so a caller that had set the flag keeps
    // it.
    const bool wasBusy = m_busy;
    m_busy = true;
    // The ticks are saved as texts, and before openSource, because model indexes do not outlive
    // the model they belong to.
    QList<QStringList> checked;
    ifpdCheckedPaths(m_source->treeModel(), QModelIndex(), QStringList(), &checked);
    if (!openSource(m_sourceFile, m_wellFolders)) {
        m_busy = wasBusy;
        reject();
        return true;
    }
    for (const QStringList &path : std::as_const(checked))
        ifpdCheckPath(m_source->treeModel(), path);
    if (ImportPrompts *prompts = ImportPrompts::current())
        prompts->warning(this, tr("Aviso!"),
                         tr("O projeto %1 foi salvo por outra janela ou programa depois de aberto aqui: ele foi lido "
                            "de novo e nada foi importado.\nConfira os dados escolhidos antes de importar.")
                             .arg(QDir::toNativeSeparators(m_sourceFile)));
    m_busy = wasBusy;
    return true;
}

void ImportFromProjectDlg::selectProject()
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::selectProject");
    ImportPrompts *prompts = ImportPrompts::current();
    PdmfmAppFolders *folders = m_destination ? m_destination->appFolders() : nullptr;
    QString folder = folders ? folders->path(QStringLiteral("defaultProjectPath")) : QString();
    // Without a destination, its folders or a configured "defaultProjectPath", the file dialog
    // starts in the home folder.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString file =
        prompts ? prompts->openFile(this, tr("Abrir projeto"), folder, tr("Arquivos ZRN (*.zrn)")) : QString();
    // Cancelling the choice leaves an already opened source and its ticks untouched.
    if (file.isEmpty()) {
        if (!m_source)
            treeView->setEnabled(false);
        return;
    }
    openProject(file);
}

// Returns true when the typed path was dealt with here, whether opened or refused, so that
// finishSlot goes no further. False means there is nothing new to take: the field is hidden or
// empty, or it names the file already open.
bool ImportFromProjectDlg::takeTypedProject()
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::takeTypedProject");
    if (prjLEd->isHidden())
        return false;
    const QString typed = QDir::fromNativeSeparators(prjLEd->text().trimmed());
    if (typed.isEmpty())
        return false;
    // Both sides of the comparison are made absolute and cleaned, so "/dados/x/../a.zrn" counts as
    // "/dados/a.zrn" and does not reopen the source, which would lose the ticks.
    const QString path = QDir::cleanPath(QFileInfo(typed).absoluteFilePath());
    if (m_source && path == QDir::cleanPath(QFileInfo(m_sourceFile).absoluteFilePath()))
        return false;
    // Enter and the Ok it presses tell a refused path once.
    if (path == m_refusedPath)
        return true;
    m_refusedPath.clear();
    if (!QFileInfo(path).isFile()) {
        // A slip of the keys: the dialog stays for another path.
        m_refusedPath = path;
        const QString native = QDir::toNativeSeparators(path);
        const QString cause = QFileInfo::exists(path) ? tr("%1 não é um arquivo.").arg(native)
                                                      : tr("O arquivo %1 não existe.").arg(native);
        if (ImportPrompts *prompts = ImportPrompts::current())
            prompts->warning(this, tr("Erro..."),
                             tr("Não foi possível abrir o projeto desejado.\nVerifique a consistência do projeto "
                                "selecionado")
                                 + QStringLiteral("\n\n") + cause);
        return true;
    }
    openProject(path);
    return true;
}

// Opens a path given by the caller, so the widgets for choosing a file are hidden, which also
// makes takeTypedProject return false later. On failure it warns and returns false without closing
// the dialog; that is left to the caller.
bool ImportFromProjectDlg::fromMasterBase(const QString &path)
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::fromMasterBase");
    prjLbl->hide();
    prjLEd->hide();
    openPrjTBtn->hide();
    ImportPrompts *prompts = ImportPrompts::current();
    QString text;
    if (path.trimmed().isEmpty())
        text = tr("A base de dados mestre não está configurada (\"masterBasePath\").");
    else if (!QFileInfo(path).isFile())
        text = tr("O arquivo da base de dados mestre não foi encontrado:\n%1").arg(QDir::toNativeSeparators(path));
    if (!text.isEmpty()) {
        if (prompts)
            prompts->warning(this, tr("Aviso!"), text);
        return false;
    }
    // Goes straight to openSource, so neither the same-name test nor the reject of openProject
    // applies here.
    return openSource(path, true);
}

void ImportFromProjectDlg::finishSlot()
{
    CALL_STACK_SCOPE("ImportFromProjectDlg::finishSlot");
    // A path just typed is opened first: its tree is there to choose from.
    if (takeTypedProject())
        return;
    // With no project to import into, Ok just closes the dialog as accepted.
    if (!m_destination) {
        accept();
        return;
    }
    // Nothing chosen yet (Enter in the file field, Ok before a choice): the dialog stays.
    if (!m_source || !m_source->project()) {
        // The field is hidden after fromMasterBase, and then there is nothing to focus.
        if (prjLEd->isVisible())
            prjLEd->setFocus();
        return;
    }
    // What is read for the import must be of the state the tree shows.
    if (reloadIfChanged())
        return;
    ImportFromProject import(m_destination, m_source->project());
    import.setSourceFile(m_sourceFile);
    // The lambda holds a plain pointer, so m_source must not be replaced until run returns;
    // m_busy, set below, keeps the timer from doing so.
    ImportProjectSource *source = m_source.get();
    import.setSourceCheck([source] { return source->changedOnDisk(nullptr); });
    const ImportFromProject::Selection selection =
        ImportFromProject::selection(m_source->treeModel(), m_source->project()->pdmProject());
    // An empty selection keeps the dialog open and moves the focus to the tree, where the choice
    // is made.
    if (selection.size() == 0) {
        treeView->setFocus();
        return;
    }
    m_busy = true;
    QProgressDialog progress(tr("Por favor, aguarde."), tr("Cancelar"), 0, selection.size(), this);
    progress.setWindowTitle(tr("Importando dados..."));
    progress.setWindowModality(Qt::WindowModal);
    // Shows the progress window at once instead of waiting for Qt's estimate of a long operation.
    progress.setMinimumDuration(0);
    progress.resize(300, 100);
    progress.setValue(0);
    QString errors;
    // The callback reports progress and also carries the cancel: returning false tells the import
    // that the user pressed the button.
    const ImportFromProject::Result result =
        import.run(selection, checkBox->checkState() != Qt::Unchecked, [&progress](int value) {
            progress.setValue(value);
            return !progress.wasCanceled();
        },
                   &errors);
    progress.reset();
    m_busy = false;
    if (result == ImportFromProject::SourceChanged) {
        // Nothing of it stayed: the source is read again and the user chooses again.
        reloadIfChanged();
        return;
    }
    if (result == ImportFromProject::Refused) {
        // Nothing of it stayed: told, and the dialog stays as it was.
        if (ImportPrompts *prompts = ImportPrompts::current())
            prompts->warning(this, tr("Erro"), errors);
        return;
    }
    // Reached when the import was neither refused nor stopped by a changed source. Closing puts
    // the open project's palette back before any message appears, and nothing below may use the
    // source.
    closeSource();
    if (!errors.isEmpty()) {
        if (ImportPrompts *prompts = ImportPrompts::current())
            prompts->warning(this, tr("Aviso!"), errors);
    }
    // Messages gathered during the run are shown in both cases; a cancelled import then ends as
    // rejected, so the caller can tell it from a finished one.
    if (result == ImportFromProject::Cancelled)
        reject();
    else
        accept();
}

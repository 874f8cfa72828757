/*
 * Collects the settings of a new project and closes as accepted only when they pass its checks. A
 * project file, typed or picked, goes through projectFileChosen(), which also derives the data
 * folder until the user picks one by hand. Ok settles the typed file first, then runs
 * validationMessage(), and asks checkDataDir() last. Most accessors read the widgets directly, so
 * the caller queries the dialog after it closes but before it is destroyed. The protection answers
 * are instead copied into members each time their dialog closes.
 */
#include "newProjectDlg.h"

#include "callStack.h"
#include "geoDataCoordEditorWidget.h"
#include "qtDocumentManager.h"
#include "qtOptionalMessageBox.h"
#include "securityDefinerDlg.h"
#include "userConfig.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

NewProjectDlg::NewProjectDlg(PdmfmAppFolders *appFolders, const QString &defaultDir,
                             const QString &defaultFileName, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_appFolders(appFolders), m_defaultDir(defaultDir), m_defaultFileName(defaultFileName)
{
    CALL_STACK_SCOPE("NewProjectDlg::NewProjectDlg");
    setupUi(this);
    // One protection dialog serves every opening; defineProtection() runs this same instance each
    // time.
    m_protectionDlg = new SecurityDefinerDlg(this);
    // A typed project file is taken as the file button's answer. The data folder changes by its
    // button only (which warns first); read-only, a click in it still takes the keys typed next,
    // where a disabled field left them to the field that had the focus.
    projectDirLed->setReadOnly(true);
    connect(projectFileLed, &QLineEdit::editingFinished, this, &NewProjectDlg::projectFileTyped);
    // The group makes the two buttons exclusive. Neither is checked here, and validationMessage()
    // refuses the form while both are off.
    QButtonGroup *hemisphere = new QButtonGroup(this);
    hemisphere->setExclusive(true);
    hemisphere->addButton(northRdb);
    hemisphere->addButton(southRdb);
    const QString hemisphereHelp =
        tr("Poços importados para o projeto podem possuir informações sobre sua localização (coordenadas e projeção) em seu arquivo. Quando essa informação existir, mas não for definido o hemisfério onde o poço se encontra, este será automaticamente posicionado no hemisfério padrão do projeto durante sua importação.");
    hemisphereLbl->setWhatsThis(hemisphereHelp);
    northRdb->setWhatsThis(hemisphereHelp);
    southRdb->setWhatsThis(hemisphereHelp);
    authorLed->setText(defaultUserName());
    m_coordEditor = new GeoDataCoordEditorWidget(authorLed, m_appFolders, QList<QString>() << QString(),
                                                 projectionGrb);
    // The cast is unchecked: the group box must keep a box layout in the form, since a grid or
    // form layout here would be undefined behaviour. Position 0 puts the editor ahead of whatever
    // the form already placed in the group.
    static_cast<QBoxLayout *>(projectionGrb->layout())->insertWidget(0, m_coordEditor);
    connect(fileBtn, &QAbstractButton::clicked, this, &NewProjectDlg::fileDialogRequested);
    connect(dirBtn, &QAbstractButton::clicked, this, &NewProjectDlg::dirDialogRequested);
    connect(okBtn, &QAbstractButton::clicked, this, &NewProjectDlg::okRequested);
    connect(protectionToolBtn, &QAbstractButton::clicked, this, &NewProjectDlg::defineProtection);
    connect(cancelBtn, &QAbstractButton::clicked, this, &QDialog::reject);
}

NewProjectDlg::~NewProjectDlg()
{
    CALL_STACK_SCOPE("NewProjectDlg::~NewProjectDlg");
}

// Undoes the native separators used for display, so callers get forward slashes: on Windows
// "C:\dados\campo.zrn" is returned as "C:/dados/campo.zrn".
QString NewProjectDlg::projectFile() const
{
    CALL_STACK_SCOPE("NewProjectDlg::projectFile");
    return QDir::fromNativeSeparators(projectFileLed->text().trimmed());
}

QString NewProjectDlg::dataDir() const
{
    CALL_STACK_SCOPE("NewProjectDlg::dataDir");
    return QDir::fromNativeSeparators(projectDirLed->text().trimmed());
}

// Trimmed in the same way as in validationMessage(), so a name made of blanks counts as missing
// there and is empty here.
QString NewProjectDlg::projectName() const
{
    CALL_STACK_SCOPE("NewProjectDlg::projectName");
    return nameLed->text().trimmed();
}

QString NewProjectDlg::author() const
{
    CALL_STACK_SCOPE("NewProjectDlg::author");
    return authorLed->text().trimmed();
}

QString NewProjectDlg::description() const
{
    CALL_STACK_SCOPE("NewProjectDlg::description");
    return descriptionTed->toPlainText().trimmed();
}

QString NewProjectDlg::projection() const
{
    CALL_STACK_SCOPE("NewProjectDlg::projection");
    return m_coordEditor->projectionWkt();
}

// False means south only once the form has been validated; before that it may also mean that no
// hemisphere was chosen.
bool NewProjectDlg::isNorthHemisphere() const
{
    CALL_STACK_SCOPE("NewProjectDlg::isNorthHemisphere");
    return northRdb->isChecked();
}

// Empty until the protection dialog has been accepted, and empty again if it is later cancelled.
QByteArray NewProjectDlg::accessibility() const
{
    CALL_STACK_SCOPE("NewProjectDlg::accessibility");
    return m_accessibility;
}

bool NewProjectDlg::readOnlyWithoutPassword() const
{
    CALL_STACK_SCOPE("NewProjectDlg::readOnlyWithoutPassword");
    return m_readOnlyWithoutPassword;
}

GeoDataCoordEditorWidget *NewProjectDlg::coordEditor() const
{
    CALL_STACK_SCOPE("NewProjectDlg::coordEditor");
    return m_coordEditor;
}

SecurityDefinerDlg *NewProjectDlg::protectionDialog() const
{
    CALL_STACK_SCOPE("NewProjectDlg::protectionDialog");
    return m_protectionDlg;
}

// Picks the path the file dialog opens on: the file already entered, else the project name, else
// the default file name. With default folder "/p" and name "Campo" it gives "/p/Campo.zrn".
QString NewProjectDlg::fileDialogStart() const
{
    CALL_STACK_SCOPE("NewProjectDlg::fileDialogStart");
    const QString current = projectFileLed->text().trimmed();
    if (!current.isEmpty())
        return current;
    const QString name = nameLed->text().trimmed();
    if (!name.isEmpty())
        return m_defaultDir + QLatin1Char('/') + name + QStringLiteral(".zrn");
    return m_defaultDir + QLatin1Char('/') + m_defaultFileName;
}

void NewProjectDlg::fileDialogRequested()
{
    CALL_STACK_SCOPE("NewProjectDlg::fileDialogRequested");
    const QString chosen = qtSaveFileName(this, tr("Salvar projeto"), fileDialogStart(), tr("Projeto Zorna (*.zrn)"),
                                          nullptr, QStringLiteral("zrn"));
    if (!chosen.isEmpty())
        projectFileChosen(chosen);
}

// Common end of the typed and the picked route. The data folder follows the file, in the same
// parent folder and without the suffix: "/p/campo.zrn" gives "/p/campo". baseName() stops at the
// first dot, so "/p/campo.v2.zrn" gives "/p/campo" as well.
void NewProjectDlg::projectFileChosen(const QString &fileName)
{
    CALL_STACK_SCOPE("NewProjectDlg::projectFileChosen");
    projectFileLed->setText(QDir::toNativeSeparators(fileName));
    // A folder picked by hand wins over the derived one, so a later change of project file leaves
    // it alone.
    if (m_dataDirByHand)
        return;
    const QFileInfo info(fileName);
    projectDirLed->setText(QDir::toNativeSeparators(info.path() + QLatin1Char('/') + info.baseName()));
}

// Turns typed text into a full path. With default folder "/p", typing "campo" gives "/p/campo.zrn"
// and then data folder "/p/campo"; "campo.v2" already has a suffix and gets no ".zrn". Given an
// absolute default folder, a second pass changes nothing, so okRequested() can call this again.
void NewProjectDlg::projectFileTyped()
{
    CALL_STACK_SCOPE("NewProjectDlg::projectFileTyped");
    QString typed = QDir::fromNativeSeparators(projectFileLed->text().trimmed());
    // An emptied field leaves the data folder as it was; validationMessage() reports the missing
    // file.
    if (typed.isEmpty())
        return;
    // As the file dialog answers: in the folder it starts from, with ".zrn" when no suffix was typed.
    if (QDir::isRelativePath(typed))
        typed = m_defaultDir + QLatin1Char('/') + typed;
    if (QFileInfo(typed).suffix().isEmpty())
        typed += QStringLiteral(".zrn");
    projectFileChosen(QDir::cleanPath(typed));
}

void NewProjectDlg::dirDialogRequested()
{
    CALL_STACK_SCOPE("NewProjectDlg::dirDialogRequested");
    const auto answer = QtOptionalMessageBox::showMessageBox(
        this, QStringLiteral("NEW_PROJECT_DIR"), QMessageBox::Warning, tr("Aviso"),
        tr("Por padrão, o diretório de dados deve ser colocado\nno mesmo nível do arquivo de projeto.\n\nDeseja realmente alterar o diretório de dados?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No);
    // Any answer other than Yes keeps the present folder and opens no folder dialog.
    if (answer != QMessageBox::Yes)
        return;
    QString start = projectDirLed->text().trimmed();
    if (start.isEmpty())
        start = m_defaultDir;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Diretório de dados"), start,
                                                             QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        dataDirChosen(folder);
}

// Sets the flag that stops projectFileChosen() from deriving the folder. Nothing here clears it,
// so the choice holds for the rest of the dialog's life.
void NewProjectDlg::dataDirChosen(const QString &folder)
{
    CALL_STACK_SCOPE("NewProjectDlg::dataDirChosen");
    projectDirLed->setText(QDir::toNativeSeparators(folder));
    m_dataDirByHand = true;
}

void NewProjectDlg::defineProtection()
{
    CALL_STACK_SCOPE("NewProjectDlg::defineProtection");
    if (m_protectionDlg->exec() == QDialog::Accepted) {
        m_readOnlyWithoutPassword = m_protectionDlg->readOnlyWithoutPassword();
        m_accessibility = m_protectionDlg->accessibility();
    } else {
        // Cancelling also drops a protection accepted earlier, so the members reflect just the
        // last closing of the dialog.
        m_readOnlyWithoutPassword = false;
        m_accessibility.clear();
    }
}

// Returns an empty string when the form is valid. Missing fields are gathered into one message so
// the user sees them together; the projection is checked only once none is missing.
QString NewProjectDlg::validationMessage() const
{
    CALL_STACK_SCOPE("NewProjectDlg::validationMessage");
    QString missing;
    if (nameLed->text().trimmed().isEmpty())
        missing += tr("  Nome\n");
    if (authorLed->text().trimmed().isEmpty())
        missing += tr("  Autor\n");
    if (projectFileLed->text().trimmed().isEmpty())
        missing += tr("  Arquivo de projeto\n");
    if (projectDirLed->text().trimmed().isEmpty())
        missing += tr("  Diretório de dados\n");
    if (!northRdb->isChecked() && !southRdb->isChecked())
        missing += tr("  Hemisfério padrão\n");
    if (!missing.isEmpty())
        return tr("Campos obrigatórios não preenchidos:\n") + missing;
    QString error;
    if (!m_coordEditor->checkCoordinates(error))
        return tr("Informações sobre a projeção estão incompletas.\n") + error;
    return QString();
}

void NewProjectDlg::okRequested()
{
    CALL_STACK_SCOPE("NewProjectDlg::okRequested");
    // editingFinished does not fire for text set by code, so the file field is settled again here.
    // It must come before the validation, because it may fill in the data folder that the
    // validation requires.
    projectFileTyped();
    const QString message = validationMessage();
    if (!message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Erro validando dados."), message, QMessageBox::NoButton, this);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // Comes last because it may put a question to the user, which makes sense only for a form that
    // is otherwise complete.
    if (checkDataDir(projectDirLed->text().trimmed(), this))
        accept();
}

// Decides whether a folder can hold the project's data. An existing empty folder passes, a filled
// one needs the user's Yes, and a missing one passes if its parent exists: "/p/campo" is accepted
// when only "/p" is there. The folder is not created here.
bool checkDataDir(const QString &folder, QWidget *parent)
{
    CALL_STACK_SCOPE("checkDataDir");
    const QDir dir(folder);
    // QDir treats an empty path as the current folder, so the emptiness test keeps an empty name
    // from being taken for an existing folder.
    if (!folder.isEmpty() && dir.exists()) {
        if (dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            return true;
        const auto answer = QtOptionalMessageBox::showMessageBox(
            parent, QStringLiteral("NEW_PROJECT_DIRTEST"), QMessageBox::Question,
            QCoreApplication::translate("NewProjectDlg", "Aviso"),
            QCoreApplication::translate("NewProjectDlg",
                                        "O diretório %1 não está vazio.\nSeu uso como diretório de dados pode ocasionar\na perda de arquivos já existentes.\nDeseja usar este diretório mesmo assim?")
                .arg(QDir::toNativeSeparators(folder)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No);
        return answer == QMessageBox::Yes;
    }
    // cleanPath() drops a trailing slash. Without it "/p/campo/" would have "/p/campo" as its
    // parent instead of "/p", and the test below would look at the wrong folder.
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (!folder.isEmpty() && QFileInfo(cleaned).dir().exists())
        return true;
    // A free function has no tr() of its own, so the texts name the dialog's translation context
    // explicitly.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("NewProjectDlg", "Erro"),
                    QCoreApplication::translate("NewProjectDlg", "Diretório %1 não encontrado.")
                        .arg(QDir::toNativeSeparators(cleaned)),
                    QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("NewProjectDlg", "Ok"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

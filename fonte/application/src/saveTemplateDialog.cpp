/*
 * Asks where and under what name a template is saved, with an optional description, thumbnail and
 * set of template groups. The widgets hold the input until accept() copies it into the members;
 * reject() empties the texts and image choices instead. saveDisplayAsTemplate() runs the dialog
 * and hands those members to its caller. The group chooser and the warning box are reached through
 * replaceable function pointers shared by all instances.
 */
#include "saveTemplateDialog.h"

#include "callStack.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "qtCheckListDlg.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

namespace {
// Writes to the selected set only when the user confirms, so a cancelled choice leaves it as it
// was. The result holds just the ticked entries of the offered groups.
bool saveTemplateChooseGroups(QWidget *parent, const QString &title, const QStringList &groups,
                              QSet<QString> *selected)
{
    QList<QtCheckListItem> items;
    for (const QString &group : groups)
        items.append(QtCheckListDlg::makeItem(group, true, selected->contains(group) ? Qt::Checked : Qt::Unchecked));
    QtCheckListDlg dialog(title, items, false, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList checked = QtCheckListDlg::checkedTexts(dialog.items(), QtCheckListChecked);
    *selected = QSet<QString>(checked.cbegin(), checked.cend());
    return true;
}

void saveTemplateShowWarning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

// These pointers live at namespace scope, so replacing one changes the behaviour of dialogs that
// are already open as well as later ones.
SaveTemplateDialog::GroupsChooser saveTemplateGroupsChooser = &saveTemplateChooseGroups;
SaveTemplateDialog::WarningSink saveTemplateWarningSink = &saveTemplateShowWarning;
}

SaveTemplateDialog::SaveTemplateDialog(const QString &fileKind, PdmfmFileManager *fileManager,
                                       PdmfmAppFolders *appFolders, int allowedLocations, bool showThumbnailChoice,
                                       QWidget *parent)
    : QDialog(parent), m_fileKind(fileKind), m_fileManager(fileManager), m_appFolders(appFolders)
{
    CALL_STACK_SCOPE("SaveTemplateDialog::SaveTemplateDialog");
    setupUi(this);
    // The locations are bits: 1 for project, 2 for user, 4 for system. A value of 5 shows project
    // and system, gives the help text two lines, and checks project below because the lowest
    // allowed bit wins.
    projectRb->setVisible(allowedLocations & 1);
    userRb->setVisible(allowedLocations & 2);
    systemRb->setVisible(allowedLocations & 4);
    QStringList help;
    if (allowedLocations & 1)
        help << tr("<i>Projeto</i>:\tarquivo localizado na pasta do projeto");
    if (allowedLocations & 2)
        help << tr("<i>Usuário</i>:\tarquivo localizado no diretório de dados do usuário");
    if (allowedLocations & 4)
        help << tr("<i>Sistema</i>:\tarquivo localizado junto da instalação do sistema");
    label->setText(help.join(QStringLiteral("<br>")));
    if (allowedLocations & 1)
        projectRb->setChecked(true);
    else if (allowedLocations & 2)
        userRb->setChecked(true);
    else
        systemRb->setChecked(true);
    m_allGroups = {tr("Geoquímica"), tr("Petrofísica"), tr("Estratigrafia")};

    connect(setImageCb, &QCheckBox::stateChanged, this, &SaveTemplateDialog::setImage);
    connect(setImageCb, &QCheckBox::stateChanged, this, &SaveTemplateDialog::enableOkBtn);
    connect(imagefileRb, &QRadioButton::toggled, this, &SaveTemplateDialog::imageFromFile);
    connect(imagefileRb, &QRadioButton::toggled, this, &SaveTemplateDialog::enableOkBtn);
    connect(imagePickBtn, &QPushButton::clicked, this, &SaveTemplateDialog::openFileInputDialog);
    connect(nameEdit, &QLineEdit::textChanged, this, &SaveTemplateDialog::enableOkBtn);
    connect(imagePathEdit, &QLineEdit::textChanged, this, &SaveTemplateDialog::enableOkBtn);
    connect(okBtn, &QPushButton::clicked, this, &SaveTemplateDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &SaveTemplateDialog::reject);
    connect(templatesGroupBtn, &QPushButton::clicked, this, &SaveTemplateDialog::templatesFilterRequested);

    // The size is fixed last, after buttons and image group have been hidden or shown; fixing it
    // earlier would freeze a layout that still counted the hidden parts.
    imageGroup->setVisible(showThumbnailChoice);
    enableOkBtn();
    adjustSize();
    setFixedSize(size());
}

SaveTemplateDialog::~SaveTemplateDialog()
{
    CALL_STACK_SCOPE("SaveTemplateDialog::~SaveTemplateDialog");
}

// A null chooser restores the built-in check list.
void SaveTemplateDialog::setGroupsChooser(GroupsChooser chooser)
{
    CALL_STACK_SCOPE("SaveTemplateDialog::setGroupsChooser");
    saveTemplateGroupsChooser = chooser ? chooser : &saveTemplateChooseGroups;
}

// A null sink restores the message box.
void SaveTemplateDialog::setWarningSink(WarningSink sink)
{
    CALL_STACK_SCOPE("SaveTemplateDialog::setWarningSink");
    saveTemplateWarningSink = sink ? sink : &saveTemplateShowWarning;
}

void SaveTemplateDialog::enableOkBtn()
{
    CALL_STACK_SCOPE("SaveTemplateDialog::enableOkBtn");
    // A name made of blanks alone counts as empty, since accept() stores the simplified text too.
    const bool named = !nameEdit->text().simplified().isEmpty();
    // An image request is complete with a screenshot, or with a path that names an existing file.
    // The path is simplified exactly as in accept(), so what is tested here is what gets stored.
    const bool imageOk = !setImageCb->isChecked() || screenshotRb->isChecked()
                         || (imagefileRb->isChecked() && QFileInfo(imagePathEdit->text().simplified()).isFile());
    okBtn->setEnabled(named && imageOk);
}

void SaveTemplateDialog::setImage(int state)
{
    CALL_STACK_SCOPE("SaveTemplateDialog::setImage");
    const bool on = state == Qt::Checked;
    screenshotRb->setEnabled(on);
    imagefileRb->setEnabled(on);
    // The path controls need both conditions: turning the image option on must not open them while
    // the screenshot is chosen.
    imagePathEdit->setEnabled(on && imagefileRb->isChecked());
    imagePickBtn->setEnabled(on && imagefileRb->isChecked());
}

void SaveTemplateDialog::imageFromFile(bool checked)
{
    CALL_STACK_SCOPE("SaveTemplateDialog::imageFromFile");
    imagePathEdit->setEnabled(checked);
    imagePickBtn->setEnabled(checked);
}

void SaveTemplateDialog::openFileInputDialog()
{
    CALL_STACK_SCOPE("SaveTemplateDialog::openFileInputDialog");
    const QString start = m_appFolders ? m_appFolders->userDir() : QString();
    const QString file = QFileDialog::getOpenFileName(this, tr("Abrir arquivo de imagem"), start,
                                                      tr("Images (*.bmp *.gif *.jpg *.jpeg *.png)"));
    // Cancelling the file dialog yields an empty string, which must not wipe a path entered
    // before.
    if (!file.isEmpty())
        imagePathEdit->setText(file);
}

void SaveTemplateDialog::templatesFilterRequested()
{
    CALL_STACK_SCOPE("SaveTemplateDialog::templatesFilterRequested");
    QStringList groups(m_allGroups.cbegin(), m_allGroups.cend());
    std::sort(groups.begin(), groups.end());
    // The chooser works on a copy, so the stored selection changes only when it reports
    // confirmation.
    QSet<QString> selected = m_selectedGroups;
    if (saveTemplateGroupsChooser(this, tr("Grupos de templates"), groups, &selected))
        m_selectedGroups = selected;
}

void SaveTemplateDialog::accept()
{
    CALL_STACK_SCOPE("SaveTemplateDialog::accept");
    // Yields the same numbers as the constructor's bits, here as a single value: user checked
    // gives 2, and 4 is what remains when neither project nor user is checked.
    const int location = projectRb->isChecked() ? 1 : userRb->isChecked() ? 2 : 4;
    m_templateName = nameEdit->text().simplified();
    const QString projectFolder = m_fileManager ? m_fileManager->projectDir : QString();
    const QString folder =
        m_appFolders ? m_appFolders->locationDir(m_fileKind, location, projectFolder, true) : QString();
    if (folder.isEmpty()) {
        // Closing would read as a save that did nothing; the user may choose another location.
        saveTemplateWarningSink(this, tr("Erro..."),
                                tr("Não foi possível criar a pasta dos templates nesta localização."));
        return;
    }
    // The result members for folder, path, description and image are set only past the folder
    // check, so a failed attempt leaves them untouched.
    m_folder = folder;
    // The name is appended as typed, apart from blanks, with no extension: folder "t" and name "a
    // b" give "t/a b".
    m_filePath = m_folder + QLatin1Char('/') + m_templateName;
    m_description = descriptionEdit->toPlainText();
    // isHidden() tells whether the group was hidden on purpose; isVisible() would also be false
    // whenever the dialog itself is not on screen.
    const bool image = !imageGroup->isHidden() && setImageCb->isChecked();
    m_imagePath = image && imagefileRb->isChecked() ? imagePathEdit->text().simplified() : QString();
    m_useScreenshot = image && screenshotRb->isChecked();
    QDialog::accept();
}

void SaveTemplateDialog::reject()
{
    CALL_STACK_SCOPE("SaveTemplateDialog::reject");
    m_imagePath.clear();
    m_description.clear();
    m_templateName.clear();
    m_folder.clear();
    m_filePath.clear();
    m_useScreenshot = false;
    QDialog::reject();
}

// Returns the full path of the template, empty after a cancel. Each output pointer may be null
// when the caller has no use for that value.
QString SaveTemplateDialog::saveDisplayAsTemplate(PdmfmFileManager *fileManager, PdmfmAppFolders *appFolders,
                                                  const QString &fileKind, QSet<QString> *groups, QWidget *parent,
                                                  int allowedLocations, bool showThumbnailChoice, QString *folder,
                                                  QString *name, QString *description, QString *imagePath,
                                                  bool *useScreenshot)
{
    CALL_STACK_SCOPE("SaveTemplateDialog::saveDisplayAsTemplate");
    SaveTemplateDialog dialog(fileKind, fileManager, appFolders, allowedLocations, showThumbnailChoice, parent);
    // A cancelled dialog has emptied its texts: the caller sees an empty folder.
    dialog.exec();
    if (folder)
        *folder = dialog.folder();
    if (name)
        *name = dialog.templateName();
    if (description)
        *description = dialog.description();
    if (imagePath)
        *imagePath = dialog.imagePath();
    if (useScreenshot)
        *useScreenshot = dialog.useScreenshot();
    if (groups)
        *groups = dialog.templateGroups();
    return dialog.filePath();
}

/*
 * Gives data actions one place to ask, warn and open editing dialogs, so that they needn't build
 * windows themselves. Callers go through instance(), which returns the object given to
 * setInstance() or a built-in one that shows Qt boxes. The methods typically check their
 * arguments, run a modal dialog from the stack and reduce the result to a bool, where false covers
 * both a cancelled dialog and one that couldn't be opened. Dialogs that belong to the shell are
 * reached through a second registered object, and without it those methods do nothing or return
 * false.
 */
#include "dataActionDialogs.h"
#include "dataActionShellDialogs.h"

#include "callStack.h"
#include "createCurveGroupDlg.h"
#include "createSectionDlg.h"
#include "createWellDlg.h"
#include "createCurvesDlg.h"
#include "createTemplateDlg.h"
#include "displayTemplateAnswer.h"
#include "mergeCurvesDlg.h"
#include "invalidateSamplesDlg.h"
#include "moveCurvesDlg.h"
#include "resampleCurveGroupDlg.h"
#include "splitCurvesDlg.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmStyleDlg.h"
#include "pdmxuGradientEditionDlg.h"
#include "qtOptionalMessageBox.h"
#include "project.h"
#include "selectSemanticDlg.h"
#include "sgStyleEditionDlg.h"
#include "semanticRows.h"

#include <QComboBox>
#include <QDialog>
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <QInputDialog>
#include <QVBoxLayout>
#include <QListWidget>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProgressDialog>

namespace {
// Not owned here: whoever installs the object keeps it alive and passes null to setInstance()
// before deleting it.
DataActionDialogs *installedDataActionDialogs = nullptr;
// Also not owned, and null until setShellDialogs() is called. The methods that call through it
// test it first.
DataActionShellDialogs *registeredShellDialogs = nullptr;

// Shows the progress of a long action in a window that lasts as long as this object. It can't stop
// the action: step() reports the cancel, and the caller has to end its loop.
class DialogActionProgress : public DataActionProgress
{
public:
    DialogActionProgress(const QString &title, const QString &label)
        : m_dialog(label, DataActionDialogs::tr("Cancelar"), 0, 100, QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(title);
        m_dialog.setWindowModality(Qt::WindowModal);
        // An action expected to finish within 300 ms shows no window, which avoids a brief flash.
        m_dialog.setMinimumDuration(300);
        // The first value starts the time measurement by which Qt decides whether to show the
        // window.
        m_dialog.setValue(0);
    }
    bool step(int percent) override
    {
        // Values outside the range are clamped: 130 counts as 100 and -5 as 0. On reaching 100 the
        // dialog resets and hides itself, as is Qt's default.
        m_dialog.setValue(qBound(0, percent, 100));
        // Lets a click on the cancel button arrive before the flag is read. Other waiting events
        // run here too, so the caller's data must be in a consistent state at each step.
        QApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};
}

DataActionProgress::~DataActionProgress() = default;

// The caller owns the result, and letting go of it closes the window.
std::unique_ptr<DataActionProgress> DataActionDialogs::progress(const QString &title, const QString &label)
{
    return std::make_unique<DialogActionProgress>(title, label);
}

DataActionDialogs::~DataActionDialogs()
{
    CALL_STACK_SCOPE("DataActionDialogs::~DataActionDialogs");
}

void DataActionDialogs::warning(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DataActionDialogs::warning");
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

// The key identifies the message for the "don't show again" memory; forgetAnswer() with the same
// key brings it back.
void DataActionDialogs::optionalWarning(const QString &key, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DataActionDialogs::optionalWarning");
    QtOptionalMessageBox::warning(nullptr, key, title, text, QMessageBox::Ok);
}

void DataActionDialogs::critical(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DataActionDialogs::critical");
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

// The text works both ways: it fills the field at first and receives the answer on OK, while a
// cancel leaves it as it was. An empty answer confirmed with OK still returns true, so the caller
// has to check for it.
bool DataActionDialogs::getText(const QString &title, const QString &label, const QStringList &items,
                                QString *text)
{
    CALL_STACK_SCOPE("DataActionDialogs::getText");
    QString question = label;
    // The items are only shown as a hint below the label and can't be picked: "Nome" with A and B
    // reads "Nome", then "A, B" on the next line.
    if (!items.isEmpty())
        question += QLatin1Char('\n') + items.join(QLatin1String(", "));
    bool ok = false;
    const QString answer = QInputDialog::getText(nullptr, title, question, QLineEdit::Normal, *text, &ok);
    if (ok)
        *text = answer;
    return ok;
}

bool DataActionDialogs::chooseItem(const QString &title, const QString &label, const QStringList &items, int current,
                                   int *chosen)
{
    CALL_STACK_SCOPE("DataActionDialogs::chooseItem");
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // An index outside the list, such as -1, means no preselection by the caller; Qt's own initial
    // choice then stands.
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    // Wide enough for the whole title beside the frame's buttons ("Poço associado" was cut); the
    // dialog's layout sets its minimum size, so the list box carries the width.
    if (auto *box = dialog.findChild<QComboBox *>())
        box->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(title) + 160);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *chosen = int(items.indexOf(dialog.textValue()));
    // The position is found again from the text, so equal labels all give the position of the
    // first one. A text not in the list gives -1 and counts as no choice.
    return *chosen >= 0;
}

// Takes the initial ticks from the list and, on OK, replaces it with one entry per item in the
// same order. On cancel the list isn't touched.
bool DataActionDialogs::checkItems(const QString &title, const QStringList &items, QList<bool> *checked)
{
    CALL_STACK_SCOPE("DataActionDialogs::checkItems");
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    for (int i = 0; i < items.size(); ++i) {
        auto *entry = new QListWidgetItem(items.at(i), list);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        // value(i) gives false past the end, so the list may be shorter than the items: three
        // items with a list of one true start with only the first ticked.
        entry->setCheckState(checked->value(i) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The button box only sends signals; without these two connections its buttons wouldn't close
    // the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    checked->clear();
    for (int i = 0; i < list->count(); ++i)
        checked->append(list->item(i)->checkState() == Qt::Checked);
    return true;
}

// Opens a dialog by its class name. Only the style dialog with exactly two objects is handled
// here; any other request shows the "not available" notice and returns false.
bool DataActionDialogs::openDialog(const QString &name, const QVariantList &objects)
{
    CALL_STACK_SCOPE("DataActionDialogs::openDialog");
    // The style dialog gets the object's identity and the data manager that holds it.
    if (name == QLatin1String("PdmStyleDlg") && objects.size() == 2) {
        // The order is fixed: identity first, data manager second. A second object of another type
        // gives null here and ends the call.
        auto *dm = qobject_cast<PdmDataManager *>(objects.at(1).value<QObject *>());
        const PdmId id = objects.at(0).value<PdmId>();
        if (!dm)
            return false;
        // The identity doesn't tell the type, so it is tried as a curve and then as an index. If
        // it is neither, the call returns false without a message. The shared pointer keeps the
        // object alive while the dialog is open.
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id)) {
            PdmStyleDlg dialog(curve);
            return dialog.exec() == QDialog::Accepted;
        }
        if (const PdmSharedIndex index = dm->typedObject<PdmIndex>(id)) {
            PdmStyleDlg dialog(index);
            return dialog.exec() == QDialog::Accepted;
        }
        return false;
    }
    // The name is the dialog's class: the box is titled with the program's name instead.
    QMessageBox::information(nullptr, tr("Zorna"), notAvailableText(), QMessageBox::Ok);
    return false;
}

// A null dialog counts as cancelled. The dialog isn't deleted here and stays the caller's.
int DataActionDialogs::execDialog(QDialog *dialog)
{
    CALL_STACK_SCOPE("DataActionDialogs::execDialog");
    return dialog ? dialog->exec() : QDialog::Rejected;
}

// An empty answer from the shell means nothing was chosen; the caller's list then keeps its
// earlier content.
bool DataActionDialogs::selectData(const QString &displayType, QVariantList *selected, Project *project,
                                   DisplayOrgManager *owner)
{
    CALL_STACK_SCOPE("DataActionDialogs::selectData");
    if (!project || !registeredShellDialogs)
        return false;
    const QVariantList chosen = registeredShellDialogs->selectDisplayData(project, displayType, owner);
    if (chosen.isEmpty())
        return false;
    *selected = chosen;
    return true;
}

// Returns true only for Yes. No is the default button, so pressing Enter at once doesn't confirm
// anything.
bool DataActionDialogs::question(const QString &key, const QString &title, const QString &text, bool rememberBox,
                                 const QString &rememberText)
{
    CALL_STACK_SCOPE("DataActionDialogs::question");
    QtOptionalMessageBox box(key, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    // Without the check box the user can't ask to have the answer remembered, which suits
    // questions that must be put every time. A text for the box matters only when it is shown.
    if (!rememberBox)
        box.hideCheckBox();
    else if (!rememberText.isEmpty())
        box.setCheckBoxText(rememberText);
    return box.exec() == QMessageBox::Yes;
}

// The key must be the one given to question() or optionalWarning().
void DataActionDialogs::forgetAnswer(const QString &key)
{
    CALL_STACK_SCOPE("DataActionDialogs::forgetAnswer");
    QtOptionalMessageBox::resetMessage(key);
}

bool DataActionDialogs::extendIndex(const QString &groupName)
{
    CALL_STACK_SCOPE("DataActionDialogs::extendIndex");
    // These flags give a title bar without a close button, so the user has to answer with the
    // dialog's own buttons.
    MoveCurvesDlg dialog(groupName, QApplication::activeWindow(), Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // Both must hold: the dialog was accepted and the user chose to extend the index. The choice
    // is read only after exec() has returned.
    return dialog.exec() == QDialog::Accepted && dialog.expandIndex();
}

// Returns the position of the clicked button in the list: of three buttons, a click on the second
// gives 1.
int DataActionDialogs::choice(const QString &title, const QString &text, const QStringList &buttons,
                              int defaultButton)
{
    CALL_STACK_SCOPE("DataActionDialogs::choice");
    QMessageBox box(QMessageBox::Question, title, text);
    QList<QAbstractButton *> made;
    // All buttons share one role, so the click can't be told from the role or from exec()'s
    // result. The pointers are kept to find the button again.
    for (const QString &label : buttons)
        made.append(box.addButton(label, QMessageBox::AcceptRole));
    if (defaultButton >= 0 && defaultButton < made.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(made.at(defaultButton)));
    box.exec();
    const int chosen = int(made.indexOf(box.clickedButton()));
    // If none of these buttons was clicked, the default is returned as given, so a caller that
    // passes -1 can recognise that no choice was made.
    return chosen >= 0 ? chosen : defaultButton;
}

// The rows must not be null, as their four lists are handed straight to the dialog. Unit
// association stays enabled unless the caller turns it off.
bool DataActionDialogs::selectSemantic(PdmSemanticManager *catalogue, SemanticRows *rows, int mode,
                                       bool unitAssociation)
{
    CALL_STACK_SCOPE("DataActionDialogs::selectSemantic");
    SelectSemanticDlg dialog(catalogue, rows->names, rows->samples, rows->units, rows->semantics, mode,
                             QApplication::activeWindow());
    if (!unitAssociation)
        dialog.disableUnitAssociation();
    return dialog.exec() == QDialog::Accepted;
}

// A true result means that the dialog ran through to its accept(), which comes after the well's
// command was pushed.
bool DataActionDialogs::createWell(Project *project)
{
    CALL_STACK_SCOPE("DataActionDialogs::createWell");
    if (!project)
        return false;
    CreateWellDlg dialog(project, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool DataActionDialogs::createSection(Project *project)
{
    CALL_STACK_SCOPE("DataActionDialogs::createSection");
    if (!project)
        return false;
    CreateSectionDlg dialog(project, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

// At least one well is needed, since the groups are created for the wells passed in.
bool DataActionDialogs::createCurveGroups(Project *project, const QList<PdmSharedWell> &wells)
{
    CALL_STACK_SCOPE("DataActionDialogs::createCurveGroups");
    if (!project || wells.isEmpty())
        return false;
    CreateCurveGroupDlg dialog(project, QApplication::activeWindow(), wells);
    return dialog.exec() == QDialog::Accepted;
}

bool DataActionDialogs::createCurves(Project *project, const QList<PdmSharedCurveGroup> &groups)
{
    CALL_STACK_SCOPE("DataActionDialogs::createCurves");
    if (!project || groups.isEmpty())
        return false;
    // A curve takes its rows from its group's index: a group without one cannot receive any.
    const QStringList refused = CreateCurvesDlg::groupsWithoutIndex(groups);
    // One group without an index refuses the whole request: with A indexed and B not, the message
    // names B and no dialog opens for A either.
    if (!refused.isEmpty()) {
        // Goes through instance() and not through this object, so that an installed replacement
        // receives the warning.
        DataActionDialogs::instance()->warning(
            tr("Erro"), tr("Os seguintes grupos de curvas não possuem índice e não podem receber curvas: %1.")
                            .arg(refused.join(QLatin1String(", "))));
        return false;
    }
    CreateCurvesDlg dialog(project, QApplication::activeWindow(), groups);
    return dialog.exec() == QDialog::Accepted;
}

bool DataActionDialogs::mergeCurves(Project *project, const PdmSharedCurve &first, const PdmSharedCurve &second)
{
    CALL_STACK_SCOPE("DataActionDialogs::mergeCurves");
    if (!project || !first || !second)
        return false;
    MergeCurvesDlg dialog(project, first, second, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool DataActionDialogs::resampleCurveGroups(Project *project, const QList<PdmSharedCurveGroup> &groups)
{
    CALL_STACK_SCOPE("DataActionDialogs::resampleCurveGroups");
    if (!project || groups.isEmpty())
        return false;
    ResampleCurveGroupDlg dialog(project->dataManager(), groups, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool DataActionDialogs::splitCurves(Project *project, const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("DataActionDialogs::splitCurves");
    if (!project || curves.isEmpty())
        return false;
    SplitCurvesDlg dialog(project->dataManager(), curves, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

// Needs no project, only curves; an empty list returns false without opening anything.
bool DataActionDialogs::invalidateSamples(const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("DataActionDialogs::invalidateSamples");
    if (curves.isEmpty())
        return false;
    InvalidateSamplesDlg dialog(curves);
    return dialog.exec() == QDialog::Accepted;
}

bool DataActionDialogs::createTemplate(Project *project, const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("DataActionDialogs::createTemplate");
    if (!project || !group)
        return false;
    createTemplateDlg dialog(group, project, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

// The three flags and the patterns are handed on to the dialog. The new style is written only on
// accept, so a caller may pass the variable that holds the current style.
bool DataActionDialogs::editStyle(const QString &oldStyle, bool pen, bool brush, bool font,
                                  const std::map<std::string, SgPattern *> *patterns, QString *newStyle)
{
    CALL_STACK_SCOPE("DataActionDialogs::editStyle");
    SgStyleEditionDlg dialog(oldStyle, false, pen, brush, font, patterns, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *newStyle = dialog.styleText();
    return true;
}

// Works like editStyle(), but the result is the gradient as Lua text.
bool DataActionDialogs::editGradient(const QString &oldStyle, QString *newStyle)
{
    CALL_STACK_SCOPE("DataActionDialogs::editGradient");
    PdmxuGradientEditionDlg dialog(oldStyle, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *newStyle = dialog.luaText();
    return true;
}

// An empty name from the shell stands for no choice and leaves the caller's variable unchanged.
bool DataActionDialogs::selectLithologyMapping(const QStringList &mappingNames, QString *mappingName)
{
    CALL_STACK_SCOPE("DataActionDialogs::selectLithologyMapping");
    if (!registeredShellDialogs)
        return false;
    const QString chosen = registeredShellDialogs->selectLithologyMapping(mappingNames);
    if (chosen.isEmpty())
        return false;
    *mappingName = chosen;
    return true;
}

// Returns nothing, and without a registered shell the answer isn't touched. The caller therefore
// has to set it to a "not saved" state beforehand.
void DataActionDialogs::saveDisplayAsTemplate(QWidget *viewer, PdmfmFileManager *files, const QString &fileKind,
                                              int allowedLocations, DisplayTemplateAnswer *answer)
{
    CALL_STACK_SCOPE("DataActionDialogs::saveDisplayAsTemplate");
    if (registeredShellDialogs)
        registeredShellDialogs->saveDisplayAsTemplate(viewer, files, fileKind, allowedLocations, answer);
}

// The built-in object is made on the first call and lasts until the program ends. The installed
// pointer is looked up on each call, so callers should ask again instead of keeping the result
// across a setInstance().
DataActionDialogs *DataActionDialogs::instance()
{
    CALL_STACK_SCOPE("DataActionDialogs::instance");
    static DataActionDialogs messageBoxes;
    return installedDataActionDialogs ? installedDataActionDialogs : &messageBoxes;
}

// Takes no ownership. Null brings back the built-in dialogs.
void DataActionDialogs::setInstance(DataActionDialogs *dialogs)
{
    CALL_STACK_SCOPE("DataActionDialogs::setInstance");
    installedDataActionDialogs = dialogs;
}

// Takes no ownership either; null unregisters the shell, after which the dialogs that depend on it
// report no choice.
void DataActionDialogs::setShellDialogs(DataActionShellDialogs *dialogs)
{
    CALL_STACK_SCOPE("DataActionDialogs::setShellDialogs");
    registeredShellDialogs = dialogs;
}

// May return null, so callers have to test the result before using it.
DataActionShellDialogs *DataActionDialogs::shellDialogs()
{
    CALL_STACK_SCOPE("DataActionDialogs::shellDialogs");
    return registeredShellDialogs;
}

QString DataActionDialogs::notAvailableText()
{
    CALL_STACK_SCOPE("DataActionDialogs::notAvailableText");
    return tr("Função ainda não disponível.");
}

/*
 * Runs the wizard that turns one or more text files into converted contents. The reader member
 * holds the text, the separators and the column metadata; the pages write their controls into it,
 * and three preview models read from it. Control goes from the file page (0) to the fixed-width
 * page (1) or the separator page (2), then to the column page (3), with currentPage tracking the
 * place. finishSlot converts the first file with the settings made on its preview, applies them to
 * the further files, and leaves the results in convertedContents and convertedPaths, two lists
 * that share their indexes.
 */
#include "spsImportTextFileDlg.h"

#include "callStack.h"
#include "importPrompts.h"
#include "spsFileTextView.h"
#include "spsFinishFileImportDlg.h"
#include "spsImportFileAdConfigsDlg.h"
#include "spsPreviewTableModel.h"
#include "spsProgressSink.h"
#include "qtFieldEnter.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Keeps the button that goes on ("Concluir" when shown, else "Próximo >") the default one as the
// pages show and hide them: "Cancelar", next in the focus chain after a disabled "Próximo >",
// would otherwise take Enter.
class SpsGoOnDefault : public QObject
{
public:
    SpsGoOnDefault(QDialog *dialog, QPushButton *next, QPushButton *finish, QPushButton *cancel)
        : QObject(dialog), m_dialog(dialog), m_next(next), m_finish(finish), m_cancel(cancel)
    {
        // Push buttons in a QDialog are auto-default, so a focused "Cancelar" would become the
        // default button whatever apply() has set.
        m_cancel->setAutoDefault(false);
        m_next->installEventFilter(this);
        m_finish->installEventFilter(this);
        apply();
    }

    // ShowToParent and HideToParent arrive when a button is shown or hidden explicitly, even while
    // the dialog itself is not on screen, which a plain Show event would miss. The event goes on
    // to the base class, so the buttons still handle it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::EnabledChange || type == QEvent::ShowToParent || type == QEvent::HideToParent)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    // Entering the column page disables "Próximo >" first and shows "Concluir" after. Qt may have
    // moved the focus to "Cancelar" in between; the second event finds it there and moves it to
    // "Concluir". Focus in another enabled widget, such as a text field, is left alone, so typing
    // is not interrupted.
    void apply()
    {
        QPushButton *goOn = m_finish->isVisibleTo(m_dialog) ? m_finish : m_next;
        goOn->setDefault(true);
        QWidget *focus = m_dialog->focusWidget();
        if ((focus == m_cancel || focus == m_next || (focus && !focus->isEnabled())) && goOn->isEnabled()
            && goOn != focus)
            goOn->setFocus(Qt::OtherFocusReason);
    }

    QDialog *m_dialog;
    QPushButton *m_next;
    QPushButton *m_finish;
    QPushButton *m_cancel;
};

// The modes of the column page's table, set through setPreviewMode; they decide what can be
// selected and which buttons show.
enum SpsPreviewMode { SpsColumnEditing = 0, SpsLineRemoval = 1, SpsColumnRemoval = 2 };

// Keeps the progress dialog answering while a further file is read or converted, and stops the
// work when the user cancels.
class SpsFinishProgress : public SpsProgressSink
{
public:
    explicit SpsFinishProgress(QProgressDialog *dialog) : m_dialog(dialog) { m_clock.start(); }
    // Called from inside the reader's work, perhaps very often, so events are handled at most once
    // in 50 ms. The cancel flag is still returned on each call: false asks the reader to stop.
    bool progress(qint64, qint64) override
    {
        if (m_clock.elapsed() >= 50) {
            answer();
            m_clock.restart();
        }
        return !m_dialog->wasCanceled();
    }
    // Marks a whole file as done. It handles events without waiting for the clock, so that a
    // cancel pressed during the last stretch of work is seen before the next file starts.
    bool step(int value)
    {
        m_dialog->setValue(value);
        answer();
        return !m_dialog->wasCanceled();
    }

private:
    // Until the window-modal dialog shows, the user's input would reach the wizard itself.
    void answer()
    {
        QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
    }

    QProgressDialog *m_dialog;
    QElapsedTimer m_clock;
};

} // namespace

SpsImportTextFileDlg::SpsImportTextFileDlg(const QString &importDir, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), currentPage(0), importDir(importDir), currentColumn(0)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::SpsImportTextFileDlg");
    setupUi(this);
    setFileControlsEnabled(false);
    finishBtn->hide();
    previousBtn->setEnabled(false);
    new SpsGoOnDefault(this, nextBtn, finishBtn, cancelBtn);
    QtFieldEnter::install(this);
    // This runs before the signal is connected further down, so changeUnitConfig is not called and
    // the unit controls have to be enabled by hand below.
    firstLineAttrNamesChk->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(unitFirstLineRdb), static_cast<QWidget *>(unitSecondLineRdb),
                       static_cast<QWidget *>(unitFLSeparatorsCmb), static_cast<QWidget *>(unitSLSeparatorsCmb)})
        w->setEnabled(true);
    multipleFilesGrb->hide();
    for (QWidget *w : {finishRowSelectionBtn, removeLinesBtn, cancelRemoveLinesBtn, finishColumnSelectionBtn,
                       removeColumnsBtn, cancelRemoveColumnsBtn})
        w->hide();
    importTextFilePageStack->setCurrentIndex(0);
    {
        const QSignalBlocker first(unitFLSeparatorsCmb);
        unitFLSeparatorsCmb->addItems({QStringLiteral("( )"), QStringLiteral("{ }"), QStringLiteral("[ ]")});
    }
    {
        const QSignalBlocker second(unitSLSeparatorsCmb);
        // The leading empty entry is a choice of its own: units fill the second line without
        // delimiters around them. The list for the first line has no such entry, since a unit next
        // to a name needs delimiters to be told apart.
        unitSLSeparatorsCmb->addItems({QString(), QStringLiteral("( )"), QStringLiteral("{ }"), QStringLiteral("[ ]")});
    }
    {
        const QSignalBlocker qualifier(textQualifierCmb);
        // The character travels as item data, and the null one means no qualifier.
        // loadCharSeparatorsConfig finds the entry by this data, and generateCharSeparatorPreview
        // hands it to the reader.
        textQualifierCmb->addItem(tr("Nenhum"), QChar());
        textQualifierCmb->addItem(tr("' (aspas simples)"), QChar(u'\''));
        textQualifierCmb->addItem(tr("\" (aspas duplas)"), QChar(u'"'));
    }
    spaceSeparatorsLed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]+(,[0-9]+)*$")), spaceSeparatorsLed));
    otherLed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".")), otherLed));

    // The models keep the address of the reader member. Loading a file or restoring a saved state
    // therefore assigns to that object and never puts another in its place; after such a change a
    // model has to be reset to show it.
    spacePreviewModel = new SpsPreviewTableModel(false, &reader, this);
    charPreviewModel = new SpsPreviewTableModel(false, &reader, this);
    finalPreviewModel = new SpsPreviewTableModel(true, &reader, this);
    spaceSeparatorPreviewTable->setModel(spacePreviewModel);
    charSeparatorPreviewTable->setModel(charPreviewModel);
    finalPreviewTable->setModel(finalPreviewModel);

    m_maskMenu = new QMenu(tr("Máscaras"), this);
    // The text before the first dash is the mask itself, which menuMaskClicked cuts out of the
    // action's text. It is kept apart from the description so that translation cannot alter it.
    const struct
    {
        const char *prefix;
        const char *description;
    } masks[] = {
        {"d    - ", QT_TR_NOOP("dia sem zero à esquerda (1 a 31)")},
        {"dd   - ", QT_TR_NOOP("dia com zero à esquerda (01 a 31)")},
        {"M    - ", QT_TR_NOOP("mês sem zero à esquerda (1 a 12)")},
        {"MM   - ", QT_TR_NOOP("mês com zero à esquerda (01 a 12)")},
        {"yy   - ", QT_TR_NOOP("ano com dois dígitos")},
        {"yyyy - ", QT_TR_NOOP("ano com quatro dígitos")},
        {"H    - ", QT_TR_NOOP("hora sem zero à esquerda (0 a 23)")},
        {"HH   - ", QT_TR_NOOP("hora com zero à esquerda (00 a 23)")},
        {"m    - ", QT_TR_NOOP("minuto sem zero à esquerda (0 a 59)")},
        {"mm   - ", QT_TR_NOOP("minuto com zero à esquerda (00 a 59)")},
        {"s    - ", QT_TR_NOOP("segundo sem zero à esquerda (0 a 59)")},
        {"ss   - ", QT_TR_NOOP("segundo com zero à esquerda (00 a 59)")},
    };
    for (const auto &mask : masks)
        m_maskMenu->addAction(QString::fromLatin1(mask.prefix) + tr(mask.description));
    dateTimeMaskTbt->setMenu(m_maskMenu);
    dateTimeMaskTbt->setPopupMode(QToolButton::InstantPopup);

    // The label texts serve as patterns for arg(), which would use up the placeholder. They are
    // saved before the first update, so that each new number goes into the untouched pattern.
    lineLabelTemplate = lineNumberLbl->text();
    columnLabelTemplate = columnNumberLbl->text();

    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(openTextFileBtn, &QToolButton::clicked, this, &SpsImportTextFileDlg::openTextFileRequested);
    connect(textFileContentTed, &SpsFileTextView::currentLineChanged, this, &SpsImportTextFileDlg::updateLineCount);
    connect(selectedContentTed, &QPlainTextEdit::cursorPositionChanged, this,
            &SpsImportTextFileDlg::updateColumnCount);
    connect(nextBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::nextPageRequested);
    connect(previousBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::previousPageRequested);
    connect(firstLineSpn, &QSpinBox::valueChanged, this, &SpsImportTextFileDlg::firstLineChanged);
    connect(lastLineSpn, &QSpinBox::valueChanged, this, &SpsImportTextFileDlg::lastLineChanged);
    connect(firstLineAttrNamesChk, &QCheckBox::toggled, this, &SpsImportTextFileDlg::changeUnitConfig);
    connect(firstLineNotEmptyRdb, &QRadioButton::toggled, this, &SpsImportTextFileDlg::updateFileTextColor);
    connect(lastLineNotEmptyRdb, &QRadioButton::toggled, this, &SpsImportTextFileDlg::updateFileTextColor);
    for (QCheckBox *box : {commaChk, semicolonChk, tabChk, spaceChk, dashChk, otherChk, groupCharSeparatorsChk})
        connect(box, &QCheckBox::stateChanged, this, &SpsImportTextFileDlg::generateCharSeparatorPreview);
    connect(otherLed, &QLineEdit::textChanged, this, &SpsImportTextFileDlg::generateCharSeparatorPreview);
    connect(textQualifierCmb, &QComboBox::currentIndexChanged, this,
            &SpsImportTextFileDlg::generateCharSeparatorPreview);
    connect(spaceSeparatorsLed, &QLineEdit::textChanged, this, &SpsImportTextFileDlg::generateSpaceSeparatorPreview);
    connect(addCurrentSpaceSeparatorBtn, &QToolButton::clicked, this, &SpsImportTextFileDlg::addCurrentSpaceSeparator);
    connect(ignoreColumnChk, &QCheckBox::stateChanged, this, &SpsImportTextFileDlg::ignoreColumn);
    connect(columnIsIndexChk, &QCheckBox::stateChanged, this, &SpsImportTextFileDlg::columnIndexDefined);
    connect(columnNameLed, &QLineEdit::editingFinished, this, &SpsImportTextFileDlg::columnNameChanged);
    connect(unitCmb->lineEdit(), &QLineEdit::editingFinished, this, &SpsImportTextFileDlg::columnUnitChanged);
    connect(textTypeRdb, &QRadioButton::clicked, this, &SpsImportTextFileDlg::textTypeClicked);
    connect(numberTypeRdb, &QRadioButton::clicked, this, &SpsImportTextFileDlg::numberTypeClicked);
    connect(dateTimeTypeRdb, &QRadioButton::clicked, this, &SpsImportTextFileDlg::dateTimeTypeClicked);
    connect(dateTimeMaskLed, &QLineEdit::editingFinished, this, &SpsImportTextFileDlg::dateTimeMaskChanged);
    connect(advancedConfigsBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::openAdvancedConfigsDlg);
    // setModel gives the view a new selection model, so this connection has to come after the
    // setModel calls above, and would have to be made again if the model were ever replaced.
    connect(finalPreviewTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SpsImportTextFileDlg::reloadFieldMetadata);
    connect(initRowSelectionBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::initRowSelection);
    connect(finishRowSelectionBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::finishRowSelection);
    connect(removeLinesBtn, &QPushButton::clicked, this, qOverload<>(&SpsImportTextFileDlg::removeLines));
    connect(cancelRemoveLinesBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::cancelRemoveLines);
    connect(initColumnSelectionBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::initColumnSelection);
    connect(finishColumnSelectionBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::finishColumnSelection);
    connect(removeColumnsBtn, &QPushButton::clicked, this, qOverload<>(&SpsImportTextFileDlg::removeColumns));
    connect(cancelRemoveColumnsBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::cancelRemoveColumns);
    connect(finishBtn, &QPushButton::clicked, this, &SpsImportTextFileDlg::finishSlot);
    connect(m_maskMenu, &QMenu::triggered, this, &SpsImportTextFileDlg::menuMaskClicked);
}

SpsImportTextFileDlg::~SpsImportTextFileDlg()
{
    // The models and their views outlive the reader (children go after the members): hiding the
    // dialog would have the views read a destroyed reader.
    for (SpsPreviewTableModel *model : {spacePreviewModel, charPreviewModel, finalPreviewModel})
        model->setReader(nullptr);
}

void SpsImportTextFileDlg::warn(const QString &text)
{
    ImportPrompts::current()->warning(this, tr("Erro..."), text);
}

// The constructor turns these controls off and the first file that loads turns them on. A later
// file that fails to load does not turn them off again, because the earlier one is still in the
// reader.
void SpsImportTextFileDlg::setFileControlsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(charRdb), static_cast<QWidget *>(spaceRdb),
                       static_cast<QWidget *>(firstLineNotEmptyRdb), static_cast<QWidget *>(firstLineNumberRdb),
                       static_cast<QWidget *>(firstLineSpn), static_cast<QWidget *>(lastLineNotEmptyRdb),
                       static_cast<QWidget *>(lastLineNumberRdb), static_cast<QWidget *>(lastLineSpn),
                       static_cast<QWidget *>(firstLineAttrNamesChk), static_cast<QWidget *>(unitUndefinedRdb),
                       static_cast<QWidget *>(nextBtn)})
        w->setEnabled(on);
    lineNumberLbl->setVisible(on);
}

void SpsImportTextFileDlg::openTextFileRequested()
{
    openTextFiles(textFileNameLed);
}

bool SpsImportTextFileDlg::openTextFiles(QLineEdit *nameEdit)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::openTextFiles");
    const QStringList files = ImportPrompts::current()->openFiles(
        this, tr("Abrir arquivo"), importDir, tr("Arquivos de texto (*.csv *.txt);;Outros (*.*)"));
    return loadTextFiles(files, nameEdit);
}

bool SpsImportTextFileDlg::loadTextFiles(const QStringList &files, QLineEdit *nameEdit)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::loadTextFiles");
    // An empty list is what a dismissed file dialog amounts to: nothing changes and no warning
    // appears.
    if (files.isEmpty())
        return false;
    const QString path = files.first();
    // Loaded into a copy: a file that cannot be read leaves the wizard as it was.
    SpsTextFileReader loaded = reader;
    QString reason;
    if (!loaded.loadFileText(path, &reason)) {
        // The reader's reason (a file too large, for one) follows the path.
        warn(tr("Falha ao ler arquivo:\n%1").arg(path) + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return false;
    }
    reader = loaded;
    firstFilePath = path;
    setFileControlsEnabled(true);
    // The first file alone feeds the previews. The others wait unread until finishSlot, so a fault
    // in one of them shows up only there.
    otherFiles = files.mid(1);
    if (nameEdit) {
        if (files.size() == 1) {
            nameEdit->setText(path);
        } else {
            QString names;
            for (const QString &file : files)
                names += QFileInfo(file).fileName() + QStringLiteral("; ");
            // Drops the "; " after the last name: "a.csv; b.csv; " becomes "a.csv; b.csv".
            names.chop(2);
            nameEdit->setText(names);
        }
    }
    // The page shows the reader's own text, shared and never copied, and counts its lines as the
    // reader does (the line feed that ends the last line opens no line of its own).
    textFileContentTed->setText(reader.textBytes());
    {
        // Without the blockers, setRange or setValue could emit valueChanged, and firstLineChanged
        // and lastLineChanged would switch the radio buttons to a fixed line the user never asked
        // for. The range is set before the value because a spin box clamps its value to the range
        // in force.
        const QSignalBlocker first(firstLineSpn);
        const QSignalBlocker last(lastLineSpn);
        const int lines = textFileContentTed->lineCount();
        firstLineSpn->setRange(1, lines);
        lastLineSpn->setRange(1, lines);
        firstLineSpn->setValue(1);
        lastLineSpn->setValue(lines);
    }
    fileContentLabel->setText(tr("Conteúdo do arquivo \"%1\" :").arg(QFileInfo(path).fileName()));
    multipleFilesGrb->setVisible(files.size() > 1);
    updateFileTextColor();
    return true;
}

void SpsImportTextFileDlg::updateLineCount()
{
    lineNumberLbl->setText(lineLabelTemplate.arg(textFileContentTed->currentLine() + 1));
}

void SpsImportTextFileDlg::updateColumnCount()
{
    // The cursor position counts from zero within its line and the shown column from one, so a
    // cursor before the fifth character gives 5. addCurrentSpaceSeparator relies on this base.
    currentColumn = selectedContentTed->textCursor().positionInBlock() + 1;
    columnNumberLbl->setText(columnLabelTemplate.arg(currentColumn));
}

// Changing the number implies that a fixed line is wanted, so the radio button follows. If it was
// not yet checked, the switch turns off its counterpart, whose toggled signal already calls
// updateFileTextColor; calling it here too would do the work twice. If it was checked, no signal
// comes and the call is needed. lastLineChanged works the same way.
void SpsImportTextFileDlg::firstLineChanged()
{
    const bool wasChecked = firstLineNumberRdb->isChecked();
    firstLineNumberRdb->setChecked(true);
    if (wasChecked)
        updateFileTextColor();
}

void SpsImportTextFileDlg::lastLineChanged()
{
    const bool wasChecked = lastLineNumberRdb->isChecked();
    lastLineNumberRdb->setChecked(true);
    if (wasChecked)
        updateFileTextColor();
}

void SpsImportTextFileDlg::updateFileTextColor()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::updateFileTextColor");
    // Only the lines in view are painted: a step of a spin box costs one repaint.
    const int skip = firstLineNotEmptyRdb->isChecked() ? 0 : firstLineSpn->value() - 1;
    const int last = lastLineNotEmptyRdb->isChecked() ? textFileContentTed->lineCount() : lastLineSpn->value();
    textFileContentTed->setTakenRange(skip, last);
}

// Units are looked for beside or below the names, so without a line of names "undefined" is forced
// and the other choices are locked. applyFilePage then passes unit location 0.
void SpsImportTextFileDlg::changeUnitConfig(bool namesInFirstLine)
{
    if (!namesInFirstLine)
        unitUndefinedRdb->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(unitFirstLineRdb), static_cast<QWidget *>(unitSecondLineRdb),
                       static_cast<QWidget *>(unitFLSeparatorsCmb), static_cast<QWidget *>(unitSLSeparatorsCmb)})
        w->setEnabled(namesInFirstLine);
}

// Copies the file page into the reader and moves currentPage to the page that follows. It must be
// called with currentPage at 0, as the new page is reached by adding 1 or 2. On false neither the
// reader nor the page has changed.
bool SpsImportTextFileDlg::applyFilePage()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::applyFilePage");
    // The order can be judged only when both ends are fixed numbers. Equal numbers pass and import
    // a single line.
    if (firstLineNumberRdb->isChecked() && lastLineNumberRdb->isChecked()
        && firstLineSpn->value() > lastLineSpn->value()) {
        warn(tr("A primeira linha a ser importada deve ser anterior à última linha."));
        return false;
    }
    reader.setCharSeparated(charRdb->isChecked());
    reader.setFirstLine(firstLineNotEmptyRdb->isChecked() ? -1 : firstLineSpn->value() - 1);
    reader.setLastLine(lastLineNotEmptyRdb->isChecked() ? -1 : lastLineSpn->value() - 1);
    reader.setNamesInFirstLine(firstLineAttrNamesChk->isChecked());
    // 0 means no units, 1 units in the line of the names, 2 units in the line after it. An entry
    // such as "( )" has three characters: the first and the last are the delimiters and the space
    // between them is only for show.
    int location = 0;
    if (unitFirstLineRdb->isChecked() && unitFLSeparatorsCmb->currentText().size() == 3) {
        const QString text = unitFLSeparatorsCmb->currentText();
        reader.setUnitDelimiters(text.at(0), text.at(2));
        location = 1;
    } else if (unitSecondLineRdb->isChecked()) {
        const QString text = unitSLSeparatorsCmb->currentText();
        if (text.size() == 3) {
            reader.setUnitDelimiters(text.at(0), text.at(2));
            location = 2;
        } else if (text.isEmpty()) {
            reader.setUnitDelimiters(QChar(), QChar());
            location = 2;
        }
    }
    reader.setUnitLocation(location);
    if (charRdb->isChecked()) {
        currentPage += 2;
        // The order matters: the suggestion is stored in the reader, then shown in the controls,
        // and the preview step reads the controls back into the reader. Without the middle step
        // the old state of the check boxes would overwrite the suggestion.
        reader.suggestCharSeparators();
        loadCharSeparatorsConfig();
        generateCharSeparatorPreview();
        return true;
    }
    currentPage += 1;
    selectedContentTed->setPlainText(reader.getSelectedText(-1));
    generateSpaceSeparatorPreview();
    return true;
}

void SpsImportTextFileDlg::loadCharSeparatorsConfig()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::loadCharSeparatorsConfig");
    // Each of these controls is connected to generateCharSeparatorPreview, which clears the
    // reader's separators and rebuilds them from the controls. Unblocked, the first setChecked
    // would do so with the boxes half filled, and read the file again for each change.
    const QSignalBlocker b1(commaChk), b2(semicolonChk), b3(tabChk), b4(spaceChk), b5(dashChk), b6(otherChk),
        b7(otherLed), b8(groupCharSeparatorsChk), b9(textQualifierCmb);
    const QList<QChar> separators = reader.charSeparators();
    commaChk->setChecked(separators.contains(QChar(u',')));
    semicolonChk->setChecked(separators.contains(QChar(u';')));
    tabChk->setChecked(separators.contains(QChar(u'\t')));
    spaceChk->setChecked(separators.contains(QChar(u' ')));
    dashChk->setChecked(separators.contains(QChar(u'-')));
    otherChk->setChecked(false);
    otherLed->clear();
    // The first separator without a check box of its own goes into the free field, which takes one
    // character. With a comma and a "|" in the reader, the comma box is ticked and the field shows
    // "|".
    for (const QChar c : separators) {
        if (!QStringView(u",;\t -").contains(c)) {
            otherChk->setChecked(true);
            otherLed->setText(QString(c));
            break;
        }
    }
    groupCharSeparatorsChk->setChecked(reader.mergeSeparators());
    for (int i = 0; i < textQualifierCmb->count(); ++i) {
        if (textQualifierCmb->itemData(i).toChar() == reader.textQualifier()) {
            textQualifierCmb->setCurrentIndex(i);
            break;
        }
    }
}

// Rebuilds the reader's separators from nothing on each change, so that an unticked box needs no
// removal of its own, then splits the text again. "Other" counts only when its field has a
// character; ticked with an empty field it adds nothing.
void SpsImportTextFileDlg::generateCharSeparatorPreview()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::generateCharSeparatorPreview");
    reader.clearCharSeparators();
    const struct
    {
        QCheckBox *box;
        char16_t c;
    } boxes[] = {{commaChk, u','}, {semicolonChk, u';'}, {tabChk, u'\t'}, {spaceChk, u' '}, {dashChk, u'-'}};
    for (const auto &entry : boxes) {
        if (entry.box->isChecked())
            reader.addCharSeparator(QChar(entry.c));
    }
    if (otherChk->isChecked() && !otherLed->text().isEmpty())
        reader.addCharSeparator(otherLed->text().at(0));
    reader.setMergeSeparators(groupCharSeparatorsChk->isChecked());
    reader.setTextQualifier(textQualifierCmb->currentData().toChar());
    // A quote left open (or too many columns) leaves the preview empty: the reader says why.
    QString message;
    if (!reader.readFile(nullptr, &message) && !message.isEmpty())
        warn(message);
    // Reset even after a failed read, so that the table does not go on showing the columns of the
    // previous settings.
    charPreviewModel->reset();
}

// Turns the typed list into column breaks: "5,12" gives breaks at 4 and 11, since the reader
// counts from zero. Empty parts are skipped, so a comma just typed at the end does no harm. A 0,
// or a number too large for an int, which toInt turns into 0, is ignored.
void SpsImportTextFileDlg::generateSpaceSeparatorPreview()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::generateSpaceSeparatorPreview");
    reader.clearColumnBreaks();
    for (const QString &part : spaceSeparatorsLed->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int n = part.toInt();
        if (n > 0)
            reader.addColumnBreak(n - 1);
    }
    reader.readFile();
    spacePreviewModel->reset();
}

// Appends the cursor's column to the list: "12" with the cursor in column 5 becomes "12,5". The
// reader is not touched directly; setText emits textChanged, and generateSpaceSeparatorPreview
// adds the break. That is also why the test for a duplicate can ask the reader, in its zero-based
// count. Before the cursor has reported a position currentColumn is 0 and nothing is added.
void SpsImportTextFileDlg::addCurrentSpaceSeparator()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::addCurrentSpaceSeparator");
    if (currentColumn - 1 < 0 || reader.columnBreaks().contains(currentColumn - 1))
        return;
    QString text = spaceSeparatorsLed->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(',')))
        text += QLatin1Char(',');
    text += QString::number(currentColumn);
    spaceSeparatorsLed->setText(text);
}

void SpsImportTextFileDlg::nextPageRequested()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::nextPageRequested");
    if (currentPage == 0) {
        if (!applyFilePage())
            return;
        // applyFilePage has already moved currentPage to 1 or 2, so the stack only follows it.
        importTextFilePageStack->setCurrentIndex(currentPage);
        previousBtn->setEnabled(true);
        nextBtn->setEnabled(true);
        finishBtn->hide();
    } else if (currentPage == 1 || currentPage == 2) {
        // On refusal currentPage is unchanged and the user stays on the separator page, with its
        // controls ready for another try.
        if (!enterColumnPage(3))
            return;
        importTextFilePageStack->setCurrentIndex(currentPage);
        previousBtn->setEnabled(true);
        nextBtn->setEnabled(false);
        finishBtn->show();
    }
}

void SpsImportTextFileDlg::previousPageRequested()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::previousPageRequested");
    switch (currentPage) {
    case 0:
        return;
    case 1:
    case 2:
        currentPage = 0;
        importTextFilePageStack->setCurrentIndex(currentPage);
        previousBtn->setEnabled(false);
        nextBtn->setEnabled(true);
        finishBtn->hide();
        return;
    case 3:
        // Both separator pages lead to the column page, so the way back is taken from the radio
        // button of the file page, which picked the way forward.
        currentPage = spaceRdb->isChecked() ? 1 : 2;
        // The text is split anew and all three models are reset, because they share the one reader
        // and would otherwise show what it held before.
        reader.readFile();
        spacePreviewModel->reset();
        charPreviewModel->reset();
        finalPreviewModel->reset();
        importTextFilePageStack->setCurrentIndex(currentPage);
        previousBtn->setEnabled(true);
        nextBtn->setEnabled(true);
        finishBtn->hide();
        return;
    default:
        importTextFilePageStack->setCurrentIndex(currentPage);
        previousBtn->setEnabled(false);
        nextBtn->setEnabled(true);
        finishBtn->hide();
        return;
    }
}

// ---- The column page ----

bool SpsImportTextFileDlg::enterColumnPage(int page)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::enterColumnPage");
    // The guesses run each time the page is entered, before the model is reset, so that the table
    // shows them from the start.
    reader.suggestColumnType();
    reader.suggestIndex();
    finalPreviewModel->reset();
    if (finalPreviewModel->columnCount() == 0 || finalPreviewModel->rowCount() == 0) {
        warn(tr("Não há nada a ser importado.\nSelecione outro arquivo ou outro intervalo de linhas para "
                "importação."));
        return false;
    }
    // With several files that need not share a structure, names, types and units set on the first
    // one could not be carried over to the rest, so those controls are locked. The index check box
    // is not in the list below: finishSlot does pass that flag on by column position.
    const bool locked = !otherFiles.isEmpty() && !sameColumnStructureChk->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ignoreColumnChk), static_cast<QWidget *>(columnNameLed),
                       static_cast<QWidget *>(unitCmb), static_cast<QWidget *>(textTypeRdb),
                       static_cast<QWidget *>(numberTypeRdb), static_cast<QWidget *>(dateTimeTypeRdb),
                       static_cast<QWidget *>(dateTimeMaskLed), static_cast<QWidget *>(dateTimeMaskTbt),
                       static_cast<QWidget *>(initColumnSelectionBtn)})
        w->setEnabled(!locked);
    initColumnSelectionBtn->setVisible(!locked);
    currentPage = page;
    // Marks of removed lines belong to the split they were made on; after new separators or
    // another range the same row number may be another line.
    reader.clearRemovedRows();
    // Also the way in, not just the way out of a selection mode: it puts the table into editing
    // mode and loads column 0 into the controls.
    finishRowSelection();
    return true;
}

// While controls are filled from the reader their signals must be silent, or the slots would write
// the values straight back to the selected columns. The combo's line edit is listed apart because
// the unit's connection is made on it. The calls do not nest: one with false unblocks everything,
// however many came before with true.
void SpsImportTextFileDlg::blockColumnEditSignals(bool block)
{
    for (QObject *o : {static_cast<QObject *>(ignoreColumnChk), static_cast<QObject *>(columnIsIndexChk),
                       static_cast<QObject *>(columnNameLed), static_cast<QObject *>(unitCmb),
                       static_cast<QObject *>(unitCmb->lineEdit()), static_cast<QObject *>(textTypeRdb),
                       static_cast<QObject *>(numberTypeRdb), static_cast<QObject *>(dateTimeTypeRdb),
                       static_cast<QObject *>(dateTimeMaskLed)})
        o->blockSignals(block);
}

void SpsImportTextFileDlg::reloadFieldMetadata(const QModelIndex &current, const QModelIndex &previous)
{
    // Moving to another row of the same column reloads nothing, since metadata belongs to the
    // column. An invalid previous index has column -1, so the first valid index always loads.
    if (current.isValid() && current.row() >= 0 && current.column() >= 0 && current.model()
        && current.column() != previous.column())
        loadColumnMetadata(current.column());
}

void SpsImportTextFileDlg::loadColumnMetadata(int column)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::loadColumnMetadata");
    blockColumnEditSignals(true);
    SpsFieldMetadata field;
    if (reader.fieldMetadataAt(column, &field)) {
        ignoreColumnChk->setChecked(field.ignored);
        columnIsIndexChk->setChecked(field.isIndex);
        columnNameLed->setText(field.name);
        unitCmb->setEditText(field.unit);
        // Cleared before the type is looked at, so that a text or number column does not show the
        // mask of the date column visited before.
        dateTimeMaskLed->clear();
        if (field.type == SpsFieldText) {
            textTypeRdb->setChecked(true);
        } else if (field.type == SpsFieldNumber) {
            numberTypeRdb->setChecked(true);
        } else if (field.type == SpsFieldDateTime) {
            dateTimeTypeRdb->setChecked(true);
            dateTimeMaskLed->setText(field.dateTimeMask);
        }
    }
    blockColumnEditSignals(false);
}

QList<int> SpsImportTextFileDlg::selectedColumns() const
{
    QList<int> columns;
    // Qt reports a column here only when all its rows are selected. The result is empty in line
    // removal mode unless whole columns happen to be covered, and the edit slots then do nothing.
    for (const QModelIndex &index : finalPreviewTable->selectionModel()->selectedColumns())
        columns << index.column();
    std::sort(columns.begin(), columns.end());
    return columns;
}

void SpsImportTextFileDlg::ignoreColumn(int state)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::ignoreColumn");
    // Ticking the box in editing mode and pressing the removal button end in the same flag, so a
    // column can be dropped one way and brought back the other.
    removeColumns(state == Qt::Checked);
}

void SpsImportTextFileDlg::columnIndexDefined(int state)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::columnIndexDefined");
    for (const int column : selectedColumns())
        reader.setFieldIndex(column, state == Qt::Checked);
    finalPreviewModel->refreshHeader();
}

void SpsImportTextFileDlg::columnNameChanged()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::columnNameChanged");
    const QString name = columnNameLed->text().trimmed();
    for (const int column : selectedColumns())
        reader.setFieldName(column, name);
    finalPreviewModel->refreshHeader();
}

void SpsImportTextFileDlg::columnUnitChanged()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::columnUnitChanged");
    const QString unit = unitCmb->currentText().trimmed();
    for (const int column : selectedColumns())
        reader.setFieldUnit(column, unit);
    finalPreviewModel->refreshHeader();
}

// The three type slots hang on clicked, not toggled: a radio button that loadColumnMetadata
// checks, or that goes off because another goes on, writes nothing to the reader.
void SpsImportTextFileDlg::changeColumnsType(int type)
{
    for (const int column : selectedColumns())
        reader.setFieldType(column, type);
}

void SpsImportTextFileDlg::textTypeClicked()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::textTypeClicked");
    changeColumnsType(SpsFieldText);
}

void SpsImportTextFileDlg::numberTypeClicked()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::numberTypeClicked");
    changeColumnsType(SpsFieldNumber);
}

void SpsImportTextFileDlg::dateTimeTypeClicked()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::dateTimeTypeClicked");
    changeColumnsType(SpsFieldDateTime);
}

void SpsImportTextFileDlg::dateTimeMaskChanged()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::dateTimeMaskChanged");
    const QString mask = dateTimeMaskLed->text().trimmed();
    for (const int column : selectedColumns())
        reader.setFieldDateTimeMask(column, mask);
}

void SpsImportTextFileDlg::menuMaskClicked(QAction *action)
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::menuMaskClicked");
    if (!action)
        return;
    const QString text = action->text();
    // Takes what stands before the first dash and trims the padding: "dd   - dia com zero..."
    // gives "dd". It is appended to the field, so several picks build up a mask and separators can
    // be typed in between.
    const QString token = text.left(text.indexOf(QLatin1Char('-'))).trimmed();
    dateTimeMaskLed->setText(dateTimeMaskLed->text() + token);
}

void SpsImportTextFileDlg::openAdvancedConfigsDlg()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::openAdvancedConfigsDlg");
    SpsImportFileAdConfigsDlg dialog(this);
    QChar decimal, thousands;
    reader.numberSeparators(&decimal, &thousands);
    dialog.setFields(decimal, thousands, reader.indexSeparator(), reader.swapIntervalEnds(),
                     reader.textNullValue(), reader.numberNullValue());
    // The dialog works on copies, so leaving it by cancel needs no undoing in the reader.
    if (ImportPrompts::current()->exec(&dialog) != QDialog::Accepted)
        return;
    QChar index;
    bool swap = false;
    QString textNull;
    double numberNull = 0;
    dialog.getFields(&decimal, &thousands, &index, &swap, &textNull, &numberNull);
    reader.setNumberSeparators(decimal, thousands);
    reader.setIndexSeparator(index);
    reader.setSwapIntervalEnds(swap);
    reader.setTextNullValue(textNull);
    reader.setNumberNullValue(numberNull);
}

// Editing works on one column at a time, because the controls can show the metadata of just one.
// The removal modes allow a wider selection, of whole rows or whole columns.
void SpsImportTextFileDlg::setPreviewMode(int mode)
{
    const bool editing = mode == SpsColumnEditing;
    finalPreviewTable->setSelectionMode(editing ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
    finalPreviewTable->setSelectionBehavior(mode == SpsLineRemoval ? QAbstractItemView::SelectRows
                                                                    : QAbstractItemView::SelectColumns);
    for (QWidget *w : {static_cast<QWidget *>(initRowSelectionBtn), static_cast<QWidget *>(columnConfigGrb),
                       static_cast<QWidget *>(columnTypeGrb), static_cast<QWidget *>(advancedConfigsBtn)})
        w->setVisible(editing);
    // The enabled state remembers the lock set by enterColumnPage: without this test, leaving a
    // removal mode would bring the button back for files whose columns may not be edited.
    initColumnSelectionBtn->setVisible(editing && initColumnSelectionBtn->isEnabled());
    for (QWidget *w : {finishRowSelectionBtn, removeLinesBtn, cancelRemoveLinesBtn})
        w->setVisible(mode == SpsLineRemoval);
    for (QWidget *w : {finishColumnSelectionBtn, removeColumnsBtn, cancelRemoveColumnsBtn})
        w->setVisible(mode == SpsColumnRemoval);
    // A selection made in the old mode would otherwise stay, and the next button pressed could act
    // on columns picked for editing.
    finalPreviewTable->clearSelection();
}

void SpsImportTextFileDlg::initRowSelection()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::initRowSelection");
    setPreviewMode(SpsLineRemoval);
}

void SpsImportTextFileDlg::initColumnSelection()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::initColumnSelection");
    setPreviewMode(SpsColumnRemoval);
}

// Closes either removal mode. It keeps the marks already made, which the "cancel" slots undo for
// the selected rows or columns; it ends only the selecting.
void SpsImportTextFileDlg::finishRowSelection()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::finishRowSelection");
    setPreviewMode(SpsColumnEditing);
    // A fresh current index: column 0 is loaded even when it was current before.
    finalPreviewTable->selectionModel()->clearCurrentIndex();
    finalPreviewTable->setCurrentIndex(finalPreviewModel->index(0, 0));
}

void SpsImportTextFileDlg::finishColumnSelection()
{
    finishRowSelection();
}

// The marks sit in the reader by row number, and the rows stay in the table, so a repaint is
// enough and the selection survives. With false the same rows are taken back.
void SpsImportTextFileDlg::removeLines(bool remove)
{
    for (const QModelIndex &index : finalPreviewTable->selectionModel()->selectedRows())
        reader.setRowRemoved(index.row(), remove);
    finalPreviewTable->viewport()->update();
}

void SpsImportTextFileDlg::removeLines()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::removeLines");
    removeLines(true);
}

void SpsImportTextFileDlg::cancelRemoveLines()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::cancelRemoveLines");
    removeLines(false);
}

// Sets or clears the ignored flag of each selected column, for the check box as well as for the
// removal buttons. The columns keep their numbers, so indexes held elsewhere stay valid.
void SpsImportTextFileDlg::removeColumns(bool remove)
{
    for (const int column : selectedColumns())
        reader.setFieldIgnored(column, remove);
    finalPreviewTable->viewport()->update();
}

void SpsImportTextFileDlg::removeColumns()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::removeColumns");
    removeColumns(true);
}

void SpsImportTextFileDlg::cancelRemoveColumns()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::cancelRemoveColumns");
    removeColumns(false);
}

// ---- Finishing ----

bool SpsImportTextFileDlg::confirmFieldMetadata()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::confirmFieldMetadata");
    QString error, warning;
    if (!reader.validateFieldMetadata(&error, &warning)) {
        warn(error);
        return false;
    }
    if (!warning.isEmpty())
        return ImportPrompts::current()->question(this, QString(), tr("Aviso"),
                                                  warning + tr("\nDeseja realmente prosseguir?"));
    return true;
}

void SpsImportTextFileDlg::finishSlot()
{
    CALL_STACK_SCOPE("SpsImportTextFileDlg::finishSlot");
    if (!confirmFieldMetadata())
        return;
    // Taken before further files are loaded into the same reader, which replaces its columns.
    // These entries are the pattern applied to the later files.
    const QList<SpsFieldMetadata> firstColumns = reader.fieldMetadata();
    // One step for the first file and one for each other: three files give a maximum of 3.
    QProgressDialog progressDlg(tr("Por favor, aguarde."), tr("Cancelar"), 0, int(otherFiles.size()) + 1, this);
    progressDlg.setWindowTitle(tr("Analisando arquivos..."));
    progressDlg.resize(300, 70);
    progressDlg.setWindowModality(Qt::WindowModal);
    // By default a QProgressDialog resets and hides itself on reaching its maximum. Both are
    // switched off so that it stays until the explicit close below.
    progressDlg.setAutoReset(false);
    progressDlg.setAutoClose(false);
    progressDlg.setValue(0);
    SpsFinishProgress progress(&progressDlg);
    // A full copy, because the loop reuses the reader for each file. It is taken after the
    // confirmation and before the first conversion, so that restore gives back the text, the marks
    // and the metadata the user was looking at.
    const SpsTextFileReader saved = reader;
    QChar decimal, thousands;
    reader.numberSeparators(&decimal, &thousands);
    convertedContents.clear();
    convertedPaths.clear();
    // A cancelled run leaves the wizard as it was before "Concluir".
    auto restore = [&]() {
        reader = saved;
        convertedContents.clear();
        convertedPaths.clear();
    };
    // From here on each file adds exactly one entry to each list, failed files included. That
    // keeps a content, its path and its row on the finish page at the same index, which the
    // removal at the end depends on.
    convertedContents.append(reader.convertContentFields());
    convertedPaths.append(firstFilePath);
    int step = 1;
    if (!progress.step(step)) {
        restore();
        return;
    }
    const QString nothing = tr("Não há nada a ser importado.\nSelecione outro arquivo ou outro intervalo de "
                               "linhas para importação.");
    for (const QString &path : otherFiles) {
        QString message;
        convertedPaths.append(path);
        QString loadMessage;
        if (!reader.loadFileText(path, &loadMessage)) {
            SpsConvertedContent failed(path);
            // The reader's reason (a file too large, for one) follows.
            failed.setStatus(2, tr("Não foi possível abrir arquivo para leitura.")
                                    + (loadMessage.isEmpty() ? QString() : QLatin1Char('\n') + loadMessage));
            convertedContents.append(failed);
        } else {
            // Removed lines are a choice made on the first file's preview only.
            reader.clearRemovedRows();
            QString readMessage;
            const bool read = reader.readFile(&progress, &readMessage);
            // Tested before the result of the read: a cancelled read must undo the whole run, not
            // be listed as a file with nothing to import.
            if (progressDlg.wasCanceled()) {
                restore();
                return;
            }
            if (read)
                reader.suggestColumnType();
            if (!read || reader.rowCount() == 0) {
                // Named on the finish page rather than dropped without a word.
                SpsConvertedContent empty(path);
                // The reader's own reason is preferred; the general text covers a file that was
                // read but gave no rows. Status 2 keeps the row from being chosen on the finish
                // page.
                empty.setStatus(2, readMessage.isEmpty() ? nothing : readMessage);
                convertedContents.append(empty);
            } else {
                // Puts back the separators in force for the first file, whatever the load and the
                // type guess have left in the reader, so that numbers are read by the same rule in
                // all files. It has to precede the conversion.
                reader.setNumberSeparators(decimal, thousands);
                const int count = int(reader.fieldMetadata().size());
                if (sameColumnStructureChk->isChecked()) {
                    if (firstColumns.size() < count)
                        message = tr("Os arquivos possuem a mesma estrutura, mas foram encontradas mais colunas "
                                     "que o esperado.\nMetadados (nome, unidade, tipo) das colunas adicionais "
                                     "foram definidos automaticamente.");
                    else if (firstColumns.size() > count)
                        message = tr("Os arquivos possuem a mesma estrutura, mas foram encontradas menos colunas "
                                     "que o esperado.");
                    // Stops at the shorter of the two lists. With 5 columns in the first file and
                    // 7 here, columns 0 to 4 take its metadata and columns 5 and 6 keep the
                    // guessed ones; the message above tells the user so.
                    for (int i = 0; i < count && i < firstColumns.size(); ++i)
                        reader.setFieldMetadata(i, firstColumns.at(i));
                } else {
                    for (int i = 0; i < count && i < firstColumns.size(); ++i) {
                        // For files that may differ, the index flag is all that crosses over, by
                        // position. The rest of the entry is read first and written back, so name,
                        // unit and type stay those guessed for this file, and a flag already set
                        // there is not cleared.
                        if (!firstColumns.at(i).isIndex)
                            continue;
                        SpsFieldMetadata field;
                        reader.fieldMetadataAt(i, &field);
                        field.isIndex = true;
                        reader.setFieldMetadata(i, field);
                    }
                }
                SpsConvertedContent content = reader.convertContentFields(&progress);
                if (progressDlg.wasCanceled()) {
                    restore();
                    return;
                }
                if (!message.isEmpty()) {
                    // A note on the columns raises a good result to a warning, so its row on the
                    // finish page starts unchosen and the user has to add it. A worse status is
                    // kept.
                    if (content.status() == 0)
                        content.setStatus(1, QString());
                    content.appendMessage(message);
                }
                convertedContents.append(content);
            }
        }
        // Runs for failed files too, so the bar reaches its maximum and a cancel is noticed after
        // each of them.
        if (!progress.step(++step)) {
            restore();
            return;
        }
    }
    // Closing a QProgressDialog emits canceled, which sets wasCanceled. No test of that flag, and
    // no use of the progress sink, may come after this point.
    progressDlg.close();
    bool clean = true;
    for (const SpsConvertedContent &content : convertedContents)
        clean = clean && content.status() == 0 && content.message().isEmpty(); // what was done is shown
    // The finish page is skipped only when every file has status 0 and no message; a single note,
    // even on a good file, brings it up with all files listed.
    if (clean) {
        accept();
        return;
    }
    SpsFinishFileImportDlg finishPage(this);
    finishPage.setFields(convertedContents);
    if (ImportPrompts::current()->exec(&finishPage) != QDialog::Accepted) {
        // Refusing the finish page counts as a cancelled run: the reader returns to the first file
        // and both lists are emptied.
        restore();
        return;
    }
    const QSet<int> selected = finishPage.getSelectedFiles();
    // Goes from the end so that a removal shifts only entries already dealt with. With three files
    // and rows 0 and 2 selected, index 1 goes from both lists and the former index 2 becomes 1. If
    // the user agreed to finish with nothing chosen, both lists end up empty and the wizard is
    // still accepted.
    for (int i = int(convertedContents.size()) - 1; i >= 0; --i) {
        if (!selected.contains(i)) {
            convertedContents.removeAt(i);
            convertedPaths.removeAt(i);
        }
    }
    accept();
}

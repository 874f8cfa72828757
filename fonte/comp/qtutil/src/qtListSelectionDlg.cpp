/*
 * Builds two dialogs in code: one lets the user pick from a list of strings, the other shows a
 * coloured log. Both constructors run setupUi first, because the lines after it use the widgets it
 * creates. The list dialog is read through selectedItems once it has closed. The log is filled by
 * the append methods, which all write through appendMessage, and is then shown with exec.
 */
#include "qtListSelectionDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

void Ui::QtListSelectionDlg::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("QtListSelectionDlg"));
    dialog->resize(236, 374);
    dialog->setWindowTitle(QCoreApplication::translate("QtListSelectionDlg", "Dialog"));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    listWdg = new QListWidget(dialog);
    listWdg->setObjectName(QStringLiteral("listWdg"));
    // Sorting is on before the constructor adds the items, so they appear in sorted order and not
    // in the order of the given list.
    listWdg->setSortingEnabled(true);
    gridLayout->addWidget(listWdg, 1, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout->addWidget(buttonBox, 2, 0);
    instructionLbl = new QLabel(dialog);
    instructionLbl->setObjectName(QStringLiteral("instructionLbl"));
    gridLayout->addWidget(instructionLbl, 0, 0);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

QtListSelectionDlg::QtListSelectionDlg(const QString &title, const QStringList &items, const QString &instruction,
                                       QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    // Connects on_listWdg_doubleClicked by its name, which must match the object name "listWdg"
    // given in setupUi. Renaming one without the other loses the double click.
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(title);
    if (instruction.isEmpty())
        instructionLbl->hide();
    else
        instructionLbl->setText(instruction);
    listWdg->addItems(items);
}

// The list is empty when nothing is selected, which can happen after OK too, as the button accepts
// without looking at the selection.
QStringList QtListSelectionDlg::selectedItems() const
{
    QStringList texts;
    for (const QListWidgetItem *item : listWdg->selectedItems())
        texts.append(item->text());
    return texts;
}

// A double click counts as OK; its first click has already selected the row, so selectedItems
// returns it.
void QtListSelectionDlg::on_listWdg_doubleClicked(const QModelIndex &)
{
    accept();
}

void Ui::QtLogDlg::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("QtLogDlg"));
    dialog->resize(700, 350);
    dialog->setWindowTitle(QCoreApplication::translate("QtLogDlg", "defina o titulo"));
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    logDescriptionLbl = new QLabel(QCoreApplication::translate("QtLogDlg", "defina a descricao do log"), dialog);
    logDescriptionLbl->setObjectName(QStringLiteral("logDescriptionLbl"));
    verticalLayout->addWidget(logDescriptionLbl);
    logTed = new QTextEdit(dialog);
    logTed->setObjectName(QStringLiteral("logTed"));
    logTed->setReadOnly(true);
    verticalLayout->addWidget(logTed);
    // A way out that is the default button, also where the window frame offers no close button.
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    QPushButton *close = buttonBox->button(QDialogButtonBox::Close);
    close->setText(QCoreApplication::translate("QtLogDlg", "Fechar"));
    close->setDefault(true);
    // Close has the reject role in a button box, so accepted() is not sent for it. The button's
    // own click is connected instead, and the dialog ends with Accepted.
    QObject::connect(close, &QAbstractButton::clicked, dialog, &QDialog::accept);
    verticalLayout->addWidget(buttonBox);
}

QtLogDlg::QtLogDlg(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    setWindowTitle(title);
    // The label stays out of the layout, with its placeholder text, until setDescription gives it
    // a real one.
    logDescriptionLbl->hide();
}

void QtLogDlg::setDescription(const QString &text)
{
    logDescriptionLbl->setText(text);
    logDescriptionLbl->show();
}

void QtLogDlg::appendMessage(const QString &text, const QColor &color)
{
    // insertHtml writes at the cursor and replaces a selection, and the user or exec may have
    // moved the cursor, so it goes to the end first.
    QTextCursor cursor = logTed->textCursor();
    cursor.movePosition(QTextCursor::End);
    logTed->setTextCursor(cursor);
    // The text is read as HTML, so a caller that wants a literal "<" or "&" has to escape it. The
    // colour goes in as hex: the warning's 255, 120, 40 becomes #ff7828.
    logTed->insertHtml(QStringLiteral("<font color=\"%1\">").arg(color.name()) + text
                       + QStringLiteral("</font><br>"));
}

void QtLogDlg::appendError(const QString &text)
{
    // Errors and warnings share this one count; appendInfo leaves it alone.
    ++m_problemCount;
    appendMessage(text, QColor(Qt::darkRed));
}

void QtLogDlg::appendWarning(const QString &text)
{
    ++m_problemCount;
    appendMessage(text, QColor(255, 120, 40));
}

void QtLogDlg::appendInfo(const QString &text)
{
    appendMessage(text, QColor(Qt::darkBlue));
}

int QtLogDlg::exec()
{
    // Appending leaves the cursor at the end; moving it to the start makes the log open at its
    // first message.
    QTextCursor cursor = logTed->textCursor();
    cursor.movePosition(QTextCursor::Start);
    logTed->setTextCursor(cursor);
    return QDialog::exec();
}

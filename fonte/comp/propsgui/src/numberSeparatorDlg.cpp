/*
 * Asks for the decimal and thousands separators used in numeric data. The static ask is the way
 * in: it creates the dialog, preselects the caller's values, runs it modally and writes the choice
 * back. The combo boxes hold the state and no copy is kept. The dialog refuses to close while both
 * separators are equal, so ask returns two different ones.
 */
#include "numberSeparatorDlg.h"

#include "callStack.h"
#include "importNumberSeparators.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

NumberSeparatorDlg::NumberSeparatorDlg(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::NumberSeparatorDlg");
    setObjectName(QStringLiteral("NumberSeparatorDlg"));
    resize(205, 140);
    setWindowTitle(tr("Separadores numéricos"));
    auto *grid = new QGridLayout(this);
    label_3 = new QLabel(tr("Defina os separadores usados na representação dos dados numéricos."), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setWordWrap(true);
    grid->addWidget(label_3, 0, 0, 1, 3);
    label = new QLabel(tr("Separador decimal:"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 1, 0);
    decimalSeparatorCmb = new QComboBox(this);
    decimalSeparatorCmb->setObjectName(QStringLiteral("decimalSeparatorCmb"));
    grid->addWidget(decimalSeparatorCmb, 1, 1, 1, 2);
    label_2 = new QLabel(tr("Separador de milhar:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label_2, 2, 0);
    groupSeparatorCmb = new QComboBox(this);
    groupSeparatorCmb->setObjectName(QStringLiteral("groupSeparatorCmb"));
    grid->addWidget(groupSeparatorCmb, 2, 1, 1, 2);
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    buttons->addWidget(okBtn);
    grid->addLayout(buttons, 3, 0, 1, 3);
    setTabOrder(decimalSeparatorCmb, groupSeparatorCmb);
    setTabOrder(groupSeparatorCmb, okBtn);

    // The combos must be filled before an index can be selected. The first entries are a starting
    // point that setSeparators can replace.
    fillNumberSeparatorCombos(decimalSeparatorCmb, groupSeparatorCmb);
    decimalSeparatorCmb->setCurrentIndex(0);
    groupSeparatorCmb->setCurrentIndex(0);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

NumberSeparatorDlg::~NumberSeparatorDlg()
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::~NumberSeparatorDlg");
}

void NumberSeparatorDlg::setSeparators(QChar decimal, QChar group)
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::setSeparators");
    selectSeparatorInCombo(decimalSeparatorCmb, decimal);
    selectSeparatorInCombo(groupSeparatorCmb, group);
}

QChar NumberSeparatorDlg::decimalSeparator() const
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::decimalSeparator");
    return separatorOfCombo(decimalSeparatorCmb);
}

QChar NumberSeparatorDlg::groupSeparator() const
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::groupSeparator");
    return separatorOfCombo(groupSeparatorCmb);
}

// QDialog sends both accept and reject through here, so Escape is checked as well as Ok. With a
// comma in both combos the warning appears and the base class is not called, which leaves the
// dialog open.
void NumberSeparatorDlg::done(int result)
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::done");
    if (decimalSeparator() == groupSeparator()) {
        QMessageBox::warning(this, tr("Aviso!"),
                             tr("Os separadores decimal e de milhar devem ser diferentes."));
        return;
    }
    QDialog::done(result);
}

// Both pointers are read and written without a test, so they must not be null. They give the
// initial selection and receive the result.
void NumberSeparatorDlg::ask(QWidget *parent, QChar *decimal, QChar *group)
{
    CALL_STACK_SCOPE("NumberSeparatorDlg::ask");
    // With CustomizeWindowHint just the listed decorations are requested: a title, but no close
    // button.
    NumberSeparatorDlg dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setSeparators(*decimal, *group);
    // The result code is not used, because the dialog has no cancel choice: leaving with Escape
    // also returns the separators selected at that moment.
    dialog.exec();
    *decimal = dialog.decimalSeparator();
    *group = dialog.groupSeparator();
}

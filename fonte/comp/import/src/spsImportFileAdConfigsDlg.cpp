/*
 * Edits the number separators, the index separator and the null values of an import. The caller
 * passes the current values to setFields, runs the dialog and reads the result with getFields;
 * okRequested checks the input before it accepts, so getFields itself reports no errors.
 */
#include "spsImportFileAdConfigsDlg.h"

#include "callStack.h"
#include "importNumberSeparators.h"
#include "importPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

SpsImportFileAdConfigsDlg::SpsImportFileAdConfigsDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("SpsImportFileAdConfigsDlg::SpsImportFileAdConfigsDlg");
    setupUi(this);
    fillNumberSeparatorCombos(decimalPointCmb, groupSeparatorCmb);
    // The pattern matches one character, so the field holds either nothing or the single separator
    // getFields takes.
    compositeIndexLed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".")), compositeIndexLed));
    connect(okBtn, &QPushButton::clicked, this, &SpsImportFileAdConfigsDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void SpsImportFileAdConfigsDlg::setFields(QChar decimal, QChar thousands, QChar indexSeparator, bool swap,
                                          const QString &textNull, double numberNull)
{
    CALL_STACK_SCOPE("SpsImportFileAdConfigsDlg::setFields");
    selectSeparatorInCombo(decimalPointCmb, decimal);
    selectSeparatorInCombo(groupSeparatorCmb, thousands);
    // A null character stands for "no composite index" in both directions: it unticks the box
    // here, and getFields returns it when the box is unticked or the field is empty.
    compositeIndexChk->setChecked(!indexSeparator.isNull());
    compositeIndexLed->setText(indexSeparator.isNull() ? QString() : QString(indexSeparator));
    swapIndexChk->setChecked(swap);
    textNullValueLed->setText(textNull);
    m_shownNumberNull = numberNull;
    m_shownNumberNullText = QString::number(numberNull, 'f', 4);
    numberNullValueLed->setText(m_shownNumberNullText);
}

void SpsImportFileAdConfigsDlg::getFields(QChar *decimal, QChar *thousands, QChar *indexSeparator, bool *swap,
                                          QString *textNull, double *numberNull) const
{
    CALL_STACK_SCOPE("SpsImportFileAdConfigsDlg::getFields");
    *decimal = separatorOfCombo(decimalPointCmb);
    *thousands = separatorOfCombo(groupSeparatorCmb);
    const QString index = compositeIndexLed->text();
    *indexSeparator = compositeIndexChk->isChecked() && !index.isEmpty() ? index.at(0) : QChar();
    *swap = swapIndexChk->isChecked();
    *textNull = textNullValueLed->text().trimmed();
    // The field shows four decimals, so 0.00001 appears as "0.0000". As long as that text is
    // untouched the value given to setFields is returned, not the rounded zero; an edited text is
    // parsed.
    const QString number = numberNullValueLed->text().trimmed();
    *numberNull = number == m_shownNumberNullText ? m_shownNumberNull : QLocale::c().toDouble(number);
}

void SpsImportFileAdConfigsDlg::okRequested()
{
    CALL_STACK_SCOPE("SpsImportFileAdConfigsDlg::okRequested");
    bool ok = false;
    // The C locale expects a decimal point, as setFields writes it, whatever the separator combos
    // or the system say. An empty field fails to parse and is refused.
    QLocale::c().toDouble(numberNullValueLed->text().trimmed(), &ok);
    QString error;
    if (compositeIndexChk->isChecked() && compositeIndexLed->text().isEmpty())
        error = tr("Defina um carácter para separar os números do intervalo que representa cada índice.");
    else if (!ok)
        error = tr("O valor nulo informado para dados numéricos é inválido.");
    // One character for both would read "1.5" as 15: every number of the import silently wrong.
    else if (separatorOfCombo(decimalPointCmb) == separatorOfCombo(groupSeparatorCmb))
        error = tr("O separador decimal e o separador de milhar devem ser diferentes.");
    if (!error.isEmpty()) {
        ImportPrompts::current()->warning(this, tr("Erro..."), error);
        return;
    }
    accept();
}

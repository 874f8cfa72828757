#include "importNumberSeparators.h"

#include "callStack.h"

#include <QComboBox>
#include <QCoreApplication>

void fillNumberSeparatorCombos(QComboBox *decimal, QComboBox *thousands)
{
    CALL_STACK_SCOPE("fillNumberSeparatorCombos");
    const QString point = QCoreApplication::translate("ImportNumberSeparators", "Ponto");
    const QString comma = QCoreApplication::translate("ImportNumberSeparators", "Vírgula");
    if (decimal) {
        decimal->addItem(point, QChar(u'.'));
        decimal->addItem(comma, QChar(u','));
    }
    if (thousands) {
        thousands->addItem(QString(), QChar());
        thousands->addItem(point, QChar(u'.'));
        thousands->addItem(comma, QChar(u','));
        thousands->addItem(QCoreApplication::translate("ImportNumberSeparators", "Apóstrofo"), QChar(u'\''));
    }
}

QChar separatorOfCombo(const QComboBox *combo)
{
    CALL_STACK_SCOPE("separatorOfCombo");
    if (!combo || combo->currentIndex() < 0)
        return QChar();
    return combo->currentData(Qt::UserRole).toChar();
}

void selectSeparatorInCombo(QComboBox *combo, QChar separator)
{
    CALL_STACK_SCOPE("selectSeparatorInCombo");
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, Qt::UserRole).toChar() == separator) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

/*
 * Runs a combo box where the user picks a scale or adds a new one. Row 0 is a prompt, row 1 a
 * separator, then come the scales, and the last row asks for a new scale. Scale rows carry their
 * number as item data, and the prompt borrows one while it shows an unlisted scale. Picked and
 * added scales both pass through comboActivated(), which emits scaleChanged(); setCurrentScale()
 * changes the display without emitting it.
 */
#include "pdmvScaleComboBox.h"

#include "callStack.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <climits>

PdmvScaleComboBox::PdmvScaleComboBox(QWidget *parent, const QList<int> &scales)
    : QObject(parent)
    , m_combo(new QComboBox(parent))
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::PdmvScaleComboBox");
    m_combo->setToolTip(tr("Escala"));
    m_combo->addItem(tr("Selecione uma escala"));
    for (int scale : scales)
        m_combo->addItem(scaleText(scale), scale);
    m_combo->addItem(tr("Adicionar escala"));
    // Pushes the scales down one row: 100 and 500 end up at rows 2 and 3, the add row at 4.
    m_combo->insertSeparator(1);
    connect(m_combo, &QComboBox::activated, this, &PdmvScaleComboBox::comboActivated);
}

PdmvScaleComboBox::~PdmvScaleComboBox()
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::~PdmvScaleComboBox");
}

QString PdmvScaleComboBox::scaleText(int scale)
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::scaleText");
    return tr("1:%1").arg(QLocale().toString(scale));
}

void PdmvScaleComboBox::resetPrompt()
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::resetPrompt");
    m_combo->setItemText(0, tr("Selecione uma escala"));
    m_combo->setItemData(0, QVariant());
}

void PdmvScaleComboBox::setCurrentScale(int scale)
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::setCurrentScale");
    if (scale == 0) {
        resetPrompt();
        m_combo->setCurrentIndex(0);
        return;
    }
    // This may also hit row 0, when the prompt already holds the scale.
    const int found = m_combo->findData(scale);
    if (found >= 0) {
        m_combo->setCurrentIndex(found);
        return;
    }
    m_combo->setItemText(0, scaleText(scale));
    m_combo->setItemData(0, scale);
    m_combo->setCurrentIndex(0);
}

void PdmvScaleComboBox::comboActivated(int index)
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::comboActivated");
    // Copied first because resetPrompt() clears row 0, which may be the row picked.
    const QVariant data = m_combo->itemData(index);
    if (data.isValid()) {
        resetPrompt();
        emit scaleChanged(data.toInt());
        return;
    }
    if (index == m_combo->count() - 1)
        addScale();
}

void PdmvScaleComboBox::addScale()
{
    CALL_STACK_SCOPE("PdmvScaleComboBox::addScale");
    QWidget *owner = qobject_cast<QWidget *>(parent());
    QPointer<PdmvScaleComboBox> self(this);
    bool ok = false;
    const int value =
        QInputDialog::getInt(owner, tr("Adicionar escala"), tr("Escala:"), 0, 1, INT_MAX, 1, &ok);
    // The input dialog runs its own event loop, in which this object may be destroyed.
    if (!self)
        return;
    if (!ok) {
        m_combo->setCurrentIndex(0);
        return;
    }
    // Only the scale items count: the prompt may show a scale that is not in the list.
    const int last = m_combo->count() - 1;
    int insertAt = last;
    // Relies on ascending scales: adding 250 to 100, 500 and 1000 stops at row 3, before 500.
    for (int i = 2; i < last; ++i) {
        const QVariant data = m_combo->itemData(i);
        if (!data.isValid())
            continue;
        if (data.toInt() == value) {
            QMessageBox::warning(owner, tr("Erro"), tr("A escala inserida já existe."));
            if (self)
                m_combo->setCurrentIndex(0);
            return;
        }
        if (data.toInt() > value) {
            insertAt = i;
            break;
        }
    }
    m_combo->insertItem(insertAt, scaleText(value), value);
    m_combo->setCurrentIndex(insertAt);
    // setCurrentIndex() does not emit activated, so the new scale is announced by hand.
    comboActivated(insertAt);
}

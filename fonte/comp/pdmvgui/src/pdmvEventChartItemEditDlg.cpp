/*
 * Builds the dialog that edits one event of an event chart and carries the values between the
 * dialog and the item. pdmvFillEventChartItemDlg loads the fields from an item, and
 * pdmvApplyEventChartItemDlg writes them back if the dialog was accepted. In between, the two ages
 * limit each other and an empty name keeps OK disabled. The dialog itself does not change the
 * item: it keeps the pointer and passes it on with itemDeleted when deletion is requested.
 */
#include "pdmvEventChartItemEditDlg.h"

#include "lithologyManagerBase.h"
#include "pdmvEventChartItem.h"
#include "sgStyleEditionBtn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <cmath>

// The position in this list is the element number: the fill function uses item->element() as the
// combo index, and the apply function stores the index back. Reordering the names or inserting one
// in the middle would give existing items another element.
QStringList PdmvEventChartItemEditDlg::elementNames()
{
    return {tr("Rocha Geradora"), tr("Rocha Reservatório"), tr("Rocha Selante"), tr("Rocha Sobreposta"),
            tr("From. Armadilhas"), tr("Ger / Mig / Acum."), tr("Preservação"), tr("Momento Crítico")};
}

// Creates the widgets first, then the tab order, and the connections last. The item is only
// remembered, not read; pdmvFillEventChartItemDlg does the loading. Without a lithology manager
// the style button gets no pattern table.
PdmvEventChartItemEditDlg::PdmvEventChartItemEditDlg(QWidget *parent, int x, int y,
                                                     LithologyManagerBase *lithologyManager,
                                                     PdmvEventChartItem *item)
    : QDialog(parent), m_click(x, y), m_lithologyManager(lithologyManager), m_item(item)
{
    setObjectName(QStringLiteral("PdmvEventChartItemEditDlg"));
    resize(296, 340);
    setWindowTitle(tr("Dialog"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const auto label = [&](const char *name, const QString &text, int row) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, 0);
    };
    label("lblName", tr("Nome:"), 0);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    grid->addWidget(editName, 0, 1);
    label("lblAgeBegin", tr("Início do Evento:"), 1);
    spinAgeBegin = new QSpinBox(this);
    spinAgeBegin->setObjectName(QStringLiteral("spinAgeBegin"));
    spinAgeBegin->setRange(0, 1000);
    grid->addWidget(spinAgeBegin, 1, 1);
    label("lblAgeEnd", tr("Fim do Evento:"), 2);
    spinAgeEnd = new QSpinBox(this);
    spinAgeEnd->setObjectName(QStringLiteral("spinAgeEnd"));
    spinAgeEnd->setRange(0, 1000);
    grid->addWidget(spinAgeEnd, 2, 1);
    label("lblElement", tr("Sist. Petrolífero:"), 3);
    comboElement = new QComboBox(this);
    comboElement->setObjectName(QStringLiteral("comboElement"));
    comboElement->addItems(elementNames());
    grid->addWidget(comboElement, 3, 1);
    label("lblStyle", tr("Estilo:"), 4);
    // Outline, fill and text editors, with the catalogue's fill patterns.
    btnStyle = new SgStyleEditionBtn(QString(), true, true, true, false, false,
                                     m_lithologyManager ? m_lithologyManager->patternTable() : nullptr, this);
    btnStyle->setObjectName(QStringLiteral("btnStyle"));
    grid->addWidget(btnStyle, 4, 1);
    label("label", tr("Posição do Texto:"), 5);
    // The button is returned through the pointer so that one helper can fill five members. The
    // buttons share the dialog as parent, and Qt makes such radio buttons exclusive, so checking
    // one unchecks the others.
    const auto radio = [&](QRadioButton **button, const char *name, const QString &text, int row) {
        *button = new QRadioButton(text, this);
        (*button)->setObjectName(QLatin1String(name));
        grid->addWidget(*button, row, 1);
    };
    radio(&radioInternal, "radioInternal", tr("Interno"), 5);
    radio(&radioAbove, "radioAbove", tr("Acima"), 6);
    radio(&radioBelow, "radioBelow", tr("Abaixo"), 7);
    radio(&radioLeft, "radioLeft", tr("À esquerda"), 8);
    radio(&radioRight, "radioRight", tr("À direita"), 9);
    radioInternal->setChecked(true);
    chkBoxHiddenText = new QCheckBox(tr("Não apresentar o texto"), this);
    chkBoxHiddenText->setObjectName(QStringLiteral("chkBoxHiddenText"));
    grid->addWidget(chkBoxHiddenText, 10, 0, 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 1);
    btnDelete = new QPushButton(tr("Excluir"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    grid->addWidget(btnDelete, 12, 0);
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // The name starts empty, so OK starts disabled. nameChanged enables it as soon as there is
    // text, including text set through setName.
    btnOK->setEnabled(false);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancelar"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    grid->addLayout(row, 12, 1);
    setTabOrder(editName, spinAgeBegin);
    setTabOrder(spinAgeBegin, spinAgeEnd);
    setTabOrder(spinAgeEnd, comboElement);
    setTabOrder(comboElement, btnStyle);
    setTabOrder(btnStyle, radioInternal);
    setTabOrder(radioInternal, radioAbove);
    setTabOrder(radioAbove, radioBelow);
    setTabOrder(radioBelow, radioLeft);
    setTabOrder(radioLeft, radioRight);
    setTabOrder(radioRight, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnDelete);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(spinAgeBegin, &QSpinBox::valueChanged, this, &PdmvEventChartItemEditDlg::ageBeginChanged);
    connect(spinAgeEnd, &QSpinBox::valueChanged, this, &PdmvEventChartItemEditDlg::ageEndChanged);
    connect(editName, &QLineEdit::textChanged, this, &PdmvEventChartItemEditDlg::nameChanged);
    // The order of these two connections matters: itemDeleted is emitted first, then the dialog
    // closes. Because it closes as rejected, pdmvApplyEventChartItemDlg will not write to an item
    // that the receiver may have removed.
    connect(btnDelete, &QPushButton::clicked, this, &PdmvEventChartItemEditDlg::btnDeleteClicked);
    connect(btnDelete, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStyle, &SgStyleEditionBtn::styleChanged, this, &PdmvEventChartItemEditDlg::btnStyleClicked);
    connect(chkBoxHiddenText, &QCheckBox::toggled, this, &PdmvEventChartItemEditDlg::disableTextPosition);
}

PdmvEventChartItemEditDlg::~PdmvEventChartItemEditDlg() = default;

void PdmvEventChartItemEditDlg::setName(const QString &name)
{
    editName->setText(name);
}

QString PdmvEventChartItemEditDlg::name() const
{
    return editName->text();
}

// The text is kept here as well as given to the button. After an edit, btnStyleClicked replaces it
// with the button's new text.
void PdmvEventChartItemEditDlg::setStyleText(const QString &text)
{
    m_styleText = text;
    btnStyle->updateStyle(text);
}

// The value is a set of flags, and anything below TextAbove means inside; this relies on TextAbove
// being the smallest flag. If several positions are set, the last in the table wins: above and
// right together check radioRight. TextHidden is handled apart and can come with a position.
void PdmvEventChartItemEditDlg::setTextPosition(int value)
{
    if (value < PdmvEventChartItem::TextAbove) {
        radioInternal->setChecked(true);
        return;
    }
    const struct { int bit; QRadioButton *button; } buttons[] = {
        {PdmvEventChartItem::TextAbove, radioAbove}, {PdmvEventChartItem::TextBelow, radioBelow},
        {PdmvEventChartItem::TextLeft, radioLeft}, {PdmvEventChartItem::TextRight, radioRight}};
    for (const auto &b : buttons) {
        if (value & b.bit)
            b.button->setChecked(true);
    }
    if (value & PdmvEventChartItem::TextHidden)
        chkBoxHiddenText->setChecked(true);
}

// Hiding takes precedence: the result is then TextHidden alone, even though a position button is
// still checked behind it. The inside position is 0, which setTextPosition maps back to
// radioInternal.
int PdmvEventChartItemEditDlg::textPosition() const
{
    if (chkBoxHiddenText->isChecked())
        return PdmvEventChartItem::TextHidden;
    if (radioAbove->isChecked())
        return PdmvEventChartItem::TextAbove;
    if (radioBelow->isChecked())
        return PdmvEventChartItem::TextBelow;
    if (radioLeft->isChecked())
        return PdmvEventChartItem::TextLeft;
    if (radioRight->isChecked())
        return PdmvEventChartItem::TextRight;
    return 0;
}

void PdmvEventChartItemEditDlg::btnStyleClicked()
{
    m_styleText = btnStyle->styleLuaText();
}

// Only reports the request; the item is not deleted here, and what happens to it is up to the
// receiver.
void PdmvEventChartItemEditDlg::btnDeleteClicked()
{
    emit itemDeleted(m_item);
}

// Ages count backwards, so the beginning is the larger number and bounds the end from above. With
// a beginning of 120 and an end of 100, the end can go up to 120 and, through ageEndChanged, the
// beginning down to 100.
void PdmvEventChartItemEditDlg::ageBeginChanged(int value)
{
    spinAgeEnd->setMaximum(value);
}

void PdmvEventChartItemEditDlg::ageEndChanged(int value)
{
    spinAgeBegin->setMinimum(value);
}

void PdmvEventChartItemEditDlg::nameChanged()
{
    btnOK->setEnabled(!editName->text().isEmpty());
}

// The buttons keep their check while disabled, so showing the text again brings back the earlier
// position. If none of the outer positions is checked at that point, the inside one is chosen, so
// that there is a selection.
void PdmvEventChartItemEditDlg::disableTextPosition(bool disable)
{
    for (QRadioButton *b : {radioInternal, radioAbove, radioBelow, radioLeft, radioRight})
        b->setEnabled(!disable);
    if (!disable && !radioAbove->isChecked() && !radioBelow->isChecked() && !radioLeft->isChecked()
        && !radioRight->isChecked())
        radioInternal->setChecked(true);
}

// Does nothing if the dialog or the item is null. The ages are rounded to whole numbers for the
// spin boxes, so 65.5 is shown as 66.
void pdmvFillEventChartItemDlg(PdmvEventChartItemEditDlg *dlg, const PdmvEventChartItem *item)
{
    if (!dlg || !item)
        return;
    dlg->setName(item->name());
    // Begin first: it bounds the end from above, the end then bounds the begin from below.
    dlg->spinAgeBegin->setValue(int(std::lround(item->ageBegin())));
    dlg->spinAgeEnd->setValue(int(std::lround(item->ageEnd())));
    dlg->comboElement->setCurrentIndex(item->element());
    dlg->setStyleText(item->styleText());
    dlg->setTextPosition(item->config());
}

// Returns true when the values were written, even if none of them differed. A null argument or a
// dialog not closed with OK gives false and leaves the item as it was.
bool pdmvApplyEventChartItemDlg(const PdmvEventChartItemEditDlg *dlg, PdmvEventChartItem *item)
{
    if (!dlg || !item || dlg->result() != QDialog::Accepted)
        return false;
    item->setName(dlg->name());
    // Ages are edited whole: a fraction the user did not touch stays.
    if (dlg->spinAgeBegin->value() != int(std::lround(item->ageBegin())))
        item->setAgeBegin(dlg->spinAgeBegin->value());
    // An end of 23.6 is shown as 24. If the box still says 24, the rounded values match and the
    // item keeps 23.6; if the user enters 30, then 30 is stored.
    if (dlg->spinAgeEnd->value() != int(std::lround(item->ageEnd())))
        item->setAgeEnd(dlg->spinAgeEnd->value());
    item->setElement(dlg->comboElement->currentIndex());
    item->setStyleText(dlg->styleText());
    item->setTextPosition(dlg->textPosition());
    return true;
}

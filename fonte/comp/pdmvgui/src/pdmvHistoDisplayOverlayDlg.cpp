/*
 * Edits how an overlay is drawn, through one dialog for isobands and one for isolines that share
 * count, colour, interpolation and scale widgets built by a common base. updateDialogFromOverlay
 * copies the overlay into the widgets; the Ok button runs updateOverlayFromDialog, which stores
 * the settings, rebuilds what they affect and ends in finish. The colours live once in the overlay
 * and serve both kinds of drawing, so a colour change made in either dialog also rebuilds the
 * other kind when it is present. Edits are tracked through connections that are cut while the
 * widgets are being loaded.
 */
#include "pdmvHistoDisplayOverlayDlg.h"

#include "pdmvHistoDisplayOverlayItem.h"
#include "qtNumberText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fills the picker with the standard colours and hands the same object back, so creation and
// filling fit in one expression.
QtColorPicker *histoDlgPicker(QtColorPicker *picker)
{
    picker->standardColors();
    return picker;
}

QString histoDlgNumber(double value)
{
    // Six significant digits: 1234.5678 reads 1234.57. The interval test in readCustomTable
    // compares the full values, not this text.
    return QString::number(value, 'g', 6);
}

} // namespace

PHDColorPicker::PHDColorPicker(QWidget *parent, int columns, bool enableColorDialog)
    : QtColorPicker(parent, columns, enableColorDialog)
{
}

void PHDColorPicker::changeState(int checkState)
{
    // Only a fully checked box enables the picker; a partially checked one counts as off.
    setEnabled(checkState == Qt::Checked);
}

// Custom table ---------------------------------------------------------------------------------

PdmvHistoDisplayCustomTable::PdmvHistoDisplayCustomTable(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(3);
    setHorizontalHeaderLabels({QString(), tr("Nome"), tr("Cor")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setMinimumSize(400, 200);
}

void PdmvHistoDisplayCustomTable::appendRow()
{
    // The row goes after the last one, and its two items are created at once, so
    // updateDialogFromOverlay can write to them without a null test.
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem());
    setItem(row, 1, new QTableWidgetItem());
    auto *picker = histoDlgPicker(new QtColorPicker(nullptr, -1, true));
    setCellWidget(row, 2, picker);
    // The picker is a cell widget with no item behind it, so a new colour does not reach
    // cellChanged; this signal carries it instead.
    connect(picker, &QtColorPicker::colorChanged, this, &PdmvHistoDisplayCustomTable::itemChanged);
}

QtColorPicker *PdmvHistoDisplayCustomTable::colorPicker(int row) const
{
    // Null when the row has no picker, for instance a row outside the table; readCustomTable then
    // falls back to black.
    return qobject_cast<QtColorPicker *>(cellWidget(row, 2));
}

// Shared part ----------------------------------------------------------------------------------

PdmvHistoDisplayOverlayDlgBase::PdmvHistoDisplayOverlayDlgBase(int maxCount, const QString &countLabel,
                                                               QWidget *parent)
    : QDialog(parent)
{
    // The grid has no parent yet: a derived dialog has to install styleGrid() in a group box,
    // which is when these widgets get their parent, and to place the scale box and the Ok button
    // itself.
    m_grid = new QGridLayout;
    m_count = new QSpinBox;
    m_count->setRange(1, maxCount);
    m_midCheck = new QCheckBox(tr("Cor intermediária:"));
    m_minColor = histoDlgPicker(new QtColorPicker(nullptr, -1, true));
    // The cast holds because histoDlgPicker returns the very object it was given.
    m_midColor = static_cast<PHDColorPicker *>(histoDlgPicker(new PHDColorPicker(nullptr, -1, true)));
    m_maxColor = histoDlgPicker(new QtColorPicker(nullptr, -1, true));
    connect(m_midCheck, &QCheckBox::stateChanged, m_midColor, &PHDColorPicker::changeState);
    // Radio buttons exclude each other among siblings. This pair ends up in the box that takes the
    // grid and the scale pair in m_scaleBox, so the two choices stay independent.
    m_linear = new QRadioButton(tr("Linear"));
    m_trigonometric = new QRadioButton(tr("Trigonométrico"));
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    m_grid->addWidget(new QLabel(countLabel), 0, 0, left);
    m_grid->addWidget(m_count, 0, 1, left);
    m_grid->addItem(new QSpacerItem(1, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    m_grid->addWidget(new QLabel(tr("Cor para o valor mínimo:")), 2, 0, left);
    m_grid->addWidget(m_minColor, 2, 1, 1, 2);
    m_grid->addWidget(m_midCheck, 3, 0, left);
    m_grid->addWidget(m_midColor, 3, 1, 1, 2);
    m_grid->addWidget(new QLabel(tr("Cor para o valor máximo:")), 4, 0, left);
    m_grid->addWidget(m_maxColor, 4, 1, 1, 2);
    m_grid->addItem(new QSpacerItem(1, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 5, 0);
    m_grid->addWidget(new QLabel(tr("Interpolação das cores:   ")), 6, 0, left);
    m_grid->addWidget(m_linear, 6, 1, Qt::AlignCenter);
    m_grid->addWidget(m_trigonometric, 6, 2, Qt::AlignCenter);
    m_scaleBox = new QGroupBox(tr("Escala:"));
    auto *scaleLayout = new QHBoxLayout(m_scaleBox);
    m_show = new QRadioButton(tr("Mostrar"));
    m_hide = new QRadioButton(tr("Esconder"));
    scaleLayout->addWidget(m_show);
    scaleLayout->addWidget(m_hide);
    m_ok = new QPushButton(tr("Ok"));
}

void PdmvHistoDisplayOverlayDlgBase::connectDirty(bool on)
{
    // One list serves both connecting and disconnecting, so a widget added here is covered in both
    // directions.
    const auto link = [this, on](auto *sender, auto signal) { linkDirty(sender, signal, on); };
    link(m_count, &QSpinBox::valueChanged);
    link(m_midCheck, &QCheckBox::stateChanged);
    // The middle picker is cast to its base so that the braced list has a single element type.
    for (QtColorPicker *picker : {m_minColor, static_cast<QtColorPicker *>(m_midColor), m_maxColor})
        link(picker, &QtColorPicker::colorChanged);
    for (QRadioButton *radio : {m_linear, m_trigonometric, m_show, m_hide})
        link(radio, &QRadioButton::toggled);
    connectOwnDirty(on);
}

void PdmvHistoDisplayOverlayDlgBase::showColors()
{
    const PdmvHistoDisplayColors &colors = m_overlay->colors();
    // An invalid midColor means that there is no intermediate colour. The picker then keeps
    // whatever colour it had and is only disabled.
    const bool hasMid = colors.midColor.isValid();
    m_midCheck->setChecked(hasMid);
    if (hasMid)
        m_midColor->setCurrentColor(colors.midColor);
    // Called directly because setChecked is silent when the state stays the same: a box that was
    // and remains unchecked would leave a new picker enabled.
    m_midColor->changeState(hasMid ? Qt::Checked : Qt::Unchecked);
    m_minColor->setCurrentColor(colors.minColor);
    m_maxColor->setCurrentColor(colors.maxColor);
    (colors.trigonometric ? m_trigonometric : m_linear)->setChecked(true);
}

// Writes the colour settings straight into the overlay and returns whether one of them differs
// from before. Nothing is rebuilt here; the caller decides that from the result.
bool PdmvHistoDisplayOverlayDlgBase::storeColors()
{
    PdmvHistoDisplayColors &colors = m_overlay->colors();
    // An unchecked box stores an invalid colour, the form that showColors reads back as no
    // intermediate colour.
    const QColor mid = m_midCheck->isChecked() ? m_midColor->currentColor() : QColor();
    const bool trigonometric = !m_linear->isChecked();
    // Compared before the assignments below, which overwrite the overlay's values through the
    // reference.
    const bool changed = colors.minColor != m_minColor->currentColor() || colors.midColor != mid
                         || colors.maxColor != m_maxColor->currentColor() || colors.trigonometric != trigonometric;
    colors.minColor = m_minColor->currentColor();
    colors.midColor = mid;
    colors.maxColor = m_maxColor->currentColor();
    colors.trigonometric = trigonometric;
    return changed;
}

void PdmvHistoDisplayOverlayDlgBase::finish()
{
    // The flag is cleared so that accepting the same dialog again without an edit does not
    // announce the display a second time.
    if (m_dirty) {
        emit displayChanged();
        m_dirty = false;
    }
    accept();
}

// Isobands -------------------------------------------------------------------------------------

PdmvHistoDisplayIsobandsDlg::PdmvHistoDisplayIsobandsDlg(QWidget *parent)
    : PdmvHistoDisplayOverlayDlgBase(25, tr("Número de faixas:"), parent)
{
    m_alpha = new QSlider(Qt::Horizontal);
    // The slider holds transparency in percent, which runs against the overlay's alpha of 0 to
    // 255.
    m_alpha->setRange(0, 100);
    m_alpha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_alpha->setTickPosition(QSlider::TicksBelow);
    m_alpha->setTickInterval(25);
    QGridLayout *grid = styleGrid();
    // Rows 0 to 6 of the grid are filled by the base class, so the additions start at row 7.
    grid->addItem(new QSpacerItem(1, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 7, 0);
    grid->addWidget(new QLabel(tr("Transparência:")), 8, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_alpha, 8, 1, 1, 2);
    grid->addWidget(new QLabel(tr("0%")), 9, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("100%")), 9, 2, Qt::AlignRight);
    auto *style = new QGroupBox(tr("Estilo:"));
    style->setLayout(grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(style);
    layout->addWidget(scaleBox());
    layout->addWidget(okButton(), 0, Qt::AlignRight);
    connect(okButton(), &QPushButton::clicked, this, &PdmvHistoDisplayIsobandsDlg::updateOverlayFromDialog);
}

void PdmvHistoDisplayIsobandsDlg::connectOwnDirty(bool on)
{
    linkDirty(m_alpha, &QSlider::valueChanged, on);
}

void PdmvHistoDisplayIsobandsDlg::updateDialogFromOverlay()
{
    // Loading sets the widgets by code, and those changes must not count as edits. Cutting the
    // links first also keeps connectDirty(true) from stacking a second set of connections when the
    // dialog is loaded again.
    connectDirty(false);
    if (m_overlay) {
        countBox()->setValue(m_overlay->bandCount());
        showColors();
        // Alpha 255 gives 0 percent, alpha 0 gives 100, and alpha 51 gives 100 - 20 = 80.
        // updateOverlayFromDialog goes the other way: 80 becomes 255 - 204 = 51.
        m_alpha->setValue(int(100.0 - m_overlay->alpha() * 100.0 / 255.0));
        (m_overlay->isobandsLegendVisible() ? showRadio() : hideRadio())->setChecked(true);
    }
    connectDirty(true);
}

void PdmvHistoDisplayIsobandsDlg::updateOverlayFromDialog()
{
    // Without an overlay there is nothing to store, so Ok closes the dialog as a cancel would.
    if (!m_overlay) {
        reject();
        return;
    }
    const int count = countBox()->value();
    const bool coloursChanged = storeColors();
    // Has to be worked out before setBandCount, after which the count can no longer be compared
    // with the old one.
    const bool rebuild = coloursChanged || count != m_overlay->bandCount();
    m_overlay->setBandCount(count);
    // The polygons take the alpha when drawn: no rebuild for it.
    m_overlay->setAlpha(int(255.0 - m_alpha->value() * 255.0 / 100.0));
    m_overlay->setIsobandsLegendVisible(showRadio()->isChecked());
    if (rebuild)
        m_overlay->rebuildIsobands();
    // The isolines take the same colours, so they follow a colour change but not a change in the
    // number of bands.
    if (coloursChanged && m_overlay->hasIsolines())
        m_overlay->rebuildIsolines();
    finish();
}

// Isolines -------------------------------------------------------------------------------------

PdmvHistoDisplayIsolinesDlg::PdmvHistoDisplayIsolinesDlg(QWidget *parent)
    : PdmvHistoDisplayOverlayDlgBase(24, tr("Número de linhas:"), parent)
{
    m_regularBox = new QGroupBox(tr("Isolinhas regulares:"));
    // Unchecking a checkable group box disables the widgets inside it, so count, colours and
    // interpolation cannot be edited while the regular lines are off.
    m_regularBox->setCheckable(true);
    m_regularBox->setChecked(true);
    m_regularBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_regularBox->setLayout(styleGrid());
    m_customBox = new QGroupBox(tr("Isolinhas customizadas:"));
    m_customBox->setCheckable(true);
    m_customBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_note = new QLabel;
    m_note->setStyleSheet(QStringLiteral("font: italic"));
    m_add = new QPushButton(QIcon(QStringLiteral(":/Pdmv/globals/images/add.png")), QString());
    m_remove = new QPushButton(QIcon(QStringLiteral(":/Pdmv/globals/images/remove.png")), QString());
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter typed while
    // filling the table could then press one of them. The Ok button is treated the same way below.
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    m_table = new PdmvHistoDisplayCustomTable;
    m_table->setStyleSheet(QStringLiteral("QLineEdit { border-style: solid; }"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    // An empty widget with all the stretch keeps the two buttons at the left.
    buttons->addWidget(new QWidget, 1);
    auto *custom = new QVBoxLayout(m_customBox);
    custom->addWidget(m_note);
    custom->addLayout(buttons);
    custom->addWidget(m_table);
    okButton()->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_regularBox);
    layout->addWidget(m_customBox);
    layout->addWidget(scaleBox());
    layout->addWidget(okButton(), 0, Qt::AlignRight);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    connect(okButton(), &QPushButton::clicked, this, &PdmvHistoDisplayIsolinesDlg::updateOverlayFromDialog);
    connect(m_add, &QPushButton::clicked, this, &PdmvHistoDisplayIsolinesDlg::addIsovalue);
    connect(m_remove, &QPushButton::clicked, this, &PdmvHistoDisplayIsolinesDlg::removeIsovalue);
}

void PdmvHistoDisplayIsolinesDlg::connectOwnDirty(bool on)
{
    const auto link = [this, on](auto *sender, auto signal) { linkDirty(sender, signal, on); };
    link(m_regularBox, &QGroupBox::clicked);
    link(m_customBox, &QGroupBox::clicked);
    // cellChanged covers typed values and names, itemChanged the colours picked in the third
    // column.
    link(m_table, &QTableWidget::cellChanged);
    link(m_table, &PdmvHistoDisplayCustomTable::itemChanged);
}

void PdmvHistoDisplayIsolinesDlg::updateDialogFromOverlay()
{
    connectDirty(false);
    if (m_overlay) {
        m_regularBox->setChecked(m_overlay->regularIsolines());
        countBox()->setValue(m_overlay->lineCount());
        showColors();
        m_customBox->setChecked(m_overlay->customIsolines());
        const QString unit = m_overlay->unitSymbol();
        m_note->setText(tr("Obs: o valor da isolinha deve ficar dentro do intervalo ]%1 ; %2[ %3.")
                            .arg(histoDlgNumber(m_overlay->minValue()), histoDlgNumber(m_overlay->maxValue()), unit));
        m_table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Valor [%1]").arg(unit)));
        // Rows of an earlier load go away, with their pickers, before the overlay's lines are
        // listed.
        m_table->setRowCount(0);
        const QMap<double, QColor> &colors = m_overlay->customColors();
        // QMap iterates in key order, so the rows come out by ascending value.
        for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
            const int row = m_table->rowCount();
            m_table->appendRow();
            m_table->item(row, 0)->setData(Qt::DisplayRole, it.key());
            m_table->item(row, 1)->setText(m_overlay->customNames().value(it.key()));
            QColor color = it.value();
            // The table works with opaque colours; readCustomTable drops the alpha as well.
            color.setAlpha(255);
            m_table->colorPicker(row)->setCurrentColor(color);
        }
        (m_overlay->isolinesLegendVisible() ? showRadio() : hideRadio())->setChecked(true);
    }
    connectDirty(true);
}

// Checks the rows and gathers their contents first, and writes to the overlay only once all have
// passed. False means that a message was shown and nothing was written. The flag behind changed is
// set to true but never to false, so the caller has to start it at false.
bool PdmvHistoDisplayIsolinesDlg::readCustomTable(bool *changed)
{
    const QString title = tr("Erro ao preencher a tabela...");
    const auto refuse = [this, &title](const QString &text) {
        QMessageBox::warning(this, title, text, QMessageBox::Ok);
        return false;
    };
    const QString unit = m_overlay->unitSymbol();
    QList<double> values;
    QList<QString> names;
    QList<QColor> colors;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const int n = row + 1;
        double value = 0.0;
        const QTableWidgetItem *valueItem = m_table->item(row, 0);
        if (!valueItem || !qtReadNumber(valueItem->text(), &value))
            return refuse(tr("A isolinha customizada %1 não tem valor numérico.").arg(n));
        // Both ends are excluded: with limits 0 and 100, the values 0 and 100 are refused and 0.5
        // passes.
        if (value <= m_overlay->minValue() || value >= m_overlay->maxValue())
            return refuse(tr("A isolinha customizada %1 esta fora do intervalo autorizado ]%2 ; %3[ %4.")
                              .arg(n)
                              .arg(histoDlgNumber(m_overlay->minValue()), histoDlgNumber(m_overlay->maxValue()),
                                   unit));
        const QTableWidgetItem *nameItem = m_table->item(row, 1);
        const QString name = nameItem ? nameItem->text() : QString();
        if (name.isEmpty())
            return refuse(tr("A isolinha customizada %1 não tem nome.").arg(n));
        const QtColorPicker *picker = m_table->colorPicker(row);
        const QColor c = picker ? picker->currentColor() : QColor(Qt::black);
        values.append(value);
        names.append(name);
        colors.append(QColor(c.red(), c.green(), c.blue()));
    }
    // The overlay keys custom lines by value, so two rows of one value could not both be kept. A
    // set drops repeats: 10, 20, 10 leaves two entries against three values.
    if (QSet<double>(values.cbegin(), values.cend()).size() != values.size())
        return refuse(tr("Existe pelo menos duas isolinhas com o mesmo valor."));
    // The lines count as unchanged only with the same number of entries and, value by value, the
    // same colour and name. The order of the rows does not matter.
    bool same = m_overlay->customColors().size() == values.size();
    for (int i = 0; same && i < values.size(); ++i) {
        const auto it = m_overlay->customColors().constFind(values.at(i));
        same = it != m_overlay->customColors().cend() && it.value() == colors.at(i)
               && m_overlay->customNames().value(values.at(i)) == names.at(i);
    }
    if (!same) {
        // All lines are cleared and set again, so one deleted from the table does not survive in
        // the overlay.
        m_overlay->clearCustomIsolines();
        for (int i = 0; i < values.size(); ++i)
            m_overlay->setCustomIsoline(values.at(i), colors.at(i), names.at(i));
        *changed = true;
    }
    if (m_overlay->customIsolines() != m_customBox->isChecked()) {
        m_overlay->setCustomIsolines(m_customBox->isChecked());
        *changed = true;
    }
    return true;
}

void PdmvHistoDisplayIsolinesDlg::updateOverlayFromDialog()
{
    if (!m_overlay) {
        reject();
        return;
    }
    bool isolinesChanged = false;
    // An unacceptable row leaves the dialog open and the overlay as it was.
    if (!readCustomTable(&isolinesChanged))
        return;
    const bool regular = m_regularBox->isChecked();
    const int count = countBox()->value();
    // Compared before the setters further down, which overwrite the old values.
    if (regular != m_overlay->regularIsolines() || count != m_overlay->lineCount())
        isolinesChanged = true;
    const bool coloursChanged = storeColors();
    isolinesChanged = isolinesChanged || coloursChanged;
    m_overlay->setRegularIsolines(regular);
    m_overlay->setLineCount(count);
    // Runs after the count, the colours and the custom lines are stored, so several changes cost
    // one rebuild.
    if (isolinesChanged)
        m_overlay->rebuildIsolines();
    if (coloursChanged && m_overlay->hasIsobands())
        m_overlay->rebuildIsobands();
    m_overlay->setIsolinesLegendVisible(showRadio()->isChecked());
    finish();
}

void PdmvHistoDisplayIsolinesDlg::addIsovalue()
{
    m_table->appendRow();
    optionsChanged();
}

void PdmvHistoDisplayIsolinesDlg::removeIsovalue()
{
    if (m_table->rowCount() == 0)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows(0))
        rows.append(index.row());
    // Removed from the bottom up, since a removal shifts the rows below it: with rows 1 and 3
    // listed, taking 1 first would turn row 3 into row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : std::as_const(rows))
        m_table->removeRow(row);
    optionsChanged();
}

/*
 * Edits the titles, background colours, axes and grids of a display in a tabbed page that works on
 * copies of the values. The constructor reads the display set into members and records, fills the
 * fields from them and connects the change signals last. The axes share one set of fields, which
 * belongs to the axis at m_currentAxis; its record receives the fields when another axis is
 * selected and when the page is applied. updateDisplayFromInterface first brings the fields into
 * the records and then passes on the values that differ from those of the display. Validation is a
 * separate call, validateCurrentAxis.
 */
#include "pdmvDisplayConfigWgt.h"

#include "callStack.h"
#include "platformUtils.h"
#include "pdmvAxisPageCheck.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvGraphic.h"
#include "pdmvSgDisplaySet.h"
#include "pdmvTagMenu.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPenEditionWgt.h"
#include "sgScale.h"
#include "sgStyle.h"

#include <QDoubleValidator>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidgetItem>

#include <cmath>

namespace {

// The text is more than display: applyAxes formats the axis's present number with this same
// function and compares the two strings to find out whether the user edited it. Both sides must
// keep using it, or untouched fields would look changed.
QString configWgtNumber(SgScale *scale, double value)
{
    return scale ? QString::fromStdString(scale->formatNumber(value)) : shownNumber(QString::number(value, 'g', 15));
}

// Counts the intervals between two major marks, less one, which is the number of minor marks
// between them. A missing scale, a zero minor step or a logarithmic axis gives 0; the zero test
// also protects the division below.
int configWgtSubdivisions(SgScale *scale, bool logarithmic)
{
    const double minor = scale ? scale->minorStep() : 0.0;
    if (!scale || minor == 0.0 || logarithmic)
        return 0;
    // Steps may be negative on a descending axis, so their sizes are compared. With a major step
    // of -10 and a minor of -2, 10 / 2 + 0.5 is cut to 5, and the result is 4. The 0.5 rounds a
    // quotient such as 4.9999 up to 5.
    return int(std::fabs(scale->majorStep()) / std::fabs(minor) + 0.5) - 1;
}

// The caller owns the copy, and a null font gives a default one. The change marks are cleared so
// that a later hasChanges() on the copy means an edit made in this page.
SgFont *configWgtFontCopy(SgFont *font)
{
    auto *copy = font ? new SgFont(*font) : new SgFont;
    copy->clearChanges();
    return copy;
}

// A new object for the display: it must not share the page's copy, which the page keeps editing.
SgFont *configWgtNewFont(SgFont *copy)
{
    auto *font = new SgFont(*copy);
    // The new font is marked as modified while the page's copy loses its marks. Without the second
    // step the next apply would find hasChanges() still set and replace the font again with no new
    // edit.
    font->setModified();
    copy->clearChanges();
    return font;
}

// Returns false so that a validation can show its message and fail in a single return statement.
bool configWgtWarn(const QString &text)
{
    QMessageBox::warning(nullptr, QCoreApplication::translate("PdmvDisplayConfigWgt", "Aviso..."), text,
                         QMessageBox::Ok);
    return false;
}

// A display without a colour counts as different. The page shows white in that case, so the first
// apply writes that white explicitly. Alpha takes no part in the comparison.
bool configWgtColorDiffers(const QColor &color, const SgColor *current)
{
    return !current || color.red() != current->r() || color.green() != current->g() ||
           color.blue() != current->b();
}

SgColor configWgtSgColor(const QColor &color)
{
    return SgColor(color.red(), color.green(), color.blue());
}

// The painter remembers the last pen and font it drew with; those may just have been replaced.
void configWgtForgetPainterParts(PdmvSgDisplaySet *set)
{
    SgGraphic *graphic = set->graphic ? set->graphic->graphic() : nullptr;
    if (SgPainter *painter = graphic ? graphic->painter() : nullptr)
        painter->setStyle(nullptr);
}

} // namespace

// The records are read before the widgets are filled, because buildAxisList and the grid loop work
// from them. The signals are connected last, so that filling the fields is not reported as a
// change through dataChanged.
PdmvDisplayConfigWgt::PdmvDisplayConfigWgt(PdmvSgDisplaySet *set, const QStringList &tags,
                                           const QStringList &tagDescriptions, bool horInversion,
                                           bool verInversion, bool horLog, bool verLog, QWidget *parent)
    : QTabWidget(parent), m_set(set), m_tags(tags), m_tagDescriptions(tagDescriptions),
      m_horInversion(horInversion), m_verInversion(verInversion), m_horLog(horLog), m_verLog(verLog)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::PdmvDisplayConfigWgt");
    setupUi(this);
    QToolButton *tagButtons[3] = {_titleTextBtn, _subtitleTextBtn, _axesTitleTextBtn};
    QLineEdit *tagTargets[3] = {_titleTextLed, _subtitleTextLed, _axesTitleTextLed};
    // The two arrays run in parallel: button i opens a menu made for field i. Without tags there
    // is nothing to insert, so the buttons are hidden and get no menu.
    for (int i = 0; i < 3; ++i) {
        if (m_tags.isEmpty()) {
            tagButtons[i]->hide();
            continue;
        }
        auto *menu = new PdmvTagMenu(this, tagTargets[i]);
        tagButtons[i]->setMenu(menu->buildMenu(m_tags, m_tagDescriptions));
        tagButtons[i]->setPopupMode(QToolButton::InstantPopup);
    }
    // The order of this array fixes the editor numbers: editor 2 * g + k belongs to grid g (0
    // horizontal, 1 vertical) and pen k (0 major, 1 minor). The minor pen of the vertical grid is
    // thus 2 * 1 + 1 = 3. storeSettings counts on the same order.
    QGroupBox *penBoxes[4] = {_horLine1Gbx, _horLine2Gbx, _verLine1Gbx, _verLine2Gbx};
    for (int i = 0; i < 4; ++i) {
        m_penEditors[i] = new SgPenEditionWgt(false, penBoxes[i]);
        penBoxes[i]->layout()->addWidget(m_penEditors[i]);
    }
    _graphBgColorPkr->standardColors();
    _plotBgColorPkr->standardColors();
    // The validators only filter typing. An empty field or a lone minus sign can still stand in
    // the edit, so the texts have to pass validateCurrentAxis before they are used as numbers.
    for (QLineEdit *edit : {_axesLimitsFirstLed, _axesLimitsLastLed, _axesScaleMajorLed})
        edit->setValidator(new QDoubleValidator(edit));
    _axesTree->setColumnCount(1);
    _axesTree->setHeaderHidden(true);
    _axesTree->setItemsExpandable(false);
    _axesTree->setRootIsDecorated(false);

    readGeneralSettings();
    readAxes();
    readGrids();

    _titleTextLed->setText(m_title);
    _subtitleTextLed->setText(m_subtitle);
    _graphBgColorPkr->setCurrentColor(m_graphColor);
    _plotBgColorPkr->setCurrentColor(m_plotColor);
    buildAxisList();
    GridRecord *grids[2] = {&m_horGrid, &m_verGrid};
    QGroupBox *gridBoxes[2] = {_horLineGbx, _verLineGbx};
    for (int g = 0; g < 2; ++g) {
        if (!grids[g]->grid)
            continue;
        gridBoxes[g]->setChecked(grids[g]->visible);
        for (int k = 0; k < 2; ++k) {
            SgPenEditionWgt *editor = m_penEditors[2 * g + k];
            // The editor receives a plain pointer to the pen that the record owns.
            // updatePenFromInterface later writes into that same pen, and applyGrid reads it from
            // the record.
            editor->setPen(k == 0 ? grids[g]->major.get() : grids[g]->minor.get());
            editor->updateInterfaceFromPen();
        }
    }
    connectChangeSignals();
    setCurrentWidget(_graphTab);
}

// The editors are child widgets, which the QWidget base destroys after the members of this class,
// pens included, are gone. Detaching them here keeps them from holding pointers to deleted pens in
// between.
PdmvDisplayConfigWgt::~PdmvDisplayConfigWgt()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::~PdmvDisplayConfigWgt");
    // The editors point into the records; they must not outlive them.
    for (SgPenEditionWgt *editor : m_penEditors)
        editor->setPen(nullptr);
}

void PdmvDisplayConfigWgt::connectChangeSignals()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::connectChangeSignals");
    connect(_titleFontBtn, &QPushButton::clicked, this, &PdmvDisplayConfigWgt::titleFontChangeRequested);
    connect(_subtitleFontBtn, &QPushButton::clicked, this, &PdmvDisplayConfigWgt::subtitleFontChangeRequested);
    connect(_axesTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvDisplayConfigWgt::axesSelectionChanged);
    // The automatic button of a pair is enough: choosing the manual one unchecks it, and toggled
    // is emitted for both directions. The same holds for the step buttons.
    connect(_axesLimitsAutoRdb, &QRadioButton::toggled, this, &PdmvDisplayConfigWgt::axesAutoModeChanged);
    connect(_axesTitleFontBtn, &QPushButton::clicked, this, &PdmvDisplayConfigWgt::axesFontChangeRequested);
    connect(_axesScaleLogChk, &QCheckBox::toggled, this, &PdmvDisplayConfigWgt::axesLogModeChanged);
    connect(_axesScaleShowMinorChk, &QCheckBox::toggled, this, &PdmvDisplayConfigWgt::axesShowMinorModeChanged);
    connect(_scaleAutoRdb, &QRadioButton::toggled, this, &PdmvDisplayConfigWgt::axesSpacerAutoModeChanged);

    // Qt runs the slots of a signal in the order of connection. The handlers above are connected
    // before dataChanged, so the fields are already enabled or disabled when a listener hears of
    // the change.
    for (QLineEdit *edit : {_titleTextLed, _subtitleTextLed, _axesTitleTextLed, _axesLimitsFirstLed,
                            _axesLimitsLastLed, _axesScaleMajorLed})
        connect(edit, &QLineEdit::textChanged, this, &PdmvDisplayConfigWgt::dataChanged);
    for (QtColorPicker *picker : {_graphBgColorPkr, _plotBgColorPkr})
        connect(picker, &QtColorPicker::colorChanged, this, &PdmvDisplayConfigWgt::dataChanged);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             _scaleAutoRdb, _axesLimitsAutoRdb, _axesLimitsInvChk, _axesScaleLogChk, _axesScaleShowMinorChk})
        connect(button, &QAbstractButton::toggled, this, &PdmvDisplayConfigWgt::dataChanged);
    for (QGroupBox *box : {_horLineGbx, _verLineGbx})
        connect(box, &QGroupBox::toggled, this, &PdmvDisplayConfigWgt::dataChanged);
    connect(_axesScaleMinorSpb, &QSpinBox::valueChanged, this, &PdmvDisplayConfigWgt::dataChanged);
    for (SgPenEditionWgt *editor : m_penEditors)
        connect(editor, &SgPenEditionWgt::dataChanged, this, &PdmvDisplayConfigWgt::dataChanged);
}

// Without a title or subtitle area its box is disabled and its font pointer stays null. Code that
// uses these fonts must therefore test the area first, as applyGeneralSettings and the font slots
// do. A missing background colour is shown as white.
void PdmvDisplayConfigWgt::readGeneralSettings()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::readGeneralSettings");
    _titleGroupBox->setEnabled(m_set->titleArea != nullptr);
    _subtitleGroupBox->setEnabled(m_set->subtitleArea != nullptr);
    if (m_set->titleArea) {
        m_title = m_set->title();
        m_titleFont.reset(configWgtFontCopy(m_set->titleFont()));
        m_titleDesired = m_set->titleDesiredTextSize();
        m_titleMinimum = m_set->titleMinimumTextSize();
    }
    if (m_set->subtitleArea) {
        m_subtitle = m_set->subtitle();
        m_subtitleFont.reset(configWgtFontCopy(m_set->subtitleFont()));
        m_subtitleDesired = m_set->subtitleDesiredTextSize();
        m_subtitleMinimum = m_set->subtitleMinimumTextSize();
    }
    const SgColor *graph = m_set->graphBackgroundColor();
    m_graphColor = graph ? graph->toQColor() : QColor(Qt::white);
    const SgColor *plot = m_set->plotBackgroundColor();
    m_plotColor = plot ? plot->toQColor() : QColor(Qt::white);
}

// One record is added for each axis area, even one that cannot be edited, so that a position in
// m_axes is also the axis number that the m_set calls expect. Skipping an area here would shift
// the titles and fonts of the later axes.
void PdmvDisplayConfigWgt::readAxes()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::readAxes");
    for (int i = 0; i < m_set->axeAreas.size(); ++i) {
        auto record = std::make_unique<AxisRecord>();
        SgAxeArea *area = m_set->axeAreas.at(i);
        record->controller = area ? area->axeController() : nullptr;
        // A controller without an axis is treated like no controller at all. The other methods
        // rely on this: once record.controller is set, they use its axe() without a test.
        SgAxe *axe = record->controller ? record->controller->axe() : nullptr;
        if (axe) {
            SgScale *scale = axe->scale();
            record->title = m_set->axisTitle(i);
            record->font.reset(configWgtFontCopy(m_set->axisTitleFont(i)));
            record->desiredSize = m_set->axisDesiredTextSize(i);
            record->minimumSize = m_set->axisMinimumTextSize(i);
            record->autoLimits = record->controller->autoMode();
            record->inverted = axe->inv();
            double first = 0, last = 0;
            record->controller->limits(&first, &last);
            record->firstLimit = configWgtNumber(scale, first);
            record->lastLimit = configWgtNumber(scale, last);
            record->logarithmic = axe->log();
            // The page shows the step without its sign. When it is applied, the sign is taken
            // again from the order of the two limits. Without a scale the step is shown as 0 and
            // counted as automatic, and applyAxes leaves the steps alone.
            record->majorStep = configWgtNumber(scale, scale ? std::fabs(scale->majorStep()) : 0.0);
            record->showMinor = axe->showMinor();
            record->minorSubdivisions = configWgtSubdivisions(scale, record->logarithmic);
            record->autoStep = scale ? scale->autoMode() : true;
        } else {
            // An axis area made without a controller cannot be edited; it keeps its number.
            record->controller = nullptr;
        }
        m_axes.push_back(std::move(record));
    }
}

// The caller owns the copy, and a null pen gives a default one. When there is a painter, the width
// is converted to pixels, from millimetres if that is its unit. clearChanges comes after the
// conversion, so that the conversion itself does not pass for an edit in applyGrid.
SgPen *PdmvDisplayConfigWgt::editablePenCopy(const SgPen *pen) const
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::editablePenCopy");
    auto *copy = pen ? new SgPen(*pen) : new SgPen;
    SgGraphic *graphic = m_set->graphic ? m_set->graphic->graphic() : nullptr;
    if (SgPainter *painter = graphic ? graphic->painter() : nullptr)
        copy->setWidth(painter->sizeToPixelsX(copy->width(), copy->widthUnit() == MM), PIXELS);
    copy->clearChanges();
    return copy;
}

// Once the grid exists, both pens are set, even if a style or its pen is missing. applyGrid uses
// them without a null test.
void PdmvDisplayConfigWgt::readGrid(GridRecord &record)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::readGrid");
    if (!record.grid)
        return;
    record.visible = record.grid->visible();
    SgStyle *major = record.grid->style();
    SgStyle *minor = record.grid->minorStyle();
    record.major.reset(editablePenCopy(major ? major->pen() : nullptr));
    record.minor.reset(editablePenCopy(minor ? minor->pen() : nullptr));
}

void PdmvDisplayConfigWgt::readGrids()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::readGrids");
    m_horGrid.grid = m_set->horizontalGrid();
    m_verGrid.grid = m_set->verticalGrid();
    // With no grid at all the tab is taken out, but removeTab does not delete the page, so its
    // boxes and editors remain valid. The null grid pointers make the later loops skip them.
    if (!m_horGrid.grid && !m_verGrid.grid) {
        removeTab(indexOf(_gridTab));
        return;
    }
    readGrid(m_horGrid);
    readGrid(m_verGrid);
    // The list holds a null for a grid that exists and the box for one that is missing, so the
    // loop switches off just the boxes that have nothing to edit.
    for (QGroupBox *box : {m_horGrid.grid ? nullptr : _horLineGbx, m_verGrid.grid ? nullptr : _verLineGbx}) {
        if (!box)
            continue;
        box->setChecked(false);
        box->setEnabled(false);
    }
}

// A number out of range or an axis without a controller also gives false, so false alone does not
// prove that the axis is horizontal.
bool PdmvDisplayConfigWgt::axisVertical(int axis) const
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axisVertical");
    const AxisRecord *record = axis >= 0 && axis < int(m_axes.size()) ? m_axes[axis].get() : nullptr;
    return record && record->controller && record->controller->axe()->direction() == SgAxe::VERTICAL;
}

// Fills the tree with one group per direction and picks the axis to show first. m_selecting is set
// meanwhile, so that axesSelectionChanged, once connected, ignores the selection changes made here
// and does not validate or store a half-built state.
void PdmvDisplayConfigWgt::buildAxisList()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::buildAxisList");
    m_selecting = true;
    _axesTree->clear();
    m_horGroup = new QTreeWidgetItem(_axesTree);
    m_verGroup = new QTreeWidgetItem(_axesTree);
    m_currentAxis = -1;
    int firstHorizontal = -1, firstVertical = -1;
    for (int i = 0; i < int(m_axes.size()); ++i) {
        AxisRecord &record = *m_axes[i];
        if (!record.controller)
            continue;
        const bool vertical = axisVertical(i);
        record.item = new QTreeWidgetItem(vertical ? m_verGroup : m_horGroup);
        record.item->setText(0, m_set->axisTitleText(i));
        // The axis number travels with the item because its place in the tree says nothing about
        // it. If area 0 is horizontal, area 1 has no controller and area 2 is vertical, the first
        // vertical item carries 2.
        record.item->setData(0, Qt::UserRole, i);
        int &first = vertical ? firstVertical : firstHorizontal;
        if (first < 0)
            first = i;
    }
    // A horizontal axis is preferred. If axis 0 is vertical and axis 1 horizontal, the page starts
    // with axis 1. With no editable axis the value stays -1, which the other methods test.
    m_currentAxis = firstHorizontal >= 0 ? firstHorizontal : firstVertical;
    QFont italic = _axesTree->font();
    italic.setItalic(true);
    m_horGroup->setText(0, tr("Eixos horizontais (%1)").arg(m_horGroup->childCount()));
    m_verGroup->setText(0, tr("Eixos verticais (%1)").arg(m_verGroup->childCount()));
    for (QTreeWidgetItem *group : {m_horGroup, m_verGroup}) {
        group->setFont(0, italic);
        // A disabled group cannot be selected, so a header without children does not start a
        // change of axis.
        group->setDisabled(group->childCount() == 0);
    }
    _axesTree->expandAll();
    if (m_currentAxis >= 0) {
        QTreeWidgetItem *item = m_axes[m_currentAxis]->item;
        _axesTree->setCurrentItem(item);
        _axesTree->scrollToItem(item);
    }
    m_selecting = false;
    showCurrentAxis();
}

// Loads the fields from the record at m_currentAxis; unstored field contents are overwritten.
// Signals are blocked while loading, because this is not an edit by the user. The slots that
// enable fields do not run either, hence the direct call to applyEnablingRules at the end.
void PdmvDisplayConfigWgt::showCurrentAxis()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::showCurrentAxis");
    if (m_currentAxis < 0) {
        _axesTitleGbx->setEnabled(false);
        _axesLimitsGbx->setEnabled(false);
        _axesScaleGbx->setEnabled(false);
        return;
    }
    const AxisRecord &record = *m_axes[m_currentAxis];
    const bool vertical = axisVertical(m_currentAxis);
    QWidget *fields[] = {_axesTitleTextLed, _axesLimitsAutoRdb, _axesLimitsManualRdb, _scaleAutoRdb,
                         _scaleManualRdb, _axesLimitsFirstLed, _axesLimitsLastLed, _axesLimitsInvChk,
                         _axesScaleLogChk, _axesScaleShowMinorChk, _axesScaleMajorLed, _axesScaleMinorSpb};
    for (QWidget *field : fields)
        field->blockSignals(true);
    _axesTitleTextLed->setText(record.title);
    (record.autoLimits ? _axesLimitsAutoRdb : _axesLimitsManualRdb)->setChecked(true);
    (record.autoStep ? _scaleAutoRdb : _scaleManualRdb)->setChecked(true);
    // On a vertical axis the first field is the top, which holds the last limit. An axis from 0 to
    // 100 shows 100 at the top and 0 at the base. storeCurrentAxis swaps them back, so both places
    // must change together.
    if (vertical) {
        _axesLimitsFirstLbl->setText(tr("Topo:"));
        _axesLimitsLastLbl->setText(tr("Base:"));
        _axesLimitsFirstLed->setText(record.lastLimit);
        _axesLimitsLastLed->setText(record.firstLimit);
    } else {
        _axesLimitsFirstLbl->setText(tr("Esquerda:"));
        _axesLimitsLastLbl->setText(tr("Direita:"));
        _axesLimitsFirstLed->setText(record.firstLimit);
        _axesLimitsLastLed->setText(record.lastLimit);
    }
    _axesLimitsInvChk->setVisible(vertical ? m_verInversion : m_horInversion);
    _axesScaleLogChk->setVisible(vertical ? m_verLog : m_horLog);
    _axesLimitsInvChk->setChecked(record.inverted);
    _axesScaleLogChk->setChecked(record.logarithmic);
    _axesScaleShowMinorChk->setChecked(record.showMinor);
    _axesScaleMajorLed->setText(record.majorStep);
    _axesScaleMinorSpb->setValue(record.minorSubdivisions);
    for (QWidget *field : fields)
        field->blockSignals(false);
    applyEnablingRules();
}

// Inversion can be chosen with automatic limits, and typed limits with manual ones. Steps can be
// typed for a manual, linear scale, and the subdivisions also need the minor marks shown.
// storeCurrentAxis reads the enabled state of the subdivision box, so a change to these rules also
// changes what is stored.
void PdmvDisplayConfigWgt::applyEnablingRules()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::applyEnablingRules");
    const bool autoLimits = _axesLimitsAutoRdb->isChecked();
    const bool manualLinearStep = !_scaleAutoRdb->isChecked() && !_axesScaleLogChk->isChecked();
    _axesLimitsInvChk->setEnabled(autoLimits);
    _axesLimitsFirstLed->setEnabled(!autoLimits);
    _axesLimitsLastLed->setEnabled(!autoLimits);
    _axesScaleMajorLed->setEnabled(manualLinearStep);
    _axesScaleMinorSpb->setEnabled(manualLinearStep && _axesScaleShowMinorChk->isChecked());
}

// The new state is not needed as an argument: the rules depend on several controls together and
// read them again. The three slots below work the same way.
void PdmvDisplayConfigWgt::axesAutoModeChanged(bool)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axesAutoModeChanged");
    applyEnablingRules();
}

void PdmvDisplayConfigWgt::axesLogModeChanged(bool)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axesLogModeChanged");
    applyEnablingRules();
}

void PdmvDisplayConfigWgt::axesShowMinorModeChanged(bool)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axesShowMinorModeChanged");
    applyEnablingRules();
}

void PdmvDisplayConfigWgt::axesSpacerAutoModeChanged(bool)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axesSpacerAutoModeChanged");
    applyEnablingRules();
}

// Moves the page to the selected axis once the fields of the present one are valid and stored. A
// click on a group header stands for its first axis. The selection changes made in here come back
// to this slot, and m_selecting makes it return at once.
void PdmvDisplayConfigWgt::axesSelectionChanged(const QItemSelection &selected, const QItemSelection &oldSelection)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axesSelectionChanged");
    if (m_selecting || selected.indexes().isEmpty())
        return;
    QTreeWidgetItem *item = _axesTree->itemFromIndex(selected.indexes().first());
    if (item && (item == m_horGroup || item == m_verGroup))
        item = item->childCount() > 0 ? item->child(0) : nullptr;
    if (!item)
        return;
    const int axis = item->data(0, Qt::UserRole).toInt();
    m_selecting = true;
    if (axis != m_currentAxis) {
        // On refusal the selection returns to the old item and m_currentAxis is unchanged, so the
        // rejected text stays in the fields for correction.
        if (!validateCurrentAxis()) {
            if (!oldSelection.indexes().isEmpty())
                _axesTree->setCurrentIndex(oldSelection.indexes().first());
            m_selecting = false;
            return;
        }
        // This must run before m_currentAxis changes, because it writes the fields into the record
        // of that number. Later, the old axis's values would land in the new axis's record.
        storeCurrentAxis();
    }
    _axesTree->setCurrentItem(item);
    m_selecting = false;
    m_currentAxis = axis;
    showCurrentAxis();
}

// The dialog works on the page's own font copy and sizes, so the display does not change until the
// page is applied. No field of the page changes with them, so dataChanged is emitted by hand. A
// null font or a cancelled dialog gives false.
bool PdmvDisplayConfigWgt::runFontDialog(SgFont *font, int *desired, int *minimum)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::runFontDialog");
    if (!font)
        return false;
    PdmvFontConfigDlg dialog(font, desired, minimum, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    emit dataChanged();
    return true;
}

void PdmvDisplayConfigWgt::titleFontChangeRequested()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::titleFontChangeRequested");
    if (m_set->titleArea)
        runFontDialog(m_titleFont.get(), &m_titleDesired, &m_titleMinimum);
}

void PdmvDisplayConfigWgt::subtitleFontChangeRequested()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::subtitleFontChangeRequested");
    if (m_set->subtitleArea)
        runFontDialog(m_subtitleFont.get(), &m_subtitleDesired, &m_subtitleMinimum);
}

// The font and sizes go straight into the axis record, not through the fields, and so need no step
// in storeCurrentAxis.
void PdmvDisplayConfigWgt::axesFontChangeRequested()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::axesFontChangeRequested");
    if (m_currentAxis < 0)
        return;
    AxisRecord &record = *m_axes[m_currentAxis];
    runFontDialog(record.font.get(), &record.desiredSize, &record.minimumSize);
}

// Checks the fields as they stand, not the record, and tells the user what is wrong. It returns
// true if there is no current axis. The controller needs no test, since buildAxisList gives items
// only to axes that have one.
bool PdmvDisplayConfigWgt::validateCurrentAxis()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::validateCurrentAxis");
    if (m_currentAxis < 0)
        return true;
    SgAxe *axe = m_axes[m_currentAxis]->controller->axe();
    // Whether the axis takes the logarithmic mode is only known by trying; the apply makes it.
    if (!axe->log() && _axesScaleLogChk->isChecked()) {
        if (!axe->setLog(true))
            return configWgtWarn(tr("Eixo \"%1\" não pode ser marcado como logarítmico.\n"
                                    "Verifique os limites da escala e os valores da série.")
                                     .arg(m_set->axisTitleText(m_currentAxis)));
        axe->setLog(false);
    }
    PdmvAxisPage page;
    page.vertical = axisVertical(m_currentAxis);
    page.inverted = axe->inv();
    page.inversionOffered = page.vertical ? m_verInversion : m_horInversion;
    page.autoLimits = _axesLimitsAutoRdb->isChecked();
    // The texts go in as the fields show them: on a vertical axis the first one is the top, that
    // is, the last limit. page.vertical says which reading applies.
    page.firstField = _axesLimitsFirstLed->text();
    page.lastField = _axesLimitsLastLed->text();
    page.logarithmic = _axesScaleLogChk->isChecked();
    page.autoStep = _scaleAutoRdb->isChecked();
    page.majorStep = _axesScaleMajorLed->text();
    QString message;
    if (!pdmvCheckAxisPage(page, &message))
        return configWgtWarn(message);
    return true;
}

// Copies the fields as they are, without checking them; axesSelectionChanged validates before it
// calls this.
void PdmvDisplayConfigWgt::storeCurrentAxis()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::storeCurrentAxis");
    if (m_currentAxis < 0)
        return;
    AxisRecord &record = *m_axes[m_currentAxis];
    record.title = _axesTitleTextLed->text();
    record.autoLimits = _axesLimitsAutoRdb->isChecked();
    record.inverted = _axesLimitsInvChk->isChecked();
    const QString firstField = _axesLimitsFirstLed->text().trimmed();
    const QString secondField = _axesLimitsLastLed->text().trimmed();
    const bool vertical = axisVertical(m_currentAxis);
    // Undoes the swap made in showCurrentAxis: 100 at the top and 0 at the base are stored as
    // first limit 0 and last limit 100.
    record.firstLimit = vertical ? secondField : firstField;
    record.lastLimit = vertical ? firstField : secondField;
    record.logarithmic = _axesScaleLogChk->isChecked();
    record.autoStep = _scaleAutoRdb->isChecked();
    record.majorStep = _axesScaleMajorLed->text().trimmed();
    record.showMinor = _axesScaleShowMinorChk->isChecked();
    // The spin box cannot show 0 subdivisions: it is read only where the user can edit it.
    if (_axesScaleMinorSpb->isEnabled())
        record.minorSubdivisions = _axesScaleMinorSpb->value();
}

// Only the current axis has to be taken from the fields, because the others were stored when the
// selection left them. The pen editors write into the pens of the grid records.
void PdmvDisplayConfigWgt::storeSettings()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::storeSettings");
    m_title = _titleTextLed->text();
    m_subtitle = _subtitleTextLed->text();
    m_graphColor = _graphBgColorPkr->currentColor();
    m_plotColor = _plotBgColorPkr->currentColor();
    storeCurrentAxis();
    GridRecord *grids[2] = {&m_horGrid, &m_verGrid};
    QGroupBox *boxes[2] = {_horLineGbx, _verLineGbx};
    for (int g = 0; g < 2; ++g) {
        if (!grids[g]->grid)
            continue;
        grids[g]->visible = boxes[g]->isChecked();
        m_penEditors[2 * g]->updatePenFromInterface();
        m_penEditors[2 * g + 1]->updatePenFromInterface();
    }
}

// Setters are called only for values that differ, so applying an unchanged page does not touch
// titles, fonts or sizes. The area tests also guard the font pointers, which are null without an
// area.
void PdmvDisplayConfigWgt::applyGeneralSettings()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::applyGeneralSettings");
    if (m_set->titleArea) {
        if (m_title != m_set->title())
            m_set->setTitle(m_title);
        if (m_titleFont->hasChanges())
            m_set->setTitleFont(configWgtNewFont(m_titleFont.get()));
        if (m_titleDesired != m_set->titleDesiredTextSize() || m_titleMinimum != m_set->titleMinimumTextSize())
            m_set->setTitleTextSize(m_titleDesired, m_titleMinimum);
    }
    if (m_set->subtitleArea) {
        if (m_subtitle != m_set->subtitle())
            m_set->setSubtitle(m_subtitle);
        if (m_subtitleFont->hasChanges())
            m_set->setSubtitleFont(configWgtNewFont(m_subtitleFont.get()));
        if (m_subtitleDesired != m_set->subtitleDesiredTextSize() ||
            m_subtitleMinimum != m_set->subtitleMinimumTextSize())
            m_set->setSubtitleTextSize(m_subtitleDesired, m_subtitleMinimum);
    }
    if (configWgtColorDiffers(m_graphColor, m_set->graphBackgroundColor()))
        m_set->setGraphBackgroundColor(configWgtSgColor(m_graphColor));
    if (m_set->plotArea && configWgtColorDiffers(m_plotColor, m_set->plotBackgroundColor()))
        m_set->setPlotBackgroundColor(configWgtSgColor(m_plotColor));
    configWgtForgetPainterParts(m_set);
}

// The logarithmic mode is set before the limits and steps, because the step code below asks the
// axis itself whether it is logarithmic. The step texts are used for linear axes only.
void PdmvDisplayConfigWgt::applyAxes()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::applyAxes");
    bool logChanged = false;
    for (int i = 0; i < int(m_axes.size()); ++i) {
        AxisRecord &r = *m_axes[i];
        if (!r.controller)
            continue;
        SgAxe *a = r.controller->axe();
        SgScale *scale = a->scale();
        const bool wasLog = a->log();
        if (r.title != m_set->axisTitle(i)) {
            m_set->setAxisTitle(i, r.title);
            if (r.item)
                r.item->setText(0, m_set->axisTitleText(i));
        }
        if (r.font->hasChanges())
            m_set->setAxisTitleFont(i, configWgtNewFont(r.font.get()));
        if (r.desiredSize != m_set->axisDesiredTextSize(i) || r.minimumSize != m_set->axisMinimumTextSize(i))
            m_set->setAxisTextSize(i, r.desiredSize, r.minimumSize);
        if (r.logarithmic != a->log())
            a->setLog(r.logarithmic);

        // The limits take one of three branches: the automatic mode was switched, manual limits
        // were edited, or the inversion changed under automatic limits. axeLimitsChanged is thus
        // emitted at most once for an axis.
        if (r.autoLimits != r.controller->autoMode()) {
            r.controller->setAutoMode(r.autoLimits);
            if (r.autoLimits)
                a->setInv(r.inverted);
            r.controller->setLimits(readShownNumber(r.firstLimit, nullptr), readShownNumber(r.lastLimit, nullptr));
            emit axeLimitsChanged(a);
        } else if (!r.autoLimits) {
            double first = 0, last = 0;
            r.controller->limits(&first, &last);
            // Comparing texts keeps rounding from counting as an edit. If the scale shows 0.33333
            // as 0.333, the untouched field still matches and the axis keeps its exact limit.
            if (r.firstLimit != configWgtNumber(scale, first) || r.lastLimit != configWgtNumber(scale, last)) {
                r.controller->setLimits(readShownNumber(r.firstLimit, nullptr), readShownNumber(r.lastLimit, nullptr));
                emit axeLimitsChanged(a);
            }
        } else if (r.inverted != a->inv()) {
            // The axis can hold fixed limits although its controller is automatic. It is then made
            // automatic around setInv and given its old limits in reverse: 0 to 100 comes back as
            // 100 to 0. The limits are read first, before the change of mode.
            const bool axeFixed = !a->autoMode();
            double first = 0, last = 0;
            if (axeFixed) {
                a->limits(&first, &last);
                a->setAutoMode(true);
            }
            a->setInv(r.inverted);
            if (axeFixed)
                a->setLimits(last, first);
            emit axeLimitsChanged(a);
        }

        // The step takes its sign from the order of the record's limits. With limits 100 and 0, a
        // step of 20 and 3 subdivisions, major is -20 and minor is -20 / 4 = -5.
        // configWgtSubdivisions turns these back into 3. No subdivisions give a minor step of 0.
        const auto setStepsFromRecord = [&r, a]() {
            double major = std::fabs(readShownNumber(r.majorStep, nullptr));
            if (readShownNumber(r.firstLimit, nullptr) > readShownNumber(r.lastLimit, nullptr))
                major = -major;
            const double minor = r.minorSubdivisions != 0 ? major / (r.minorSubdivisions + 1) : 0.0;
            a->setStep(major, minor);
        };
        if (scale && r.autoStep != scale->autoMode()) {
            scale->setAutoMode(r.autoStep);
            if (!r.autoStep && !a->log())
                setStepsFromRecord();
        } else if (scale && !r.autoStep && !a->log()) {
            // An unchanged step is not written again, because the typed text would replace the
            // exact value with its rounded form.
            if (r.majorStep != configWgtNumber(scale, std::fabs(scale->majorStep())) ||
                r.minorSubdivisions != configWgtSubdivisions(scale, false))
                setStepsFromRecord();
        }
        if (r.showMinor != a->showMinor())
            a->setShowMinor(r.showMinor);
        // The axis is asked for its mode instead of the record, so only a change that really took
        // place counts. The signal after the loop is emitted once, however many axes changed.
        if (a->log() != wasLog)
            logChanged = true;
    }
    configWgtForgetPainterParts(m_set);
    if (logChanged)
        emit axeLogConfigChanged();
}

// A pen goes to the grid only if the user edited it and the grid has a style to take it.
void PdmvDisplayConfigWgt::applyGrid(GridRecord &record)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::applyGrid");
    if (!record.grid)
        return;
    if (record.visible != record.grid->visible())
        record.grid->setVisible(record.visible);
    const std::pair<SgPen *, SgStyle *> pens[2] = {{record.major.get(), record.grid->style()},
                                                   {record.minor.get(), record.grid->minorStyle()}};
    for (const auto &pen : pens) {
        if (!pen.first->hasChanges() || !pen.second)
            continue;
        // The style gets a pen of its own, because the editor still points to the record's pen and
        // goes on editing it. Clearing the marks afterwards keeps the next apply from replacing
        // the pen again.
        auto *handed = new SgPen(*pen.first);
        handed->setModified();
        pen.second->replacePen(handed);
        pen.first->clearChanges();
    }
}

void PdmvDisplayConfigWgt::applyGrids()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::applyGrids");
    applyGrid(m_horGrid);
    applyGrid(m_verGrid);
    configWgtForgetPainterParts(m_set);
}

// The fields must be stored first, since the apply methods read the members and records, not the
// widgets. No validation runs here, so the fields should have passed validateCurrentAxis before
// this call.
void PdmvDisplayConfigWgt::updateDisplayFromInterface()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigWgt::updateDisplayFromInterface");
    storeSettings();
    applyGeneralSettings();
    applyAxes();
    applyGrids();
}

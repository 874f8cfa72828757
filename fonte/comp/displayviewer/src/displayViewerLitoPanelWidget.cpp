/*
 * Lets the user draw and edit the intervals of a well's lithology profile by picking depths on the
 * display. depthPicked is the way in: it finds the profile drawn in the picked column, then
 * creates or selects an interval according to the chosen mode. Typed depths, a change in the list
 * and the remove button act on the selected interval. Profile changes go through a short-lived
 * LithologyProfileEditor, which takes stored depths, while the panel keeps its own in the
 * display's unit and datum. m_busy keeps the signals raised by the panel's own edits from clearing
 * the selection.
 */
#include "displayViewerLitoPanelWidget.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "lithologyPickerDialog.h"
#include "lithologyProfileEditor.h"
#include "lithologyPrompts.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLitoTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "qtNumberText.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sglLitoArea.h"

#include <QButtonGroup>
#include <QCursor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>

namespace {

// Marks a depth not yet given. Zero would not do, being a possible depth; showDepths turns this
// value into an empty field.
constexpr double kDvLitoUnset = std::numeric_limits<double>::max();

QIcon dvLitoSwatch(LithologyManagerBase *lithologies, const QString &patternName)
{
    QPixmap swatch(20, 15);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    if (const LithologyPattern *pattern = lithologies ? lithologies->pattern(patternName) : nullptr)
        painter.setBrush(QBrush(pattern->image()));
    // The outline drawn by drawRect reaches one pixel past the given size, so 19 by 14 just fills
    // the 20 by 15 pixmap. Without a pattern only the frame appears.
    painter.drawRect(0, 0, 19, 14);
    return QIcon(swatch);
}

} // namespace

DisplayViewerLitoPanelWidget::DisplayViewerLitoPanelWidget(const QSet<int> &ids, LithologyManagerBase *lithologies,
                                                           PdmSemanticManager *semantics, PdmvMultiWellDisplay *display,
                                                           QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), m_lithologies(lithologies), m_semantics(semantics), m_display(display),
      m_topValue(kDvLitoUnset), m_baseValue(kDvLitoUnset)
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::DisplayViewerLitoPanelWidget");
    if (m_lithologies)
        connect(m_lithologies, &LithologyManagerBase::lithologiesChanged, this,
                &DisplayViewerLitoPanelWidget::litologyChanged, Qt::UniqueConnection);
    // The overlay exists only when the display has an overlay manager, so the methods that use
    // m_overlay test it first.
    if (m_display && m_display->overlayManager()) {
        m_overlay = new PdmvDisplayOverlay(m_display.data(), m_display->masterAxe(), nullptr, true);
        m_display->overlayManager()->addOverlay(m_overlay);
    }
    buildForm();
    // A set has no fixed order, so the ids are sorted to list the lithologies the same way each
    // time.
    QList<int> sorted = ids.values();
    std::sort(sorted.begin(), sorted.end());
    for (int id : sorted)
        addLithologyItem(id);
    // setChecked does not emit clicked, so only a click by the user clears the depths and updates
    // the remove button.
    m_modes[0]->setChecked(true);
    for (QRadioButton *mode : m_modes) {
        connect(mode, &QRadioButton::clicked, this, &DisplayViewerLitoPanelWidget::clearLEDs, Qt::UniqueConnection);
        connect(mode, &QRadioButton::clicked, this, &DisplayViewerLitoPanelWidget::setRemoveLitoCurveVisible,
                Qt::UniqueConnection);
    }
    connect(m_top, &QLineEdit::editingFinished, this, &DisplayViewerLitoPanelWidget::updateLitology, Qt::UniqueConnection);
    connect(m_base, &QLineEdit::editingFinished, this, &DisplayViewerLitoPanelWidget::updateLitology, Qt::UniqueConnection);
    if (m_display && m_display->styleManager()) {
        connect(m_display->styleManager(), &PdmvStyleManager::indexWorkUnitChanged, this,
                &DisplayViewerLitoPanelWidget::styleChanged, Qt::UniqueConnection);
        connect(m_display->styleManager(), &PdmvStyleManager::indexWorkDatumChanged, this,
                &DisplayViewerLitoPanelWidget::styleChanged, Qt::UniqueConnection);
    }
    // Connects the on_..._... slots by object name, so it has to come after buildForm has named
    // the widgets. Run at the end, it also keeps the filling of the list from reaching
    // on_litoList_currentItemChanged.
    QMetaObject::connectSlotsByName(this);
}

DisplayViewerLitoPanelWidget::~DisplayViewerLitoPanelWidget()
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::~DisplayViewerLitoPanelWidget");
    // Has to run while m_overlay is still set, because the area is taken out of the overlay before
    // it is freed.
    removeSelectionFeedback();
    // The overlay leaves the display with the panel, so that nothing draws a freed area.
    if (m_display && m_overlay && m_display->overlayManager())
        m_display->overlayManager()->removeOverlay(m_overlay, false);
    m_overlay = nullptr;
}

void DisplayViewerLitoPanelWidget::removeSelectionFeedback()
{
    if (!m_feedbackArea)
        return;
    // The overlay lives with the display's overlay manager.
    if (m_overlay && m_display)
        m_overlay->removeArea(m_feedbackArea);
    // The polygon is freed with the area that owns it, so its pointer is only cleared. The axe is
    // released last, after the area that refers to it.
    delete m_feedbackArea;
    m_feedbackArea = nullptr;
    m_polygon = nullptr;
    m_feedbackAxe.reset();
    if (m_display && m_display->host())
        m_display->host()->refresh(true);
}

void DisplayViewerLitoPanelWidget::showSelectionFeedback(SgPlotArea *area)
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::showSelectionFeedback");
    removeSelectionFeedback();
    // A null area means the one picked last: select redraws the highlight that way when only the
    // depths have changed.
    if (area)
        m_pickArea = area->name();
    SgPlotArea *pick = nullptr;
    SgGraphic *graphic = m_display && m_display->host() ? m_display->host()->graphic() : nullptr;
    // The area is searched for by name on every call instead of being kept as a pointer, since the
    // graphic may have dropped it since the last pick.
    for (SgArea *candidate : graphic ? graphic->areas() : std::list<SgArea *>()) {
        if (candidate->name() == m_pickArea && candidate->inherits("SgPlotArea"))
            pick = static_cast<SgPlotArea *>(candidate);
    }
    // A pick can only be found through m_display, so once pick is set the display may be used
    // without another test.
    if (m_selected < 0 || !m_curve || !pick || !m_overlay || !m_display->masterAxe())
        return;
    LithologyProfileEditor editor(m_group, m_curve);
    // The profile may have lost rows since the selection was made.
    if (m_selected >= editor.rowCount())
        return;
    const double top = toWork(editor.top(m_selected)), base = toWork(editor.base(m_selected));
    // A private axe from 0 to 1 lets the polygon span the full width of the column, whatever scale
    // the picked area has.
    auto *axe = new SgAxe("eixo", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    axe->setLimits(0.0, 1.0, true);
    m_feedbackArea = new SgPlotArea(nullptr, "FeedBackArea", pick->left(), pick->right(), pick->bottom(), pick->top(),
                                    m_display->masterAxe(), axe, false);
    m_overlay->addArea(m_feedbackArea);
    // The two lists pair up into corners: with top 100 and base 120 they are (100, 0), (120, 0),
    // (120, 1) and (100, 1), a rectangle across the column.
    auto *source = new SgPolygonDataSrc("litoFeedBack", {top, base, base, top}, "", {0, 0, 1, 1}, "");
    m_polygon = new SgPolygon("polygonFeedBack", source, true, false);
    m_polygon->style()->brush()->setFgColor(SgColor(0, 0, 255));
    m_polygon->style()->brush()->setFillStyle(FS_SOLID);
    m_polygon->style()->brush()->setAlpha(50);
    m_polygon->style()->pen()->setColor(SgColor(0, 255, 100));
    m_polygon->style()->pen()->setLineStyle(1);
    m_polygon->style()->pen()->setWidth(0.1, 1);
    m_polygon->setDirection(m_display->masterAxe()->direction());
    // The area owns the polygon; the axe goes with the area.
    m_feedbackArea->addObject(m_polygon, true, false, m_display->masterAxe(), axe, false, true);
    m_feedbackAxe.reset(axe);
    if (m_display->host()) {
        m_display->host()->relayout();
        m_display->host()->refresh(true);
    }
}

void DisplayViewerLitoPanelWidget::buildForm()
{
    // The names given to the list and the three push buttons are part of the wiring:
    // connectSlotsByName matches them against the slot names, so renaming one leaves its slot
    // unconnected.
    setObjectName(QStringLiteral("DisplayViewerLitoPanelWidget"));
    setWindowTitle(tr("Editor de litologias"));
    resize(287, 415);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(3, 0, 0, 3);
    auto *title = new QLabel(tr("Selecionar Litologia:"), this);
    title->setObjectName(QStringLiteral("titleLbl"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto *grid = new QGridLayout();
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("litoList"));
    m_list->setMinimumHeight(200);
    grid->addWidget(m_list, 0, 0, 4, 1);
    grid->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    auto *add = new QPushButton(this);
    add->setObjectName(QStringLiteral("addLitoBtn"));
    add->setIcon(QIcon(QStringLiteral(":/CurveStats/displayViewer_icons/displayViewerCurveStatsAdd.png")));
    auto *remove = new QPushButton(this);
    remove->setObjectName(QStringLiteral("removeLitoBtn"));
    remove->setIcon(QIcon(QStringLiteral(":/CurveStats/displayViewer_icons/displayViewerCurveStatsRemove.png")));
    grid->addWidget(add, 1, 1);
    grid->addWidget(remove, 2, 1);
    grid->addItem(new QSpacerItem(20, 99, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    layout->addLayout(grid);
    auto *modes = new QHBoxLayout();
    const char *names[3] = {"createMode1Rb", "createMode2Rb", "editModeRb"};
    const QString texts[3] = {tr("Criação unitária"), tr("Criação contínua"), tr("Edição")};
    // The group makes the modes exclusive, and its ids equal the indexes in m_modes: 0 creates
    // single intervals, 1 creates a continuous run, 2 edits.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_modes[i] = new QRadioButton(texts[i], this);
        m_modes[i]->setObjectName(QLatin1String(names[i]));
        group->addButton(m_modes[i], i);
        modes->addWidget(m_modes[i]);
    }
    layout->addLayout(modes);
    auto *box = new QGroupBox(tr("Topo / Base"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *depths = new QGridLayout(box);
    depths->addWidget(new QLabel(tr("Topo:"), box), 0, 0);
    m_top = new QLineEdit(box);
    m_top->setObjectName(QStringLiteral("topdepthLed"));
    depths->addWidget(m_top, 0, 1);
    depths->addWidget(new QLabel(tr("Base:"), box), 1, 0);
    m_base = new QLineEdit(box);
    m_base->setObjectName(QStringLiteral("bottonDepthLed"));
    depths->addWidget(m_base, 1, 1);
    // Typed depths take a decimal comma or point, whatever the locale; no validator: it would
    // keep Return from ending a text that is not yet a number, without a word. What is no depth
    // is told when the editing ends.
    layout->addWidget(box);
    m_removeCurve = new QPushButton(tr("Remover litologia"), this);
    m_removeCurve->setObjectName(QStringLiteral("removeLitoCurveBtn"));
    // Hidden until edit mode is clicked; see setRemoveLitoCurveVisible.
    m_removeCurve->hide();
    layout->addWidget(m_removeCurve);
    layout->addItem(new QSpacerItem(20, 128, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QRadioButton *DisplayViewerLitoPanelWidget::modeButton(int mode) const
{
    return mode >= 0 && mode < 3 ? m_modes[mode] : nullptr;
}

void DisplayViewerLitoPanelWidget::error(const QString &text)
{
    LithologyPrompts::instance()->critical(this, tr("Erro"), text);
}

void DisplayViewerLitoPanelWidget::addLithologyItem(int id)
{
    // Lithologies already listed and ids the catalogue does not know are silently ignored.
    if (hasLithologyItem(id) || !m_lithologies || !m_lithologies->lithologyMap().contains(id))
        return;
    const Lithology lithology = m_lithologies->lithology(id);
    // The catalogue keeps the Portuguese name; the list shows it in the interface language.
    auto *item =
        new QListWidgetItem(dvLitoSwatch(m_lithologies, lithology.patternName()), lithology.displayLeafName(), m_list);
    // The id stored here identifies the item in every later lookup; the text is only for display.
    item->setData(Qt::UserRole, id);
    // The first item becomes current, so that a depth can be picked in a creation mode right away.
    if (m_list->count() == 1)
        m_list->setCurrentRow(0);
}

bool DisplayViewerLitoPanelWidget::hasLithologyItem(int id) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toInt() == id)
            return true;
    }
    return false;
}

int DisplayViewerLitoPanelWidget::currentLithologyId() const
{
    // -1 means that no lithology is current.
    return m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toInt() : -1;
}

int DisplayViewerLitoPanelWidget::selectedRow() const
{
    return m_selected;
}

void DisplayViewerLitoPanelWidget::litologyChanged()
{
    // Runs from the end because taking a row out shifts the ones after it.
    for (int row = m_list->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = m_list->item(row);
        const int id = item->data(Qt::UserRole).toInt();
        if (!m_lithologies || !m_lithologies->lithologyMap().contains(id)) {
            // takeItem hands the item over to the caller, so it must be deleted here.
            delete m_list->takeItem(row);
            continue;
        }
        const Lithology lithology = m_lithologies->lithology(id);
        item->setText(lithology.displayName());
        item->setIcon(dvLitoSwatch(m_lithologies, lithology.patternName()));
    }
}

// Finds the lithology curve of the well that is really drawn on the display. The two outputs are
// written only when the result is true.
bool DisplayViewerLitoPanelWidget::findLithologyProfile(const PdmSharedWell &well, PdmSharedCurveGroup *group,
                                                        PdmSharedNumericCurve *curve) const
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::findLithologyProfile");
    if (!well || !m_semantics || !m_display)
        return false;
    const PdmSharedSemantic semantic = m_semantics->semanticByTag(lithologyInternalCodeTag());
    if (!semantic)
        return false;
    QList<PdmSharedCurve> curves;
    well->findCurvesBySemantic(semantic, &curves, false);
    // The columns that may hold the profile: the bound one, else every lithology track of the well.
    QList<SglLitoArea *> columns;
    // The same well may stand at more than one position, so the search does not stop at the first.
    for (int position = 0; position < m_display->numWells(); ++position) {
        if (m_display->well(position) != well)
            continue;
        for (const PdmvMultiWellDisplay::SharedTrack &track : m_display->trackListByType(position, 2)) {
            auto *lito = qobject_cast<PdmvLitoTrack *>(track.data());
            SglLitoArea *column = lito ? lito->litoArea() : nullptr;
            if (column && (!m_bound.area || column == m_bound.area))
                columns << column;
        }
    }
    // A well can have several curves with the lithology semantic; the one accepted is the one that
    // a collected column uses as its data source.
    for (const PdmSharedCurve &candidate : curves) {
        const PdmSharedNumericCurve numeric = candidate.objectCast<PdmNumericCurve>();
        bool drawn = false;
        for (SglLitoArea *column : columns) {
            auto *source = dynamic_cast<PdmvLitoDataSrc *>(column->data());
            drawn = drawn || (numeric && source && source->litoCurve() == numeric);
        }
        if (!drawn)
            continue;
        const PdmSharedCurveGroup owner = candidate->group();
        // Editing needs loaded data and an index made of intervals. The first drawn curve decides:
        // if it fails here, no other candidate is tried.
        if (!owner || !owner->loadData() || !owner->index().objectCast<PdmIntervalIndex>())
            return false;
        *group = owner;
        *curve = numeric;
        return true;
    }
    return false;
}

void DisplayViewerLitoPanelWidget::BoundLito::bind(SglLitoArea *lito)
{
    // The old area must be released before the pointer is replaced, or it would go on notifying
    // this observer. Binding null just lets go.
    if (area)
        stopObserving(area, EV_DATA);
    area = lito;
    if (area)
        observe(area, EV_DATA);
}

void DisplayViewerLitoPanelWidget::BoundLito::observedDestroyed(SgObserver *subject)
{
    // Drops the pointer when the observed area dies, so it is never left dangling.
    // findLithologyProfile then looks at all lithology tracks of the well again.
    if (area && subject == static_cast<SgObserver *>(area))
        area = nullptr;
}

// Converts a depth from the display's unit and datum to those in which the profile is stored.
// Without a style manager or an interval index the value is returned unchanged.
double DisplayViewerLitoPanelWidget::toStored(double work) const
{
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    const PdmSharedIntervalIndex index = m_group ? m_group->index().objectCast<PdmIntervalIndex>() : PdmSharedIntervalIndex();
    if (!styles || !index)
        return work;
    // The view is built anew on each call, so a change of unit or datum counts at once.
    const PdmSharedWorkIntervalIndex view = PdmWorkIntervalIndex::create(index, 0);
    view->setWorkUnit(styles->indexWorkUnit());
    view->setWorkDatum(styles->indexWorkDatum(), false);
    return view->fromWork(work);
}

// The inverse of toStored. Both must set up the view in the same way, or a depth would not survive
// the trip there and back.
double DisplayViewerLitoPanelWidget::toWork(double stored) const
{
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    const PdmSharedIntervalIndex index = m_group ? m_group->index().objectCast<PdmIntervalIndex>() : PdmSharedIntervalIndex();
    if (!styles || !index)
        return stored;
    const PdmSharedWorkIntervalIndex view = PdmWorkIntervalIndex::create(index, 0);
    view->setWorkUnit(styles->indexWorkUnit());
    view->setWorkDatum(styles->indexWorkDatum(), false);
    return view->toWork(stored);
}

QString DisplayViewerLitoPanelWidget::formatDepth(double value) const
{
    const PdmSharedIntervalIndex index = m_group ? m_group->index().objectCast<PdmIntervalIndex>() : PdmSharedIntervalIndex();
    return index ? PdmStyleUtils::formatValue(value, index->unit(), index->semantic()) : QString::number(value);
}

void DisplayViewerLitoPanelWidget::showDepths()
{
    // setText does not emit editingFinished, so refilling the fields does not start
    // updateLitology.
    m_top->setText(m_topValue == kDvLitoUnset ? QString() : formatDepth(m_topValue));
    m_base->setText(m_baseValue == kDvLitoUnset ? QString() : formatDepth(m_baseValue));
}

void DisplayViewerLitoPanelWidget::clearLEDs()
{
    // Edits made by the panel also fire the profile's change signals, which are connected to this
    // slot. Without this test they would wipe the selection in the middle of the operation.
    if (m_busy)
        return;
    removeSelectionFeedback();
    // m_anchor keeps its old value, which does no harm: with both fields empty the next continuous
    // pick sets it again.
    m_topValue = m_baseValue = kDvLitoUnset;
    m_selected = -1;
    showDepths();
}

void DisplayViewerLitoPanelWidget::setRemoveLitoCurveVisible()
{
    m_removeCurve->setVisible(m_modes[2]->isChecked());
}

void DisplayViewerLitoPanelWidget::on_addLitoBtn_clicked()
{
    LithologyPickerDialog picker(this, QCursor::pos(), m_lithologies, false);
    // 1 is the accepted result of a dialog; closing the picker any other way adds nothing.
    if (picker.exec() == 1)
        addLithologyItem(picker.selectedLithology());
}

void DisplayViewerLitoPanelWidget::on_removeLitoBtn_clicked()
{
    // With no current row takeItem returns null, and deleting null does nothing.
    delete m_list->takeItem(m_list->currentRow());
}

void DisplayViewerLitoPanelWidget::select(int row)
{
    m_selected = row;
    if (row < 0 || !m_curve) {
        clearLEDs();
        return;
    }
    LithologyProfileEditor editor(m_group, m_curve);
    // The depths are read back from the profile and not taken from what was picked or typed, so
    // the fields show the interval as stored.
    m_topValue = toWork(editor.top(row));
    m_baseValue = toWork(editor.base(row));
    showDepths();
    // The highlight is redrawn only if one is shown or an earlier pick has left the name of an
    // area.
    if (m_feedbackArea || !m_pickArea.empty())
        showSelectionFeedback(nullptr);
}

void DisplayViewerLitoPanelWidget::depthPicked(double depth, const PdmSharedWell &well, SgPlotArea *area,
                                               SglLitoArea *lito)
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::depthPicked");
    // The depths and the selected row belong to the previous well's profile and mean nothing in
    // another one.
    if (well != m_well) {
        clearLEDs();
        m_well = well;
    }
    // Another column is another profile: what was started or selected on the old one ends.
    if (lito != m_bound.area) {
        m_bound.bind(lito);
        if (lito)
            clearLEDs();
    }
    // Creating needs a lithology to write. Editing does not, because the picked interval brings
    // its own.
    if (!m_list->currentItem() && !m_modes[2]->isChecked()) {
        error(tr("Nenhuma litologia selecionada."));
        return;
    }
    PdmSharedCurveGroup group;
    PdmSharedNumericCurve curve;
    if (!findLithologyProfile(well, &group, &curve)) {
        error(tr("Erro ao identificar o perfil de litologias, recarregue o visualizador."));
        return;
    }
    if (group != m_group || curve != m_curve) {
        // The old profile is disconnected before the pointers are replaced; otherwise its changes
        // would go on clearing a selection made on the new one.
        if (m_curve)
            disconnect(m_curve.data(), nullptr, this, nullptr);
        if (m_group && m_group->index())
            disconnect(m_group->index().data(), nullptr, this, nullptr);
        m_group = group;
        m_curve = curve;
        // Any change of the profile made elsewhere (an undo, another editor) ends the selection.
        connect(m_curve.data(), &PdmCurve::curveDataChanged, this, &DisplayViewerLitoPanelWidget::clearLEDs,
                Qt::UniqueConnection);
        connect(m_group->index().data(), &PdmIndex::indexDataChanged, this, &DisplayViewerLitoPanelWidget::clearLEDs,
                Qt::UniqueConnection);
    }
    // Held while the profile is edited, so that its change signals do not reach past the guard in
    // clearLEDs.
    m_busy = true;
    if (m_modes[0]->isChecked())
        createInterval(depth, false);
    else if (m_modes[1]->isChecked())
        createInterval(depth, true);
    else
        selectIntervalAt(depth);
    m_busy = false;
    // Drawn once the row is settled; the area passed here also becomes the one remembered for
    // later redraws.
    showSelectionFeedback(area);
}

void DisplayViewerLitoPanelWidget::selectIntervalAt(double depth)
{
    LithologyProfileEditor editor(m_group, m_curve);
    const int row = editor.rowAt(toStored(depth));
    // Picking outside the rows, or on a row with a negative lithology, counts as picking nothing.
    if (row < 0 || editor.lithology(row) < 0) {
        // The caller has raised m_busy, and clearLEDs returns at once while it is up, so it has to
        // come down first.
        m_busy = false;
        clearLEDs();
        return;
    }
    select(row);
    const int id = editor.lithology(row);
    // Moving the current item would otherwise call on_litoList_currentItemChanged, which in edit
    // mode writes the lithology into the selected interval. Here the list only follows the
    // profile.
    const QSignalBlocker block(m_list);
    for (int r = m_list->count() - 1; r >= 0; --r) {
        if (m_list->item(r)->data(Qt::UserRole).toInt() == id) {
            m_list->setCurrentRow(r);
            return;
        }
    }
    addLithologyItem(id);
    m_list->setCurrentRow(m_list->count() - 1);
}

// Handles one pick in a creation mode. Whether an interval is already begun is read from the depth
// fields: an empty field is a depth still to come.
void DisplayViewerLitoPanelWidget::createInterval(double depth, bool continuous)
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::createInterval");
    if (continuous) {
        // In continuous mode the first pick only sets the anchor, and each later one closes an
        // interval and starts the next. Picks at 100, 120 and 150 give 100 to 120 and then 120 to
        // 150.
        if (m_top->text().isEmpty() && m_base->text().isEmpty()) {
            m_anchor = m_topValue = depth;
            showDepths();
            return;
        }
        m_topValue = std::min(depth, m_anchor);
        m_baseValue = std::max(depth, m_anchor);
        m_anchor = depth;
    } else {
        // Two filled fields are a finished interval, so this pick begins a new one.
        if (!m_top->text().isEmpty() && !m_base->text().isEmpty()) {
            m_topValue = m_baseValue = kDvLitoUnset;
            showDepths();
        }
        if (m_top->text().isEmpty()) {
            m_topValue = depth;
            // The earlier interval is deselected, so that text typed now does not change it.
            m_selected = -1;
            showDepths();
            return;
        }
        // The second pick may lie on either side of the first: 120 followed by 100 gives top 100
        // and base 120.
        if (depth >= m_topValue) {
            m_baseValue = depth;
        } else {
            m_baseValue = m_topValue;
            m_topValue = depth;
        }
    }
    showDepths();
    LithologyProfileEditor editor(m_group, m_curve);
    // A negative row means there is no interval to select; the fields then keep the picked depths
    // and the selection stays as it was.
    const int row = editor.createInterval(toStored(m_topValue), toStored(m_baseValue), currentLithologyId());
    if (row >= 0) {
        m_selected = row;
        // The bounds are read back from the editor, since the resulting row need not match the two
        // picks exactly.
        m_topValue = toWork(editor.top(row));
        m_baseValue = toWork(editor.base(row));
        // Keeps the anchor within the span shown: a row read back as 100 to 119.9 with the anchor
        // at 120 is shown as 100 to 120.
        if (continuous)
            m_topValue = std::min(m_topValue, m_anchor), m_baseValue = std::max(m_baseValue, m_anchor);
        showDepths();
    }
}

void DisplayViewerLitoPanelWidget::updateLitology()
{
    CALL_STACK_SCOPE("DisplayViewerLitoPanelWidget::updateLitology");
    // Typed depths only change an interval that is already selected; they never create one. The
    // busy test stops a second run while a message or an edit is in progress.
    if (m_selected < 0 || !m_curve || m_busy)
        return;
    double depths[2] = {0, 0};
    QString refusal;
    // The typed texts, read with a comma or a point.
    for (int i = 0; i < 2 && refusal.isEmpty(); ++i) {
        const QString text = (i == 0 ? m_top : m_base)->text().trimmed();
        if (text.isEmpty())
            refusal = tr("O topo e a base do intervalo devem ser definidos.");
        else if (!qtReadNumber(text, &depths[i]))
            refusal = tr("O valor \"%1\" não é um número.").arg(text);
    }
    const double top = depths[0], base = depths[1];
    // The tolerance grows with the depth but never falls below 1e-9: at a top of 3000 it is
    // 0.000003. Only equality is refused here; the order of the two values goes to the editor as
    // typed.
    if (refusal.isEmpty() && std::fabs(top - base) <= 1e-9 * std::max(1.0, std::fabs(top)))
        refusal = tr("O topo e a base do intervalo não podem ser iguais.");
    if (!refusal.isEmpty()) {
        // The fields show the interval again; the box's focus change must not read them twice.
        select(m_selected);
        m_busy = true;
        error(refusal);
        m_busy = false;
        return;
    }
    // The edit makes the profile signal a change, which would reset m_selected before the new row
    // is shown.
    m_busy = true;
    LithologyProfileEditor editor(m_group, m_curve);
    // The row returned may differ from the one passed in, so the selection follows it. On a
    // negative result the fields stay as typed.
    const int row = editor.applyTopBase(m_selected, toStored(top), toStored(base));
    if (row >= 0)
        select(row);
    m_busy = false;
}

void DisplayViewerLitoPanelWidget::on_litoList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // In the creation modes the list only chooses the lithology for the next interval. Only in
    // edit mode does a new current item rewrite the selected one.
    if (m_selected < 0 || !m_modes[2]->isChecked() || !current || !m_curve)
        return;
    m_busy = true;
    LithologyProfileEditor editor(m_group, m_curve);
    // The change may leave the interval on another row, so the returned row is selected instead of
    // the old number.
    const int row = editor.changeLithology(m_selected, current->data(Qt::UserRole).toInt());
    if (row >= 0)
        select(row);
    m_busy = false;
}

void DisplayViewerLitoPanelWidget::on_removeLitoCurveBtn_clicked()
{
    if (m_selected < 0 || !m_curve)
        return;
    LithologyProfileEditor editor(m_group, m_curve);
    editor.removeInterval(m_selected);
    // Row numbers may no longer mean the same after a removal, so the selection is dropped rather
    // than moved to a neighbour.
    clearLEDs();
}

void DisplayViewerLitoPanelWidget::styleChanged()
{
    // A selected interval is read again and converted to the new unit and datum. Without a
    // selection, a depth picked but not yet paired would still be in the old ones, so it is
    // cleared.
    if (m_selected >= 0 && m_curve)
        select(m_selected);
    else
        clearLEDs();
}

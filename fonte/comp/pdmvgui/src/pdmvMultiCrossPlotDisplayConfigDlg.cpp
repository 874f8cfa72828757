/*
 * Lets the user configure a multi cross plot display through a dialog with a style page and a
 * linear regression page. Both pages hold edits in their own widgets and table models, so the
 * display is not touched until apply. Each edit goes through emitFieldChanged, which marks the
 * page as changed and signals the dialog; applyOwnSettings later calls applyIfChanged on both
 * pages, and only a changed page writes back. Signals raised while a page is being built are
 * ignored until its constructor sets m_initialised. On the style page the position of a radio
 * button in its list is the style type number that models and display receive.
 */
#include "pdmvMultiCrossPlotDisplayConfigDlg.h"

#include "pdmvGraphic.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotStyleTableModel.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "sgAxeArea.h"
#include "sgFont.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPointSeries.h"
#include "sgStyleEditionDelegate.h"
#include "sgBrush.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"
#include "sgStyleText.h"
#include "sgTextArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
// The chooser is a function-local static, so it is created on first use and shared by all style
// widgets. It is returned by reference because setTypeChooser assigns through it; editLayerFilter
// does nothing while it is empty.
PdmvMultiCrossPlotStyleWidget::TypeChooser &pdmvCrossPlotTypeChooser()
{
    static PdmvMultiCrossPlotStyleWidget::TypeChooser chooser;
    return chooser;
}

QList<SgArea *> pdmvCrossPlotSetAreas(PdmvMultiCrossPlotDisplay *display)
{
    // A null display gives an empty list, which lets MultiCrossPlotDisplaySet be built without a
    // display.
    if (!display)
        return {};
    // The vertical axis first: axis 0 is the vertical one.
    return {display->titleArea(), display->subtitleArea(), display->plotArea(), display->vAxeArea(),
            display->hAxeArea()};
}
} // namespace

// The base is initialised before the display member, so host and areas are taken from the
// parameter. Both expressions accept a null pointer.
MultiCrossPlotDisplaySet::MultiCrossPlotDisplaySet(PdmvMultiCrossPlotDisplay *shown)
    : PdmvSgDisplaySet(shown ? shown->host() : nullptr, pdmvCrossPlotSetAreas(shown)), display(shown)
{
}

PdmvMultiCrossPlotDisplayConfigWidget::PdmvMultiCrossPlotDisplayConfigWidget(PdmvMultiCrossPlotDisplay *display,
                                                                             QWidget *parent)
    : QWidget(parent), m_display(display)
{
}

// Common end point for the pages' edit signals.
void PdmvMultiCrossPlotDisplayConfigWidget::emitFieldChanged()
{
    // Constructors set initial values and check buttons, and those signals must not count as user
    // edits.
    if (!m_initialised)
        return;
    // The flag is raised before the signal, so a slot that calls applyIfChanged straight away
    // already finds the page changed.
    m_changed = true;
    emit fieldChanged();
}

// Returns true only if apply() really ran, which the dialog uses to decide whether to report a
// change. Without a display the page stays marked as changed and nothing is written.
bool PdmvMultiCrossPlotDisplayConfigWidget::applyIfChanged()
{
    if (!m_changed || !m_display)
        return false;
    apply();
    // Cleared after apply(), so a change signal raised by the page's own widgets during apply()
    // does not leave it marked for a second run.
    m_changed = false;
    return true;
}

PdmvMultiCrossPlotLinearRegressionWidget::PdmvMultiCrossPlotLinearRegressionWidget(PdmvMultiCrossPlotDisplay *display,
                                                                                   QWidget *parent)
    : PdmvMultiCrossPlotDisplayConfigWidget(display, parent)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotLinearRegressionWidget::PdmvMultiCrossPlotLinearRegressionWidget");
    setObjectName(QStringLiteral("PdmvMultiCrossPlotLinearRegressionWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_drawLineChk = new QCheckBox(tr("Desenhar reta"), this);
    m_drawLineChk->setObjectName(QStringLiteral("drawLineChk"));
    layout->addWidget(m_drawLineChk);
    // A copy of the line's pen and of the equation's font: the display's own stay untouched
    // until apply.
    SgLineSeries *line = display ? display->linearRegression() : nullptr;
    SgStyle *lineStyle = line ? line->style() : nullptr;
    SgStyle *textStyle = display && display->linearTitleArea() ? display->linearTitleArea()->style() : nullptr;
    // Pen and font are each copied if the display has one and replaced by the default otherwise,
    // so the editor has both to start from even with no display, line or title area. The middle
    // argument, the brush, is null because this page edits none.
    const SgStyle copy(lineStyle && lineStyle->pen() ? new SgPen(*lineStyle->pen()) : SgStyle::newDefaultPen(), nullptr,
                       textStyle && textStyle->font() ? new SgFont(*textStyle->font()) : SgStyle::newDefaultFont());
    // The editor starts from the converted form of the style, since the local copy ends with this
    // constructor.
    m_styleEditor = new SgStyleEditionWgt(sgStyleToLua(&copy, 1 | 4), false, true, false, true, nullptr, nullptr, this);
    layout->insertWidget(1, m_styleEditor);
    layout->addStretch();
    // The box gets its state before the connections below are made, so showing the display's
    // current visibility triggers no change signal.
    m_drawLineChk->setChecked(display && display->isLinearRegressionVisible());
    connect(m_drawLineChk, &QCheckBox::toggled, this, &PdmvMultiCrossPlotDisplayConfigWidget::emitFieldChanged);
    connect(m_styleEditor, &SgStyleEditionWgt::styleChanged, this,
            &PdmvMultiCrossPlotDisplayConfigWidget::emitFieldChanged);
    // Set last: from here on emitFieldChanged lets edits through.
    m_initialised = true;
}

void PdmvMultiCrossPlotLinearRegressionWidget::apply()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotLinearRegressionWidget::apply");
    if (!m_display)
        return;
    // Both updates move what the controls show into the editor's style, so they must come before
    // style() is read; otherwise the last entries could be missed.
    m_styleEditor->updatePenFromInterface();
    m_styleEditor->updateFontFromInterface();
    const SgStyle *edited = m_styleEditor->style();
    SgLineSeries *line = m_display->linearRegression();
    // The pen is replaced only when both the edited pen and the target style exist. The line
    // receives a new SgPen, so it never shares an object with the editor. The font below follows
    // the same rule.
    if (edited && edited->pen() && line && line->style())
        line->style()->replacePen(new SgPen(*edited->pen()));
    SgTextArea *text = m_display->linearTitleArea();
    if (edited && edited->font() && text && text->style())
        text->style()->replaceFont(new SgFont(*edited->font()));
    // Visibility is set after the pen and font, so a line switched on here already carries the
    // edited style.
    m_display->setLinearRegressionVisible(m_drawLineChk->isChecked());
}

// Builds the geometry and fill groups, their tables and models, then connects the signals and last
// selects the display's current types. That order matters: the radio slots do the first grouping
// of the tables and hide the controls that do not apply.
PdmvMultiCrossPlotStyleWidget::PdmvMultiCrossPlotStyleWidget(PdmvMultiCrossPlotDisplay *display, QWidget *parent)
    : PdmvMultiCrossPlotDisplayConfigWidget(display, parent)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleWidget::PdmvMultiCrossPlotStyleWidget");
    setObjectName(QStringLiteral("PdmvMultiCrossPlotStyleWidget"));
    auto *top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_3"));
    auto *geometry = new QGroupBox(tr("Geometria:"), this);
    geometry->setObjectName(QStringLiteral("groupBox"));
    auto *fill = new QGroupBox(tr("Preenchimento:"), this);
    fill->setObjectName(QStringLiteral("groupBox_2"));
    top->addWidget(geometry, 0, 0);
    top->addWidget(fill, 0, 1);
    auto *geoGrid = new QGridLayout(geometry);
    auto *fillGrid = new QGridLayout(fill);
    const QString wellTip = tr("Ao menos um dado do gráfico está associado a dois poços diferentes.\nNeste caso, "
                               "escolha qual eixo deve ser consultado para definir o poço associado ao dado.");
    const QString semanticTip = tr("Ao menos um dado do gráfico está associado a duas semânticas diferentes.\nNeste "
                                   "caso, escolha qual eixo deve ser consultado para definir a semântica associada ao "
                                   "dado.");
    // The axis number is stored as item data, 0 for horizontal and 1 for vertical. Slots and
    // apply() read that data rather than the index, so the entries could be reordered without
    // changing the meaning.
    const auto axisCombo = [](QWidget *box, const char *name, const QString &tip) {
        auto *combo = new QComboBox(box);
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItem(tr("Horizontal"), 0);
        combo->addItem(tr("Vertical"), 1);
        combo->setToolTip(tip);
        return combo;
    };
    const auto radio = [](QWidget *box, const QString &text, const char *name, const QString &tip) {
        auto *button = new QRadioButton(text, box);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        return button;
    };
    // The order is a contract: index 0 is individual, 1 is well, 2 is semantic. The index is
    // compared with geometryStyleType(), passed to regroup() and handed to the display, so a
    // button inserted in the middle would shift the types after it.
    m_geo << radio(geometry, tr("Individual"), "geoSingleRdb",
                   tr("<html><head/><body><p>Para cada dado do gráfico, permite definir qual geometria será usada "
                      "para representar seus valores.</p></body></html>"))
          << radio(geometry, tr("Poço"), "geoWellRdb",
                   tr("<html><head/><body><p>Permite definir uma geometria para cada poço representado no gráfico. "
                      "Todo dado associado àquele poço usará a mesma geometria para representar seus "
                      "valores.</p></body></html>"))
          << radio(geometry, tr("Semântica"), "geoSemanticRdb",
                   tr("<html><head/><body><p>Permite definir uma geometria para cada semântica representada no "
                      "gráfico. Todo dado associado àquela semântica usará a mesma geometria para representar seus "
                      "valores.</p></body></html>"));
    // Same numbering as the geometry list for 0 to 2, followed by 3 for layers and 4 for
    // lithologies. The last two have no axis combo and do not use the fill table.
    m_fill << radio(fill, tr("Individual"), "fillSingleRdb",
                    tr("<html><head/><body><p>Para cada dado do gráfico, permite definir qual preenchimento será "
                       "usado para representar seus valores.</p></body></html>"))
           << radio(fill, tr("Poço"), "fillWellRdb",
                    tr("<html><head/><body><p>Permite definir um preenchimento para cada poço representado no "
                       "gráfico. Todo dado associado àquele poço usará o mesmo preenchimento para representar seus "
                       "valores.</p></body></html>"))
           << radio(fill, tr("Semântica"), "fillSemanticRdb",
                    tr("<html><head/><body><p>Permite definir um preenchimento para cada semântica representada no "
                       "gráfico. Todo dado associado àquela semântica usará o mesmo preenchimento para representar "
                       "seus valores.</p></body></html>"))
           << radio(fill, tr("Camadas"), "fillLayerRdb",
                    tr("<html><head/><body><p>Pontos do gráfico são preenchidos de acordo com a camada que "
                       "interceptam.</p></body></html>"))
           << radio(fill, tr("Litologias"), "fillLithoRdb",
                    tr("<html><head/><body><p>Pontos do gráfico são preenchidos de acordo com a litologia que "
                       "interceptam.</p></body></html>"));
    for (int i = 0; i < m_geo.size(); ++i)
        geoGrid->addWidget(m_geo.at(i), i, 0);
    for (int i = 0; i < m_fill.size(); ++i)
        fillGrid->addWidget(m_fill.at(i), i, 0);
    // Slot 0 belongs to type 1 (well) and slot 1 to type 2 (semantic), hence the type - 1 found
    // wherever these arrays are read.
    m_geoAxis[0] = axisCombo(geometry, "geoWellAxisCmb", wellTip);
    m_geoAxis[1] = axisCombo(geometry, "geoSemanticAxisCmb", semanticTip);
    m_fillAxis[0] = axisCombo(fill, "fillWellAxisCmb", wellTip);
    m_fillAxis[1] = axisCombo(fill, "fillSemanticAxisCmb", semanticTip);
    for (int i = 0; i < 2; ++i) {
        m_geoAxisLbl[i] = new QLabel(tr("Eixo:"), geometry);
        m_fillAxisLbl[i] = new QLabel(tr("Eixo:"), fill);
        auto *geoRow = new QHBoxLayout;
        geoRow->addStretch();
        geoRow->addWidget(m_geoAxisLbl[i]);
        geoRow->addWidget(m_geoAxis[i]);
        // Row i + 1 places the axis controls beside their radio button: i = 0 lands in row 1 with
        // the well button, i = 1 in row 2 with the semantic button.
        geoGrid->addLayout(geoRow, i + 1, 1);
        auto *fillRow = new QHBoxLayout;
        fillRow->addStretch();
        fillRow->addWidget(m_fillAxisLbl[i]);
        fillRow->addWidget(m_fillAxis[i]);
        fillGrid->addLayout(fillRow, i + 1, 1, 1, 2);
    }
    m_fillLayerLed = new QLineEdit(fill);
    m_fillLayerLed->setObjectName(QStringLiteral("fillLayerLed"));
    // The text is a summary produced by updateLayerFilterText; the filter itself lives in
    // m_layerFilter and is changed through the button beside it.
    m_fillLayerLed->setReadOnly(true);
    fillGrid->addWidget(m_fillLayerLed, 3, 1);
    m_fillLayerBtn = new QPushButton(fill);
    m_fillLayerBtn->setObjectName(QStringLiteral("fillLayerBtn"));
    m_fillLayerBtn->setIcon(QIcon(QStringLiteral(":/Pdmv/globals/images/filter.png")));
    m_fillLayerBtn->setToolTip(tr("<html><head/><body><p>Definir tipos de camadas utilizados</p></body></html>"));
    fillGrid->addWidget(m_fillLayerBtn, 3, 2);
    connect(m_fillLayerBtn, &QPushButton::clicked, this, &PdmvMultiCrossPlotStyleWidget::editLayerFilter);
    m_warningLbl = new QLabel(fill);
    m_warningLbl->setObjectName(QStringLiteral("warningLbl"));
    m_warningLbl->setMaximumSize(25, 20);
    m_warningLbl->setScaledContents(true);
    m_warningLbl->setPixmap(QPixmap(QStringLiteral(":/Pdmv/globals/images/warning.png")));
    // Shares row 5 with the table caption, which spans only columns 0 and 1 and leaves column 2
    // free for the icon.
    fillGrid->addWidget(m_warningLbl, 5, 2, Qt::AlignRight | Qt::AlignVCenter);
    for (int row = 0; row < 5; ++row) {
        geoGrid->setRowMinimumHeight(row, row == 3 ? 23 : 22);
        fillGrid->setRowMinimumHeight(row, row == 3 ? 23 : 22);
    }
    m_borderModel = new PdmvMultiCrossPlotStyleBorderTableModel(display, this);
    m_fillModel = new PdmvMultiCrossPlotStyleFillTableModel(display, this);
    const auto table = [](QWidget *box, const char *name, QAbstractItemModel *model, bool fillPart) {
        auto *view = new QTableView(box);
        view->setObjectName(QString::fromLatin1(name));
        view->setModel(model);
        view->horizontalHeader()->setStretchLastSection(true);
        // Views do not take ownership of their delegates, so the view is passed as the delegate's
        // parent and deletes it with itself. The fillPart flag and its negation make the two
        // tables edit different parts of the style.
        view->setItemDelegateForColumn(0, new SgStyleEditionDelegate(view, !fillPart, fillPart, false, false, false,
                                                                     Qt::UserRole));
        view->horizontalHeader()->resizeSection(0, 50);
        return view;
    };
    auto *geoTableLbl = new QLabel(tr("Dados exibidos pelo gráfico:"), geometry);
    m_geometryTable = table(geometry, "geometryTable", m_borderModel, false);
    geoGrid->addWidget(geoTableLbl, 5, 0, 1, 2);
    geoGrid->addWidget(m_geometryTable, 6, 0, 1, 2);
    auto *fillTableLbl = new QLabel(tr("Dados exibidos pelo gráfico:"), fill);
    m_fillTable = table(fill, "fillTable", m_fillModel, true);
    fillGrid->addWidget(fillTableLbl, 5, 0, 1, 2);
    fillGrid->addWidget(m_fillTable, 6, 0, 1, 3);
    m_lithoModel = new PdmvMultiCrossPlotStyleLithoTableModel(display, this);
    m_lithoTable = new QTableView(fill);
    m_lithoTable->setObjectName(QStringLiteral("lithoTable"));
    m_lithoTable->setModel(m_lithoModel);
    m_lithoTable->horizontalHeader()->setStretchLastSection(true);
    m_lithoTable->setItemDelegateForColumn(1, new PdmvMultiCrossPlotStyleLithoDelegate(m_lithoTable));
    // The lithology table has its own row under the fill table; fillRadioToggled shows one of
    // them, or neither when filling by layer.
    fillGrid->addWidget(m_lithoTable, 7, 0, 1, 3);
    connect(m_lithoModel, &PdmvMultiCrossPlotStyleLithoTableModel::styleChanged, this,
            &PdmvMultiCrossPlotDisplayConfigWidget::emitFieldChanged);
    connect(m_borderModel, &PdmvMultiCrossPlotStyleBaseTableModel::styleChanged, this,
            &PdmvMultiCrossPlotDisplayConfigWidget::emitFieldChanged);
    connect(m_fillModel, &PdmvMultiCrossPlotStyleBaseTableModel::styleChanged, this,
            &PdmvMultiCrossPlotDisplayConfigWidget::emitFieldChanged);
    for (QRadioButton *button : m_geo)
        connect(button, &QRadioButton::toggled, this, &PdmvMultiCrossPlotStyleWidget::geoRadioToggled);
    for (QRadioButton *button : m_fill)
        connect(button, &QRadioButton::toggled, this, &PdmvMultiCrossPlotStyleWidget::fillRadioToggled);
    for (QComboBox *combo : {m_geoAxis[0], m_geoAxis[1], m_fillAxis[0], m_fillAxis[1]})
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &PdmvMultiCrossPlotStyleWidget::axisComboIndexChanged);
    // Done after the connections so that toggled reaches the slots, which group the tables and set
    // visibility. The types are clamped to the existing buttons: a fill type of 7 would select
    // button 4. Without a display no button is checked here.
    if (display) {
        m_geo.value(qBound(0, display->geometryStyleType(), 2))->setChecked(true);
        m_fill.value(qBound(0, display->fillStyleType(), 4))->setChecked(true);
    }
    // The initial selection above has already gone through emitFieldChanged; setting the flag only
    // now keeps it from marking the page as changed.
    m_initialised = true;
}

QRadioButton *PdmvMultiCrossPlotStyleWidget::geometryButton(int type) const
{
    // QList::value gives a null pointer for an index outside the list, so callers may pass any
    // type number.
    return m_geo.value(type);
}

QRadioButton *PdmvMultiCrossPlotStyleWidget::fillButton(int type) const
{
    return m_fill.value(type);
}

QComboBox *PdmvMultiCrossPlotStyleWidget::geometryAxisCombo(int type) const
{
    // Only well (1) and semantic (2) have an axis choice; any other type gives null and never
    // reaches the two-element array.
    return type == 1 || type == 2 ? m_geoAxis[type - 1] : nullptr;
}

QComboBox *PdmvMultiCrossPlotStyleWidget::fillAxisCombo(int type) const
{
    return type == 1 || type == 2 ? m_fillAxis[type - 1] : nullptr;
}

bool PdmvMultiCrossPlotStyleWidget::regroup(PdmvMultiCrossPlotStyleBaseTableModel *model, int type, int displayType,
                                            int axis)
{
    // Starts as false so the result is defined even if the model leaves it alone. True means some
    // data is tied to two different wells or semantics, and the user has to choose the axis that
    // decides.
    bool two = false;
    model->regroup(type, displayType, axis, &two);
    return two;
}

void PdmvMultiCrossPlotStyleWidget::collectTableStyles(const PdmvMultiCrossPlotStyleBaseTableModel *model,
                                                       PdmvMultiCrossPlotDisplay::ItemStyleMap *perItem,
                                                       PdmvMultiCrossPlotDisplay::WellStyleMap *perWell,
                                                       PdmvMultiCrossPlotDisplay::SemanticStyleMap *perSemantic)
{
    // The model collects item styles in its own map type, so they are copied entry by entry into
    // the display's type. The well and semantic maps are filled by the model directly.
    PdmvMultiCrossPlotStyleBaseTableModel::StyleMap<PdmvMultiCrossPlotDataSrc *> items;
    model->collectStyles(&items, perWell, perSemantic);
    perItem->clear();
    for (const auto &entry : items)
        perItem->insert(entry.first, entry.second);
}

void PdmvMultiCrossPlotStyleWidget::geoRadioToggled(bool checked)
{
    // Switching buttons emits toggled twice, once for the button going off and once for the one
    // going on; only the second is handled.
    if (!checked)
        return;
    // Without a known sender the index is -1, which the range check below keeps away from the
    // model.
    const int type = int(m_geo.indexOf(qobject_cast<QRadioButton *>(sender())));
    for (int i = 0; i < 2; ++i) {
        m_geoAxisLbl[i]->hide();
        m_geoAxis[i]->hide();
    }
    // The checks come first, so regroup() runs only with a display and a valid type. It gets both
    // the requested type and the display's current one, along with the display's axis.
    const bool two = m_display && type >= 0 && type <= 2 &&
                     regroup(m_borderModel, type, m_display->geometryStyleType(), m_display->geoStyleAxis());
    if ((type == 1 || type == 2) && two) {
        m_geoAxisLbl[type - 1]->show();
        m_geoAxis[type - 1]->show();
        // Showing the display's axis would otherwise fire axisComboIndexChanged and group the
        // table a second time.
        const QSignalBlocker quiet(m_geoAxis[type - 1]);
        m_geoAxis[type - 1]->setCurrentIndex(m_geoAxis[type - 1]->findData(m_display->geoStyleAxis()));
    }
    emitFieldChanged();
}

// Hides every optional control first, then shows those the chosen type needs, so nothing from the
// previous type stays visible.
void PdmvMultiCrossPlotStyleWidget::fillRadioToggled(bool checked)
{
    if (!checked)
        return;
    const int type = int(m_fill.indexOf(qobject_cast<QRadioButton *>(sender())));
    for (int i = 0; i < 2; ++i) {
        m_fillAxisLbl[i]->hide();
        m_fillAxis[i]->hide();
    }
    m_fillLayerLed->hide();
    m_fillLayerBtn->hide();
    m_warningLbl->hide();
    // Cleared on each change of type: a layer choice not yet applied is lost when the user moves
    // to another fill type and back.
    m_layerFilter.clear();
    // Types 0 to 2 use the fill table, 3 uses the layer filter field and button, and 4 uses the
    // lithology table.
    m_fillTable->setVisible(type >= 0 && type <= 2);
    m_lithoTable->hide();
    const bool two = m_display && type >= 0 && type <= 2 &&
                     regroup(m_fillModel, type, m_display->fillStyleType(), m_display->fillStyleAxis());
    if ((type == 1 || type == 2) && two) {
        m_fillAxisLbl[type - 1]->show();
        m_fillAxis[type - 1]->show();
        const QSignalBlocker quiet(m_fillAxis[type - 1]);
        m_fillAxis[type - 1]->setCurrentIndex(m_fillAxis[type - 1]->findData(m_display->fillStyleAxis()));
    }
    if (type == 3) {
        m_fillLayerLed->show();
        m_fillLayerBtn->show();
        // Back to the display's types only when it fills by layer already.
        if (m_display && m_display->fillStyleType() == 3)
            m_layerFilter = m_display->layerTypeFilter();
        // Only the text is refreshed; setLayerFilter would also signal a change, and the end of
        // this slot already does that.
        updateLayerFilterText();
    }
    if (type == 4) {
        m_lithoTable->show();
        // The display's choice only when it fills by lithology already.
        m_lithoModel->resetCurves(m_display && m_display->fillStyleType() == 4);
    }
    if (type == 3 || type == 4)
        updateFillWarning();
    emitFieldChanged();
}

// Serves all four axis combos. The sender determines both model and type: m_fillAxis[1], for
// example, regroups the fill model with type 2.
void PdmvMultiCrossPlotStyleWidget::axisComboIndexChanged(int)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo || !m_display)
        return;
    const int axis = combo->currentData().toInt();
    if (combo == m_geoAxis[0] || combo == m_geoAxis[1])
        regroup(m_borderModel, combo == m_geoAxis[0] ? 1 : 2, m_display->geometryStyleType(), axis);
    else
        regroup(m_fillModel, combo == m_fillAxis[0] ? 1 : 2, m_display->fillStyleType(), axis);
    emitFieldChanged();
}

void PdmvMultiCrossPlotStyleWidget::setTypeChooser(const TypeChooser &chooser)
{
    // Takes effect for every style widget, including those already open, because they all read the
    // same static object.
    pdmvCrossPlotTypeChooser() = chooser;
}

void PdmvMultiCrossPlotStyleWidget::editLayerFilter()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleWidget::editLayerFilter");
    PdmLayerManager *layers = m_display ? m_display->layerManager() : nullptr;
    if (!layers || !pdmvCrossPlotTypeChooser())
        return;
    const QStringList all = layers->allTypes();
    const QSet<QString> allSet(all.cbegin(), all.cend());
    // An empty filter stands for all types, so it is expanded to the full set before the chooser
    // shows it as the initial selection.
    const QSet<QString> initial = m_layerFilter.isEmpty() ? allSet : m_layerFilter;
    QSet<QString> chosen;
    // A cancelled, empty or unchanged choice leaves the filter alone. An empty set must not be
    // stored, as it would be read as all types. With types A, B and C, choosing {A} stores {A},
    // while choosing all three stores the empty set.
    if (!pdmvCrossPlotTypeChooser()(this, layers, initial, &chosen) || chosen.isEmpty() || chosen == initial)
        return;
    // Every type is the same as no filter.
    setLayerFilter(chosen == allSet ? QSet<QString>() : chosen);
}

void PdmvMultiCrossPlotStyleWidget::setLayerFilter(const QSet<QString> &types)
{
    m_layerFilter = types;
    updateLayerFilterText();
    emitFieldChanged();
}

void PdmvMultiCrossPlotStyleWidget::updateLayerFilterText()
{
    QFont font = m_fillLayerLed->font();
    if (m_layerFilter.isEmpty()) {
        font.setItalic(true);
        m_fillLayerLed->setFont(font);
        m_fillLayerLed->setText(tr("Todos os tipos"));
        m_fillLayerLed->setToolTip(tr("Todos os tipos de camadas encontrados no projeto serão utilizados"));
        return;
    }
    font.setItalic(false);
    m_fillLayerLed->setFont(font);
    // QSet has no defined order; sorting keeps the text the same for the same selection.
    QStringList sorted(m_layerFilter.cbegin(), m_layerFilter.cend());
    sorted.sort();
    m_fillLayerLed->setText(sorted.join(QStringLiteral("; ")));
    PdmLayerManager *layers = m_display ? m_display->layerManager() : nullptr;
    const QStringList all = layers ? layers->allTypes() : QStringList();
    // Splits the selection by whether the project still has the type. With a filter of A and B in
    // a project that has only A, the field shows "A; B", and the tooltip lists A as used and B
    // under the warning.
    QStringList known, gone;
    for (const QString &type : sorted)
        (all.contains(type) ? known : gone) << type;
    QString tip;
    if (!known.isEmpty())
        tip = tr("Tipos de camadas que serão utilizados:\n- %1").arg(known.join(QStringLiteral("\n- ")));
    if (!gone.isEmpty()) {
        if (!tip.isEmpty())
            tip += QStringLiteral("\n\n");
        tip += tr("Atenção! Os seguintes tipos selecionados não existem mais no projeto:\n- %1")
                   .arg(gone.join(QStringLiteral("\n- ")));
    }
    m_fillLayerLed->setToolTip(tip);
}

// Explains which data sources are left without fill. It is called on a switch to type 3 or 4 and
// again after apply().
void PdmvMultiCrossPlotStyleWidget::updateFillWarning()
{
    m_warningLbl->hide();
    if (!m_display)
        return;
    const int shown = m_display->fillStyleType();
    // The fill messages describe the display as it is now, so they are shown only if the checked
    // type is also the applied one. With lithologies checked while the display still fills by
    // layer, the icon stays hidden.
    if (!((m_fill.at(3)->isChecked() && shown == 3) || (m_fill.at(4)->isChecked() && shown == 4)))
        return;
    QStringList lines;
    for (PdmvMultiCrossPlotDataSrc *source : m_display->dataSources())
        if (!source->fillMessage().isEmpty())
            lines << QStringLiteral("\"%1\": %2").arg(source->dataName(false), source->fillMessage());
    if (lines.isEmpty())
        return;
    m_warningLbl->setToolTip(tr("No estado atual do gráfico, os pontos dos seguintes dados não estão sendo "
                                "preenchidos:\n\n- ") +
                             lines.join(QStringLiteral("\n- ")));
    m_warningLbl->show();
}

// Gathers the state of all controls and models and hands it to the display in one call.
void PdmvMultiCrossPlotStyleWidget::apply()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleWidget::apply");
    if (!m_display)
        return;
    const auto checkedOf = [](const QList<QRadioButton *> &buttons) {
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons.at(i)->isChecked())
                return i;
        // With no button checked, type 0 (individual) is used.
        return 0;
    };
    const int geometry = checkedOf(m_geo);
    const int fill = checkedOf(m_fill);
    int geoAxis = m_display->geoStyleAxis();
    // The combo counts only when the slot left it shown; otherwise the display keeps its axis.
    // isHidden() reports an explicit hide, whereas isVisible() would also be false when the page
    // sits on a tab that is not in front.
    if ((geometry == 1 || geometry == 2) && !m_geoAxis[geometry - 1]->isHidden())
        geoAxis = m_geoAxis[geometry - 1]->currentData().toInt();
    int fillAxis = m_display->fillStyleAxis();
    if ((fill == 1 || fill == 2) && !m_fillAxis[fill - 1]->isHidden())
        fillAxis = m_fillAxis[fill - 1]->currentData().toInt();
    // Through the display's own configuration, so that a later restyle keeps the edited styles.
    PdmvMultiCrossPlotDisplay::ItemStyleMap itemGeometry, itemFill;
    PdmvMultiCrossPlotDisplay::WellStyleMap geoWells, fillWells;
    PdmvMultiCrossPlotDisplay::SemanticStyleMap geoSemantics, fillSemantics;
    PdmvMultiCrossPlotDisplay::WellLithoCurveMap lithoCurves;
    collectTableStyles(m_borderModel, &itemGeometry, &geoWells, &geoSemantics);
    // Only the data of the chosen fill type is collected. For type 3 the fill maps and curves stay
    // empty and m_layerFilter carries the choice; for type 4 only the curves are filled.
    if (fill <= 2)
        collectTableStyles(m_fillModel, &itemFill, &fillWells, &fillSemantics);
    else if (fill == 4)
        lithoCurves = m_lithoModel->curveMap();
    m_display->setSeriesStyleConfig(itemGeometry, geoWells, geoSemantics, itemFill, fillWells, fillSemantics,
                                    m_layerFilter, lithoCurves, geometry, fill, geoAxis, fillAxis);
    // Must follow the call above, since the warning depends on the display's fill type and
    // messages after the new configuration.
    updateFillWarning();
}

PdmvMultiCrossPlotDisplayConfigDlg::PdmvMultiCrossPlotDisplayConfigDlg(PdmvMultiCrossPlotDisplay *display,
                                                                       QWidget *parent)
    : PdmvDisplayConfigDlg(parent)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplayConfigDlg::PdmvMultiCrossPlotDisplayConfigDlg");
    setup({new MultiCrossPlotDisplaySet(display)}, {}, {}, true, true, true, true);
    m_stylePage = new PdmvMultiCrossPlotStyleWidget(display, this);
    m_regressionPage = new PdmvMultiCrossPlotLinearRegressionWidget(display, this);
    addTab(m_stylePage, tr("Estilo"));
    addTab(m_regressionPage, tr("Regressão linear"));
    // The marker tab needs the display's two axis marker lists, so it is left out when there is no
    // display.
    if (display)
        addMarkersTab({display->hAxeMarkerList(), display->vAxeMarkerList()}, display, true);
    // Connected once both pages are built; later edits on either page tell the dialog that there
    // is something to apply.
    connect(m_stylePage, &PdmvMultiCrossPlotDisplayConfigWidget::fieldChanged, this,
            &PdmvDisplayConfigDlg::setDataChanged);
    connect(m_regressionPage, &PdmvMultiCrossPlotDisplayConfigWidget::fieldChanged, this,
            &PdmvDisplayConfigDlg::setDataChanged);
}

bool PdmvMultiCrossPlotDisplayConfigDlg::validateSettings()
{
    // The two pages add no checks of their own; the base class decides alone.
    return PdmvDisplayConfigDlg::validateSettings();
}

void PdmvMultiCrossPlotDisplayConfigDlg::applyOwnSettings()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplayConfigDlg::applyOwnSettings");
    // The pages are tested independently, so an untouched page writes nothing and changes on both
    // are applied in the same pass, style first.
    if (m_stylePage->applyIfChanged())
        setDataChanged();
    if (m_regressionPage->applyIfChanged())
        setDataChanged();
}

/*
 * Plots the dimensions of a curve as one series each, either through the display's own items or,
 * when two or more peers already exist, as a cross plot of that curve against a second one. The
 * layer combo drives showLayer, which fills m_currentItems; setVerticalData scales by weight or HI
 * and, in the cross plot, rebuilds the series from those items. Peers are wired in both
 * directions, so a layer, unit or visibility choice in one plot reaches the others. The
 * constructor fills the combos and applies the first layer and unit before it connects anything,
 * and reads a given state last.
 */
#include "displayViewerModelingGenerationPlotWidget.h"

#include "bmiClipboardInterface.h"
#include "displayOrgClipboard.h"
#include "bmiKinetics.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsEditorModel.h"
#include "displayViewerModelingPlotVisibleCurvesDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmVector.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayDataSrc.h"
#include "pdmvPlotDisplay.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgLegendArea.h"
#include "sgLineSeries.h"
#include "sgLineSeriesLegendItem.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "sglAgeBarArea.h"
#include "sgTextArea.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>

#include <algorithm>
#include <climits>

namespace {

// Texts for one configuration. The title is only marked for translation here and is translated
// when shown; the units are used as they stand, put between brackets on the y axis.
struct GenerationPlotCfg
{
    const char *title;
    const char *percentUnit;
    const char *hiUnit;
};

// Indexed by m_configuration, so the row order is tied to the 0 to 2 range set in the constructor.
// The context named here must match the one passed to QCoreApplication::translate, or the titles
// stay untranslated.
const GenerationPlotCfg kConfigs[3] = {
    {QT_TRANSLATE_NOOP("GenerationPlotCfg", "Taxa de Transformação"), "%", "mgHC/gTOC"},
    {QT_TRANSLATE_NOOP("GenerationPlotCfg", "Derivada da Taxa de Transformação"), "%/Myr", "mgHC/gTOC/Myr"},
    {QT_TRANSLATE_NOOP("GenerationPlotCfg", "dF/dt(F)"), "%/Myr", "mgHC/gTOC"},
};

// Stored as item data beside real layerIndex values, so it has to be a number that no layer uses.
constexpr int kAllLayers = INT_MAX;

// A mark's colour is its fill for the types with a solid part, its outline otherwise.
bool markIsSolid(const SgMarkStyle *mark)
{
    // The high byte of the type decides: 514 is 0x0202, and masked with 0xFF00 it leaves 0x0200,
    // so it counts as solid if there is a brush. Without a brush the mark is handled through its
    // pen.
    return (mark->type() & 0xFF00) != 0 && mark->brush();
}

// Reads from the same place setMarkColour writes to, so a colour can be carried from a solid mark
// to an outline one and back. An outline mark without a pen gives black.
SgColor markColour(const SgMarkStyle *mark)
{
    if (markIsSolid(mark))
        return mark->brush()->fgColor();
    return mark->pen() ? mark->pen()->color() : SgColor(0, 0, 0);
}

// Set the mark's type before calling this, since the type decides whether the brush or the pen
// takes the colour. An outline mark without a pen is left as it is.
void setMarkColour(SgMarkStyle *mark, const SgColor &colour)
{
    if (markIsSolid(mark))
        mark->brush()->setFgColor(colour);
    else if (mark->pen())
        mark->pen()->setColor(colour);
}

// Here d counts from 0, unlike in dimAttribute. A null curve, a d out of range or a handle without
// data gives an empty vector, so callers can loop over the result without a further test.
QVector<double> dimensionValues(PdmMultipleNumericCurve *curve, int d)
{
    if (!curve || d < 0 || d >= curve->dimensions())
        return {};
    const PdmNumericDataHandle &handle = curve->dataHandle(d);
    if (!handle.data() || !handle.data()->vector())
        return {};
    return handle.data()->vector()->data();
}

} // namespace

DisplayViewerModelingGenerationPlotWidget::DisplayViewerModelingGenerationPlotWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, DisplayOrgClipboardManager *clipboard,
    const QString &title, const QString &modelName, const PdmSharedCurveGroup &group, const QStringList &curveNames,
    const QList<DisplayViewerModelingSharedPlotWidget *> &peers, const QVariantMap &state, QWidget *parent)
    // The display plots the first curve alone: the cross plot's x curve is read by this viewer,
    // and handed to the display it would be drawn against age too, in a unit of its own.
    : DisplayViewerModelingSharedPlotWidget(project, dataManager, title, modelName, group, curveNames.mid(0, 1), peers,
                                            parent),
      m_project(project), m_dataManager(dataManager), m_clipboard(clipboard), m_curveNames(curveNames)
{
    // Leaving here means that no combo or action is made, which is why the other methods test for
    // the display or the combo before they use them.
    if (!display() || curveNames.isEmpty() || !group)
        return;
    m_yCurve = group->curve(curveNames.first());
    // The number of plots made before this one picks the configuration: no peers gives 0, one
    // gives 1, two or more give 2. The order in which the plots are created therefore matters.
    m_configuration = qBound(0, int(peers.size()), 2);
    if (m_configuration == 2) {
        m_xCurve = group->curve(curveNames.last());
        // In the cross plot the x axis carries the values of m_xCurve instead of age, so its
        // inversion is turned off and the age bar is hidden.
        display()->xAxe()->setInv(false);
        if (display()->ageArea())
            display()->ageArea()->setVisible(false);
    }

    toolBar()->addSeparator();
    m_layerCombo = new QComboBox(this);
    m_layerCombo->setObjectName(QStringLiteral("layerCombo"));
    toolBar()->addWidget(m_layerCombo);
    m_kineticsAction = new QAction(QIcon(QStringLiteral(":/kinetics/basinModelingInterface_icons/kineticsManager.png")),
                                   tr("Exibir cinética da camada selecionada..."), this);
    menu()->addAction(m_kineticsAction);
    toolBar()->addAction(m_kineticsAction);
    m_verticalCombo = new QComboBox(this);
    m_verticalCombo->setObjectName(QStringLiteral("verticalCombo"));
    toolBar()->addWidget(m_verticalCombo);
    m_visibleAction =
        new QAction(QIcon(QStringLiteral(":/MultiCrossPlot/displayViewer_icons/displayViewerSelectCurvesForAxes.png")),
                    tr("Editar curvas que serão visualizadas no gráfico..."), this);
    menu()->addAction(m_visibleAction);
    toolBar()->addAction(m_visibleAction);

    // Styles are set before showLayer runs, because showLayer overrides some colours and the cross
    // plot copies pen and mark from the items as they are at that moment.
    display()->buildLegend();
    updateLayerCombobox();
    updateCurvesStyle();
    m_verticalCombo->addItem(QStringLiteral("%"));
    m_verticalCombo->addItem(QStringLiteral("HI"));
    // In the cross plot showLayer reads the current index of the vertical combo, so its entries
    // must be in place by now. The first entry added to an empty combo becomes the current one,
    // index 0.
    showLayer(0);
    setVerticalData(0);

    connect(m_layerCombo, &QComboBox::currentIndexChanged, this, &DisplayViewerModelingGenerationPlotWidget::showLayer);
    connect(m_kineticsAction, &QAction::triggered, this, &DisplayViewerModelingGenerationPlotWidget::showKinetic);
    connect(m_verticalCombo, &QComboBox::currentIndexChanged, this,
            &DisplayViewerModelingGenerationPlotWidget::setVerticalData);
    connect(m_visibleAction, &QAction::triggered, this, &DisplayViewerModelingGenerationPlotWidget::visibleSerieTriggered);
    // Each pair is connected both ways by the later of the two plots, since the earlier one could
    // not know it. This does not echo: showLayer blocks its own combo's signals, and neither
    // setVerticalData nor setSeriesVisible emits the signal that called it.
    for (DisplayViewerModelingSharedPlotWidget *peer : peers) {
        auto *other = qobject_cast<DisplayViewerModelingGenerationPlotWidget *>(peer);
        if (!other || !other->m_layerCombo)
            continue;
        connect(m_layerCombo, &QComboBox::currentIndexChanged, other, &DisplayViewerModelingGenerationPlotWidget::showLayer);
        connect(other->m_layerCombo, &QComboBox::currentIndexChanged, this, &DisplayViewerModelingGenerationPlotWidget::showLayer);
        connect(m_verticalCombo, &QComboBox::currentIndexChanged, other,
                &DisplayViewerModelingGenerationPlotWidget::setVerticalData);
        connect(other->m_verticalCombo, &QComboBox::currentIndexChanged, this,
                &DisplayViewerModelingGenerationPlotWidget::setVerticalData);
        connect(this, &DisplayViewerModelingGenerationPlotWidget::seriesVisibleChanged, other,
                &DisplayViewerModelingGenerationPlotWidget::setSeriesVisible);
        connect(other, &DisplayViewerModelingGenerationPlotWidget::seriesVisibleChanged, this,
                &DisplayViewerModelingGenerationPlotWidget::setSeriesVisible);
    }
    if (display()->titleArea())
        display()->titleArea()->setText(
            QCoreApplication::translate("GenerationPlotCfg", kConfigs[m_configuration].title).toStdString());
    readGenerationState(state);
}

DisplayViewerModelingGenerationPlotWidget::~DisplayViewerModelingGenerationPlotWidget()
{
    // The base class is still whole in this destructor body, so display() can be asked for the
    // plot area that holds the cross series.
    clearCrossPlot();
}

void DisplayViewerModelingGenerationPlotWidget::writeGenerationState(QVariantMap &state) const
{
    // The joined names of all the curves go along with the state, so "A" and "B" give "AB".
    // readGenerationState must build the same text in the same order.
    writeState(state, m_curveNames.join(QString()));
}

void DisplayViewerModelingGenerationPlotWidget::readGenerationState(const QVariantMap &state)
{
    if (!state.isEmpty())
        readState(state, m_curveNames.join(QString()));
}

// d counts from 1, so item->dimension() needs 1 added: dimension 2 with "HI" reads "dim3_HI".
// Without a curve the result is an invalid QVariant, which callers turn into an empty string or 0.
QVariant DisplayViewerModelingGenerationPlotWidget::dimAttribute(int d, const char *what) const
{
    return m_yCurve ? m_yCurve->objectAttribute(QStringLiteral("dim%1_%2").arg(d).arg(QLatin1String(what)))
                    : QVariant();
}

// Takes the first plot area found among the display's areas. The result can be null and has to be
// tested.
SgPlotArea *DisplayViewerModelingGenerationPlotWidget::plotArea() const
{
    if (!display())
        return nullptr;
    for (SgArea *area : display()->displayAreas())
        if (auto *plot = dynamic_cast<SgPlotArea *>(area))
            return plot;
    return nullptr;
}

// Names a component by its compName and a total by the present name of its series, which showLayer
// changes between "Total" and the layer name. The visibility maps exchanged by peers are keyed by
// this text.
QString DisplayViewerModelingGenerationPlotWidget::itemName(PdmvHistoDisplayDataItem *item) const
{
    const QString comp = dimAttribute(item->dimension() + 1, "compName").toString();
    if (!comp.isEmpty())
        return comp;
    return item->series() ? QString::fromStdString(item->series()->nameExt()) : QString();
}

void DisplayViewerModelingGenerationPlotWidget::updateLayerCombobox()
{
    auto *curve = qobject_cast<PdmMultipleNumericCurve *>(m_yCurve.data());
    if (!m_layerCombo || !curve)
        return;
    // A second fill must not list the layers twice.
    const QSignalBlocker blocker(m_layerCombo);
    m_layerCombo->clear();
    // Dimensions without a compName are the layer totals, so one entry per layer results. With
    // components in dimensions 1 and 2 and a total in 3, only 3 is listed, with its layerIndex as
    // item data.
    for (int d = 1; d <= curve->dimensions(); ++d)
        if (dimAttribute(d, "compName").toString().isEmpty())
            m_layerCombo->addItem(dimAttribute(d, "layerName").toString(), dimAttribute(d, "layerIndex").toInt());
    m_layerCombo->addItem(tr("Todos"), kAllLayers);
}

void DisplayViewerModelingGenerationPlotWidget::showLayer(int comboIndex)
{
    if (!m_layerCombo || !display())
        return;
    {
        // A peer may have sent the index, in which case this combo has to follow; blocking keeps
        // the change from being sent back. Since the position travels and not the layer number,
        // the peers must list their layers in the same order.
        const QSignalBlocker blocker(m_layerCombo);
        m_layerCombo->setCurrentIndex(comboIndex);
    }
    m_currentItems.clear();
    const int layer = m_layerCombo->itemData(comboIndex).toInt();
    for (const PdmvPlotDisplay::Item &entry : display()->items()) {
        PdmvHistoDisplayDataItem *item = entry.item;
        const int d = item->dimension() + 1;
        const QString comp = dimAttribute(d, "compName").toString();
        SgLineSeries *series = item->series();
        if (layer == kAllLayers) {
            // With all layers shown only the totals are drawn. Skipping the components here also
            // keeps them from being recoloured, so they still have their own colours when a single
            // layer is chosen again.
            if (!comp.isEmpty()) {
                item->setVisible(false);
                continue;
            }
            if (series) {
                series->setNameExt(dimAttribute(d, "layerName").toString().toStdString());
                // Each remainder lies between 0 and 255. New colours are drawn each time all
                // layers are chosen, and line and mark get the same one.
                const quint32 blue = m_random.generate() % 256;
                const quint32 green = m_random.generate() % 256;
                const quint32 red = m_random.generate() % 256;
                series->style()->pen()->setColor(SgColor(red, green, blue));
                if (series->markerStyle())
                    setMarkColour(series->markerStyle(), SgColor(red, green, blue));
            }
            // The cross plot draws the totals against the ratio only: against age on its
            // percent axis they would be ages read as percent.
            item->setVisible(m_configuration != 2);
            m_currentItems << item;
        } else {
            if (dimAttribute(d, "layerIndex").toInt() == layer) {
                m_currentItems << item;
                item->setVisible(m_configuration != 2);
            } else {
                item->setVisible(false);
            }
            if (series) {
                // The total may still carry a random colour and a layer name from the display of
                // all layers, so both are put back. A component needs only its name.
                if (comp.isEmpty()) {
                    series->setNameExt(tr("Total").toStdString());
                    series->style()->pen()->setColor(SgColor(0, 0, 0));
                    if (series->markerStyle())
                        setMarkColour(series->markerStyle(), SgColor(0, 0, 0));
                } else {
                    series->setNameExt(comp.toStdString());
                }
            }
        }
    }
    // The cross series are built from m_currentItems, so a new layer means building them again;
    // setVerticalData also does the redraw in that case.
    if (m_configuration == 2)
        setVerticalData(m_verticalCombo->currentIndex());
    else
        display()->redraw();
}

void DisplayViewerModelingGenerationPlotWidget::clearCrossPlot()
{
    // With a plot area the series is taken out of the plot; without one it is deleted here. The
    // coordinate vectors are emptied after that, because the data sources were made from raw
    // pointers into them.
    SgPlotArea *plot = plotArea();
    for (auto it = m_crossSeries.cbegin(); it != m_crossSeries.cend(); ++it) {
        if (plot && display())
            plot->removeSeries(it.value(), display()->yAxe());
        else
            delete it.value();
    }
    m_crossSeries.clear();
    m_crossX.clear();
    m_crossY.clear();
}

void DisplayViewerModelingGenerationPlotWidget::setVerticalData(int index)
{
    if (!display() || index < 0)
        return;
    const GenerationPlotCfg &cfg = kConfigs[m_configuration];
    // Factor for the zero-based dimension i: a weight of 0.25 becomes 25 in percent mode, while an
    // HI of 300 is used unchanged.
    auto weight = [&](int i) {
        return index == 0 ? dimAttribute(i + 1, "weight").toDouble() * 100 : dimAttribute(i + 1, "HI").toDouble();
    };
    display()->yAxe()->setNameExt(QStringLiteral("[%1]").arg(QLatin1String(index == 0 ? cfg.percentUnit : cfg.hiUnit)).toStdString());
    if (index != m_verticalIndex) {
        // The fixed vertical scale follows the factors: hydrogen-index values are several times
        // the percent ones and ran off a scale made for percent.
        auto largest = [&](int mode) {
            double top = 0.0;
            const auto *curve = qobject_cast<PdmMultipleNumericCurve *>(m_yCurve.data());
            for (int i = 0; curve && i < curve->dimensions(); ++i)
                top = std::max(top, mode == 0 ? dimAttribute(i + 1, "weight").toDouble() * 100
                                              : dimAttribute(i + 1, "HI").toDouble());
            return top;
        };
        // The old limits are multiplied by the ratio of the largest factors: with 40 before and
        // 240 after, the ratio is 6 and a scale of 0 to 100 becomes 0 to 600. If either factor is
        // 0 the limits stay, as no ratio can be formed.
        const double before = largest(m_verticalIndex), after = largest(index);
        SgAxeController *controller = display()->yAxeController();
        if (before > 0 && after > 0 && controller) {
            double first = 0, last = 0;
            controller->limits(&first, &last);
            const double ratio = after / before;
            // Axis and controller are given the same limits, because the next change of unit reads
            // them back from the controller.
            display()->yAxe()->setLimits(first * ratio, last * ratio, true);
            controller->setLimits(first * ratio, last * ratio);
        }
        m_verticalIndex = index;
    }
    // The factor goes to all items, hidden ones included, so showLayer can later show another
    // layer without scaling anything.
    if (m_configuration < 2) {
        for (const PdmvPlotDisplay::Item &entry : display()->items())
            if (entry.item->dataSrc())
                entry.item->dataSrc()->setYTransform(weight(entry.item->dimension()), nullptr);
        display()->redraw();
        return;
    }
    display()->xAxe()->setNameExt(index == 0 ? "[%]" : "[mgHC/gTOC]");
    // Old series and legend entries go before the new ones are made, otherwise each change of
    // layer or unit would add another set.
    clearCrossPlot();
    if (display()->legendArea())
        display()->legendArea()->clearItems();
    SgPlotArea *plot = plotArea();
    auto *xCurve = qobject_cast<PdmMultipleNumericCurve *>(m_xCurve.data());
    auto *yCurve = qobject_cast<PdmMultipleNumericCurve *>(m_yCurve.data());
    if (!plot || !xCurve || !yCurve)
        return;
    for (PdmvHistoDisplayDataItem *item : std::as_const(m_currentItems)) {
        // The same dimension number is used in both curves, so dimension i of the x curve must
        // describe the same thing as dimension i of the y curve.
        const int i = item->dimension();
        const double w = weight(i);
        const QVector<double> xs = dimensionValues(xCurve, i);
        const QVector<double> ys = dimensionValues(yCurve, i);
        QVector<double> &cx = m_crossX[item];
        QVector<double> &cy = m_crossY[item];
        // Stops at the end of the shorter curve: 5 x values and 4 y values give at most 4 points.
        for (int k = 0; k < xs.size() && k < ys.size(); ++k) {
            // A sample missing on either axis is left out.
            const bool xMissing = xCurve->hasNa(i) && xs[k] == xCurve->naValue(i);
            const bool yMissing = yCurve->hasNa(i) && ys[k] == yCurve->naValue(i);
            if (xMissing || yMissing)
                continue;
            // Both coordinates take the same factor: with w at 50, the pair 0.2 and 0.03 becomes
            // 10 and 1.5.
            cx << xs[k] * w;
            cy << ys[k] * w;
        }
        // Made only after the last append, since it is given the size and raw pointers, and
        // growing a vector could move its buffer.
        auto *source = new SgVectorDataSrc(QStringLiteral("CrossPlotData%1").arg(i).toStdString(), int(cx.size()),
                                           cx.constData(), "", cy.constData(), "", false, 0, false);
        auto *series = new SgLineSeries(QStringLiteral("CrossPlotSerie%1").arg(i).toStdString(), source, true);
        // The look is copied once, not shared, so a later change to the item's own series shows
        // here only after a rebuild. The mark type comes before its colour, as setMarkColour
        // depends on it.
        if (SgLineSeries *own = item->series()) {
            series->style()->pen()->setColor(own->style()->pen()->color());
            series->style()->pen()->setWidth(own->style()->pen()->width(), own->style()->pen()->widthUnit());
            if (own->markerStyle() && series->markerStyle()) {
                series->markerStyle()->setType(own->markerStyle()->type());
                series->markerStyle()->setSize(own->markerStyle()->size(), own->markerStyle()->sizeUnit());
                setMarkColour(series->markerStyle(), markColour(own->markerStyle()));
            }
            series->setNameExt(own->nameExt());
        }
        if (display()->legendArea())
            display()->legendArea()->addItem(new SgLineSeriesLegendItem(series));
        // The series is filed under its item so that clearCrossPlot can find it and take it off
        // the same y axis.
        m_crossSeries.insert(item, series);
        plot->addSeries(series, display()->yAxe(), true);
    }
    display()->redraw();
}

void DisplayViewerModelingGenerationPlotWidget::setSeriesVisible(const QMap<QString, bool> &statusMap)
{
    // A name that is not in the map hides its item. Nothing is emitted here, so a peer's signal
    // ends in this method.
    for (PdmvHistoDisplayDataItem *item : std::as_const(m_currentItems))
        item->setVisible(statusMap.value(itemName(item), false));
    if (display())
        display()->redraw();
}

void DisplayViewerModelingGenerationPlotWidget::visibleSerieTriggered()
{
    QMap<QString, bool> map;
    for (PdmvHistoDisplayDataItem *item : std::as_const(m_currentItems))
        map.insert(itemName(item), item->isVisible());
    DisplayViewerModelingPlotVisibleCurvesDlg dialog(map, this);
    if (dialog.exec() == QDialog::Accepted)
        map = dialog.statusMap();
    // The map is applied here first and then sent to the peers, which match the entries by name
    // and not by item.
    setSeriesVisible(map);
    emit seriesVisibleChanged(map);
}

// Gives totals a black line of width 3 and components a line of width 2 in the colour their
// kinetics defines. A component the kinetics does not list stays black.
void DisplayViewerModelingGenerationPlotWidget::updateCurvesStyle()
{
    if (!display())
        return;
    for (const PdmvPlotDisplay::Item &entry : display()->items()) {
        const int d = entry.item->dimension() + 1;
        const QString comp = dimAttribute(d, "compName").toString();
        SgColor colour(0, 0, 0);
        double width = 3;
        if (!comp.isEmpty()) {
            width = 2;
            const BmiKineticsModelPtr model =
                BmiKinetics::openKinetics(m_project, dimAttribute(d, "kineticName").toString());
            QString error;
            // The first failure ends the whole pass, so the user gets one message and not one per
            // component; the series not yet reached keep the style they had.
            if (!model || !model->loadData(&error)) {
                QMessageBox::warning(this, tr("Erro"), tr("Falha ao carregar dados da cinética.\n%1").arg(error.trimmed()),
                                     QMessageBox::Ok);
                return;
            }
            for (const BmiKineticsCompInfo &c : BmiKinetics::components(model))
                if (c.name == comp) {
                    const QColor q(c.color);
                    colour = SgColor(q.red(), q.green(), q.blue());
                    break;
                }
        }
        SgLineSeries *series = entry.item->series();
        if (!series)
            continue;
        series->style()->pen()->setColor(colour);
        series->style()->pen()->setWidth(width, series->style()->pen()->widthUnit());
        if (SgMarkStyle *mark = series->markerStyle()) {
            // The type comes first because setMarkColour looks at it: 514 has a non-zero high
            // byte, so the colour goes to the brush if there is one.
            mark->setType(514);
            mark->setSize(5.0, mark->sizeUnit());
            setMarkColour(mark, colour);
        }
    }
}

void DisplayViewerModelingGenerationPlotWidget::showKinetic()
{
    if (m_currentItems.isEmpty())
        return;
    // The first current item stands for the layer; its kineticName picks the kinetics to open.
    const int d = m_currentItems.first()->dimension() + 1;
    const BmiKineticsModelPtr model = BmiKinetics::openKinetics(m_project, dimAttribute(d, "kineticName").toString());
    QString error;
    if (!model || !model->loadData(&error)) {
        QMessageBox::warning(this, tr("Erro"), tr("Falha ao carregar dados da cinética.\n%1").arg(error.trimmed()),
                             QMessageBox::Ok);
        return;
    }
    // Declared before the dialog and the clipboard target, so it is destroyed after both of them.
    BmiClipboardScope scope(m_clipboard);
    BmiKineticsEditorDlg dialog(model, m_project, m_dataManager, m_clipboard, this);
    dialog.setWindowTitle(tr("Propriedades da cinética '%1' da camada '%2'").arg(model->name(), m_layerCombo->currentText()));
    // The editor dialog is used here as a viewer: fields are disabled, both table models refuse
    // edits and the edit and OK/Cancel buttons are hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.nameEdit, dialog.typeEdit, dialog.formationEdit, dialog.refEdit,
                                                      dialog.ageEdit, dialog.basinEdit, dialog.descEdit, dialog.hiEdit,
                                                      dialog.perCompRadio, dialog.perEnergyRadio})
        w->setEnabled(false);
    if (dialog.compModel())
        dialog.compModel()->setEditable(false);
    if (dialog.dataModel())
        dialog.dataModel()->setEditable(false);
    dialog.compEditBtnWgt->hide();
    dialog.dataEditBtnWgt->hide();
    dialog.okCancelWgt->hide();
    dialog.showGraph(true);
    BmiClipboardInterface target(&dialog);
    scope.exec(&dialog, &target);
}

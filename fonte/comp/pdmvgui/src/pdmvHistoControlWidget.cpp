/*
 * Shows a chart's vertical references, curves and overlays as a tree of radio buttons and check
 * boxes, and passes changes on to the chart. setData builds a fresh model whose rows carry a kind,
 * a radio flag and a payload, often a pointer to a chart item; itemChanged reads these roles back,
 * switches the item and emits displayChanged. The chart's graphUpdated signal leads back to
 * setData. A delegate draws top-level rows as push buttons and radio rows with round marks, while
 * a set of actions changes the layer fill or opens the isoband and isoline dialogs.
 */
#include "pdmvHistoControlWidget.h"

#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayLayerFiller.h"
#include "pdmvHistoDisplayOverlayDlg.h"
#include "pdmvHistoDisplayOverlayItem.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeView>

// Delegate -------------------------------------------------------------------------------------

SheetRadioDelegate::SheetRadioDelegate(QTreeView *view) : QItemDelegate(view), m_view(view)
{
}

QSize SheetRadioDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QItemDelegate::sizeHint(option, index) + QSize(2, 2);
}

void SheetRadioDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // Deeper rows go through QItemDelegate, which calls drawCheck without the index; the row's
    // radio flag is therefore parked in m_radio for the length of the call. Top-level rows skip
    // this and are drawn as buttons below.
    if (index.parent().isValid()) {
        m_radio = index.data(PdmvHistoControlWidget::RadioRole).toBool();
        QItemDelegate::paint(painter, option, index);
        m_radio = false;
        return;
    }
    QStyle *style = m_view->style();
    QStyleOptionButton button;
    button.rect = option.rect;
    button.palette = option.palette;
    button.state = option.state & ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_PushButton, &button, painter, m_view);
    QStyleOption branch;
    const QRect r = option.rect;
    // Centres a 9-pixel mark: in a row 21 high the offset is (21 - 9) / 2 = 6. The QRect below is
    // given by two corners that both count, so 4 to 12 is 9 pixels wide.
    const int top = r.top() + (r.height() - 9) / 2;
    branch.rect = QRect(QPoint(r.left() + 4, top), QPoint(r.left() + 12, top + 8));
    branch.palette = option.palette;
    branch.state = QStyle::State_Children;
    if (m_view->isExpanded(index))
        branch.state |= QStyle::State_Open;
    style->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, m_view);
    // Starts at 18 to clear the mark, which ends at 12. The text is shortened to this rectangle's
    // width, so the two belong together.
    const QRect textRect(QPoint(r.left() + 18, r.top()), QPoint(r.right() - 4, r.bottom()));
    const QString text =
        option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, textRect.width());
    style->drawItemText(painter, textRect, Qt::AlignCenter, option.palette, m_view->isEnabled(), text);
}

void SheetRadioDelegate::drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                                   Qt::CheckState state) const
{
    if (!m_radio) {
        QItemDelegate::drawCheck(painter, option, rect, state);
        return;
    }
    if (!rect.isValid())
        return;
    QStyleOptionViewItem radio(option);
    radio.rect = rect;
    radio.state = option.state & ~QStyle::State_HasFocus;
    radio.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    m_view->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter, m_view);
}

// Panel ----------------------------------------------------------------------------------------

namespace {

// The panel's rows are all made here, so they carry the three roles that the other methods rely
// on. A row that isn't checkable ignores the checked argument and shows no mark. The item belongs
// to nobody until appendRow takes it.
QStandardItem *histoPanelItem(const QString &text, int kind, const QVariant &payload, bool checkable, bool radio,
                              bool checked)
{
    auto *item = new QStandardItem(text);
    item->setData(radio, PdmvHistoControlWidget::RadioRole);
    item->setData(kind, PdmvHistoControlWidget::KindRole);
    item->setData(payload, PdmvHistoControlWidget::PayloadRole);
    if (checkable) {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    } else {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    return item;
}

QStandardItem *histoPanelDataItem(PdmvHistoDisplayDataItem *item, const QString &text, int kind)
{
    // The pointer is borrowed from the chart, not owned by the row; the box starts from the item's
    // present visibility.
    return histoPanelItem(text, kind, QVariant::fromValue<PdmvHistoDisplayDataItemPtr>(item), true, false,
                          item->isVisible());
}

PdmvHistoDisplayOverlayItem *histoPanelOverlay(const QStandardItem *item)
{
    // Gives null for a payload without an overlay, as on sheet rows and the "Sem" row, which is
    // how callers tell those rows apart.
    return item->data(PdmvHistoControlWidget::PayloadRole).value<PdmvHistoDisplayOverlayItemPtr>();
}

} // namespace

PdmvHistoControlWidget::PdmvHistoControlWidget(PdmvHistoDisplayVerticalReference reference,
                                               PdmvHistoDisplay *chart, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    qRegisterMetaType<PdmvHistoDisplayDataItemPtr>("PdmvHistoDisplayDataItemPtr");
    qRegisterMetaType<PdmvHistoDisplayOverlayItemPtr>("PdmvHistoDisplayOverlayItemPtr");
    setObjectName(QStringLiteral("PdmvHistoControlWidget"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("treeView"));
    grid->addWidget(m_view, 0, 0);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setVisible(false);
    m_view->header()->setDefaultSectionSize(0);
    m_view->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->setRootIsDecorated(false);
    m_view->setTextElideMode(Qt::ElideMiddle);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // setItemDelegate takes no ownership; the delegate goes with the view because the view is its
    // parent.
    m_view->setItemDelegate(new SheetRadioDelegate(m_view));
    connect(m_view, &QTreeView::pressed, this, &PdmvHistoControlWidget::mousePressed);

    QAction *noFill = makeAction("noFillAct", tr("Sem preenchimento"), tr("Camadas sem preenchimento"),
                                 QStringLiteral(":/Pdmv/histo/images/histoFillNo.png"));
    QAction *litho = makeAction("lithoFillAct", tr("Preencher com litologia"), tr("Preencher camadas com litologia"),
                                QStringLiteral(":/Pdmv/histo/images/histoFillLito.png"));
    QAction *lithoColor =
        makeAction("lithoColorFillAct", tr("Preencher com cor da litologia"),
                   tr("Preencher camadas com a cor de fundo da litologia"),
                   QStringLiteral(":/Pdmv/histo/images/histoFillLitoBack.png"));
    QAction *lithoSymbol =
        makeAction("lithoSymbolFillAct", tr("Preenche com símbolo da litologia"),
                   tr("Preenche camada com o símbolo da litologia."),
                   QStringLiteral(":/Pdmv/globals/images/histoFillLitoSymbol.png"));
    QAction *type = makeAction("typeFillAct", tr("Preencher com tipo de rocha"),
                               tr("Preencher camada com cor do tipo de rocha"),
                               QStringLiteral(":/Pdmv/histo/images/histoFillType.png"));
    QAction *layer = makeAction("layerFillAct", tr("Preencher com cor da camada"),
                                tr("Preencher camadas com cor da camada"),
                                QStringLiteral(":/Pdmv/histo/images/histoFillLayer.png"));
    QAction *user = makeAction("userFillAct", tr("Preencher com padrão do usuário"),
                               tr("Preencher camadas com padrão definido pelo usuário"),
                               QStringLiteral(":/Pdmv/histo/images/histoFillUser.png"));
    QAction *fill = makeAction("fillAct", tr("Estilo de preenchimento das camadas"),
                               tr("Estilo de preenchimento das camadas"),
                               QStringLiteral(":/Pdmv/histo/images/histoFill.png"));
    QAction *isobands = makeAction("isobandsConfigAct", tr("Configuração das isofaixas..."),
                                   tr("Configuração das isofaixas"),
                                   QStringLiteral(":/Pdmv/histo/images/histoIsobandsConfig.png"));
    QAction *isolines = makeAction("isolinesConfigAct", tr("Configuração das isolinhas..."),
                                   tr("Configuração das isolinhas"),
                                   QStringLiteral(":/Pdmv/histo/images/histoIsolinesConfig.png"));
    for (QAction *a : {noFill, litho, lithoColor})
        a->setCheckable(false);
    user->setEnabled(false);
    user->setVisible(false);
    // The position in this array is the fill style number that fillActionTriggered passes to the
    // fillers: noFill is 0, lithoSymbol 3, user 6. Moving or removing an entry shifts the numbers
    // of others, so even the hidden user action keeps its place.
    const QAction *styled[] = {noFill, litho, lithoColor, lithoSymbol, type, layer, user};
    for (int style = 0; style < 7; ++style)
        const_cast<QAction *>(styled[style])->setData(style);

    m_fillMenu = new QMenu(this);
    for (QAction *a : {noFill, litho, lithoColor, type, layer, user})
        m_fillMenu->addAction(a);
    fill->setMenu(m_fillMenu);
    connect(m_fillMenu, &QMenu::triggered, this, &PdmvHistoControlWidget::fillActionTriggered);
    connect(fill, &QAction::triggered, this, &PdmvHistoControlWidget::fillActionMenuRequested);
    // QMenu hooks onto an action's triggered signal when the action is added, and slots run in the
    // order of connection. With the menu filled first, displayChanged goes out once the fillers
    // already have the new style.
    for (QAction *a : {noFill, litho, lithoColor, type, layer, user, lithoSymbol})
        connect(a, &QAction::triggered, this, &PdmvHistoControlWidget::displayChanged);

    // Has no parent, so the destructor deletes it, as it does the isoline dialog. One instance of
    // each serves all overlays and is pointed at the shown one.
    m_isobandsDlg = new PdmvHistoDisplayIsobandsDlg;
    connect(isobands, &QAction::triggered, m_isobandsDlg, &QDialog::exec);
    connect(m_isobandsDlg, &PdmvHistoDisplayIsobandsDlg::displayChanged, this,
            &PdmvHistoControlWidget::displayChanged);
    m_isolinesDlg = new PdmvHistoDisplayIsolinesDlg;
    connect(isolines, &QAction::triggered, m_isolinesDlg, &QDialog::exec);
    connect(m_isolinesDlg, &PdmvHistoDisplayIsolinesDlg::displayChanged, this,
            &PdmvHistoControlWidget::displayChanged);
    // Has to come last: building the model looks up actions, may prepare the dialogs and needs the
    // view.
    setData(reference, chart);
}

PdmvHistoControlWidget::~PdmvHistoControlWidget()
{
    delete m_isobandsDlg;
    delete m_isolinesDlg;
}

// The object name is more than a label: action() finds the entries of m_actions by it, so a
// renamed action is no longer found and its lookups return null.
QAction *PdmvHistoControlWidget::makeAction(const char *name, const QString &text, const QString &tip,
                                            const QString &icon)
{
    auto *a = new QAction(QIcon(icon), text, this);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(tip);
    m_actions.append(a);
    return a;
}

QAction *PdmvHistoControlWidget::action(const char *objectName) const
{
    for (QAction *a : m_actions) {
        if (a->objectName() == QLatin1String(objectName))
            return a;
    }
    return nullptr;
}

// m_chart is replaced after the old chart is disconnected and before buildModel, which reads it.
// chartRebuilt passes the same chart in again; Qt::UniqueConnection then refuses a second link,
// without which each graphUpdated would rebuild the tree several times.
void PdmvHistoControlWidget::setData(PdmvHistoDisplayVerticalReference reference, PdmvHistoDisplay *chart)
{
    if (m_chart && m_chart != chart)
        disconnect(m_chart, &PdmvHistoDisplay::graphUpdated, this, &PdmvHistoControlWidget::chartRebuilt);
    m_reference = reference;
    m_chart = chart;
    // The rows point at the chart's items: a rebuild of the chart replaces them.
    if (chart)
        connect(chart, &PdmvHistoDisplay::graphUpdated, this, &PdmvHistoControlWidget::chartRebuilt,
                Qt::UniqueConnection);
    // setModel deletes neither the previous model nor its selection model, so both are remembered
    // here and dropped below. deleteLater matters because a receiver of verticalReferenceChanged
    // may rebuild the chart and so reach this point while the old model is still delivering
    // itemChanged.
    QStandardItemModel *old = m_model;
    QItemSelectionModel *oldSelection = m_view->selectionModel();
    m_model = buildModel(reference);
    m_view->setModel(m_model);
    if (old)
        old->deleteLater();
    if (oldSelection)
        oldSelection->deleteLater();
    // Connected after the rows are complete, so their initial check states don't run itemChanged.
    connect(m_model, &QStandardItemModel::itemChanged, this, &PdmvHistoControlWidget::itemChanged);
    const auto expand = [this](QStandardItem *item) { m_view->expand(item->index()); };
    // The reference sheet, row 0, starts folded and the other top-level sheets open. Second-level
    // sheets open too, except the one recognised by its translated text, which must therefore stay
    // the same string as in buildModel.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *sheet = m_model->item(row);
        if (row > 0)
            expand(sheet);
        for (int child = 0; child < sheet->rowCount(); ++child) {
            QStandardItem *sub = sheet->child(child);
            const QString text = sub->text();
            if (sub->data(KindRole).toInt() == SheetKind && text != tr("Subsidência"))
                expand(sub);
        }
    }
}

// Reads the reference from the chart again, as the rebuild may have changed it.
void PdmvHistoControlWidget::chartRebuilt()
{
    if (m_chart)
        setData(m_chart->verticalReference(), m_chart);
}

void PdmvHistoControlWidget::prepareIsobands(PdmvHistoDisplayOverlayItem *overlay)
{
    if (!m_isobandsDlg)
        return;
    m_isobandsDlg->setWindowTitle(tr("Configuração das isofaixas de ") + overlay->name());
    m_isobandsDlg->setOverlay(overlay);
    m_isobandsDlg->updateDialogFromOverlay();
}

void PdmvHistoControlWidget::prepareIsolines(PdmvHistoDisplayOverlayItem *overlay)
{
    if (!m_isolinesDlg)
        return;
    m_isolinesDlg->setWindowTitle(tr("Configuração das isolinhas de ") + overlay->name());
    m_isolinesDlg->setOverlay(overlay);
    m_isolinesDlg->updateDialogFromOverlay();
}

// Callers run this only for an overlay that is visible. If several in a list are, the last one
// handled ends up in the dialog.
void PdmvHistoControlWidget::drawShown(PdmvHistoDisplayOverlayItem *overlay, bool bands)
{
    // Drawn on first showing; the dialog follows the overlay shown.
    if (bands) {
        if (!overlay->hasIsobands())
            overlay->rebuildIsobands();
        prepareIsobands(overlay);
    } else {
        if (!overlay->hasIsolines())
            overlay->rebuildIsolines();
        prepareIsolines(overlay);
    }
}

// Builds one radio group: a row for each overlay and a closing "Sem" row with an empty payload,
// meaning none. With no overlay visible, or no chart at all, "Sem" is checked and the
// configuration action disabled; a visible overlay reverses both.
void PdmvHistoControlWidget::addOverlaySheet(QStandardItem *parent, const QString &title, int kind)
{
    const bool bands = kind == IsobandsKind;
    auto *sheet = histoPanelItem(title, SheetKind, QVariant(), false, false, false);
    parent->appendRow(sheet);
    const QList<PdmvHistoDisplayOverlayItem *> overlays =
        m_chart ? (bands ? m_chart->isobandOverlays() : m_chart->isolineOverlays())
                : QList<PdmvHistoDisplayOverlayItem *>();
    bool anyShown = false;
    for (PdmvHistoDisplayOverlayItem *overlay : overlays) {
        const bool shown = bands ? overlay->isobandsVisible() : overlay->isolinesVisible();
        // The names are looked up at run time in the "luaContext" translations; translate returns
        // the name itself when it finds none.
        const QString name = QCoreApplication::translate("luaContext", overlay->name().toUtf8().constData());
        sheet->appendRow(histoPanelItem(name, kind, QVariant::fromValue<PdmvHistoDisplayOverlayItemPtr>(overlay),
                                        true, true, shown));
        if (!shown)
            continue;
        anyShown = true;
        drawShown(overlay, bands);
    }
    sheet->appendRow(histoPanelItem(tr("Sem"), kind, QVariant(), true, true, !anyShown));
    if (QAction *config = action(bands ? "isobandsConfigAct" : "isolinesConfigAct"))
        config->setEnabled(anyShown);
}

// Reads m_chart, so setData must have stored it first. Without a chart the sheets are still made,
// but only the three references and the "Sem" rows fill them.
QStandardItemModel *PdmvHistoControlWidget::buildModel(PdmvHistoDisplayVerticalReference reference)
{
    auto *model = new QStandardItemModel(this);
    QStandardItem *root = model->invisibleRootItem();
    auto *references = histoPanelItem(tr("Referência vertical"), SheetKind, QVariant(), false, false, false);
    root->appendRow(references);
    // The index becomes the payload and is compared with the reference value, so the texts must
    // stand in the order of PdmvHistoDisplayVerticalReference: with reference 1, "Nível do mar"
    // starts checked.
    const QString referenceTexts[3] = {tr("Soterramento (superfície/fundo do mar)"), tr("Nível do mar"),
                                       tr("Nível do mar atual")};
    for (int value = 0; value < 3; ++value)
        references->appendRow(
            histoPanelItem(referenceTexts[value], ReferenceKind, value, true, true, value == reference));

    auto *curves = histoPanelItem(tr("Curvas"), SheetKind, QVariant(), false, false, false);
    root->appendRow(curves);
    // A chart that loaded nothing has empty lists: their rows are left out.
    if (m_chart && !m_chart->seaLevelItems().isEmpty())
        curves->appendRow(histoPanelDataItem(m_chart->seaLevelItems().first(), tr("Nível do mar"), SeaLevelKind));
    if (m_chart && !m_chart->bathymetryItems().isEmpty())
        curves->appendRow(histoPanelDataItem(m_chart->bathymetryItems().first(), tr("Batimetria"), BathymetryKind));
    if (m_chart && !m_chart->seaLevelVariationItems().isEmpty())
        curves->appendRow(histoPanelDataItem(m_chart->seaLevelVariationItems().first(),
                                             tr("Variação do nível do mar"), SeaLevelVariationKind));
    auto *bases = histoPanelItem(tr("Camadas (base)"), SheetKind, QVariant(), false, false, false);
    curves->appendRow(bases);
    auto *subsidence = histoPanelItem(tr("Subsidência"), SheetKind, QVariant(), false, false, false);
    curves->appendRow(subsidence);
    if (m_chart) {
        for (PdmvHistoDisplayDataItem *item : m_chart->layerBaseItems())
            bases->appendRow(histoPanelDataItem(item, item->displayName(), LayerBaseKind));
        for (PdmvHistoDisplayDataItem *item : m_chart->subsidenceItems())
            subsidence->appendRow(histoPanelDataItem(item, item->displayName(), SubsidenceKind));
    }

    auto *overlays = histoPanelItem(tr("Overlays"), SheetKind, QVariant(), false, false, false);
    root->appendRow(overlays);
    addOverlaySheet(overlays, tr("Isofaixas"), IsobandsKind);
    addOverlaySheet(overlays, tr("Isolinhas"), IsolinesKind);
    return model;
}

// Radio rows are settled first. With A checked, a click on B arrives with B checked, and the loop
// unchecks A; a click on A itself arrives unchecked and is turned back. Then the row's kind
// decides what changes in the chart.
void PdmvHistoControlWidget::itemChanged(QStandardItem *item)
{
    if (m_inItemChange || !item)
        return;
    if (item->data(RadioRole).toBool()) {
        // setCheckState emits itemChanged again; the flag makes those nested calls return at once,
        // or the unchecking of A would be taken for a click on A and undone.
        m_inItemChange = true;
        // A radio item cannot be unchecked by clicking it; checking it unchecks its sibling.
        if (item->checkState() != Qt::Checked) {
            item->setCheckState(Qt::Checked);
        } else if (QStandardItem *parent = item->parent()) {
            for (int row = 0; row < parent->rowCount(); ++row) {
                QStandardItem *sibling = parent->child(row);
                if (sibling != item && sibling->checkState() == Qt::Checked) {
                    sibling->setCheckState(Qt::Unchecked);
                    break;
                }
            }
        }
        m_inItemChange = false;
    }
    m_view->setCurrentIndex(item->index());
    const int kind = item->data(KindRole).toInt();
    const bool checked = item->checkState() == Qt::Checked;
    switch (kind) {
    case ReferenceKind:
        if (checked) {
            const int reference = item->data(PayloadRole).toInt();
            // A click on the current reference emits no verticalReferenceChanged. The new value is
            // stored before emitting, because a receiver may cause setData to run, which then
            // stores the chart's own.
            if (reference != m_reference) {
                m_reference = reference;
                emit verticalReferenceChanged(reference);
            }
        }
        break;
    case IsobandsKind:
    case IsolinesKind: {
        const bool bands = kind == IsobandsKind;
        QStandardItem *parent = item->parent();
        QAction *config = action(bands ? "isobandsConfigAct" : "isolinesConfigAct");
        // The change is applied to the whole group, not just the clicked row. With X shown and Y
        // clicked, X is hidden, Y is shown, drawn if needed and handed to the dialog. With "Sem"
        // clicked both are hidden, and its row, having no overlay, disables the configuration
        // action.
        for (int row = 0; parent && row < parent->rowCount(); ++row) {
            QStandardItem *sibling = parent->child(row);
            const bool on = sibling->checkState() == Qt::Checked;
            PdmvHistoDisplayOverlayItem *overlay = histoPanelOverlay(sibling);
            if (!overlay) {
                if (on && config)
                    config->setEnabled(false);
                continue;
            }
            if (bands)
                overlay->setIsobandsVisible(on);
            else
                overlay->setIsolinesVisible(on);
            if (!on)
                continue;
            drawShown(overlay, bands);
            if (config)
                config->setEnabled(true);
        }
        break;
    }
    case BathymetryKind:
    case SeaLevelKind:
    case SeaLevelVariationKind:
    case LayerBaseKind:
    case SubsidenceKind:
        if (auto *data = item->data(PayloadRole).value<PdmvHistoDisplayDataItemPtr>())
            data->setVisible(checked);
        break;
    default:
        break;
    }
    emit displayChanged();
}

// The pressed signal carries only the index, so the button is asked from QApplication, and the
// comparisons want exactly one button held. Left folds or unfolds a top-level row wherever it is
// hit; right offers the configuration of a visible overlay.
void PdmvHistoControlWidget::mousePressed(const QModelIndex &index)
{
    if (!index.isValid() || !m_model)
        return;
    const Qt::MouseButtons buttons = QApplication::mouseButtons();
    if (buttons == Qt::LeftButton) {
        if (!index.parent().isValid())
            m_view->setExpanded(index, !m_view->isExpanded(index));
        return;
    }
    if (buttons != Qt::RightButton)
        return;
    QStandardItem *item = m_model->itemFromIndex(index);
    PdmvHistoDisplayOverlayItem *overlay = item ? histoPanelOverlay(item) : nullptr;
    if (!overlay)
        return;
    const int kind = item->data(KindRole).toInt();
    QAction *config = nullptr;
    // A hidden overlay gets no menu, because the dialog is set to the shown one and would edit
    // that instead.
    if (kind == IsobandsKind && overlay->isobandsVisible())
        config = action("isobandsConfigAct");
    else if (kind == IsolinesKind && overlay->isolinesVisible())
        config = action("isolinesConfigAct");
    if (!config)
        return;
    // The menu only borrows the action, so its end on return leaves config in place. Choosing the
    // entry runs the dialog through the action's own connection.
    QMenu menu(this);
    menu.addAction(config);
    menu.exec(QCursor::pos());
}

// Stores the style number in the fillers of the layer bases and passes over items without a
// filler. It emits nothing itself: displayChanged comes from the action's own connection.
void PdmvHistoControlWidget::fillActionTriggered(QAction *action)
{
    if (!action || !m_chart)
        return;
    const int style = action->data().toInt();
    for (PdmvHistoDisplayDataItem *item : m_chart->layerBaseItems()) {
        if (item->filler())
            item->filler()->setFillStyle(style);
    }
}

void PdmvHistoControlWidget::fillActionMenuRequested()
{
    m_fillMenu->exec(QCursor::pos());
}

ZORNA_DEFINE_METATYPE(PdmvHistoDisplayDataItemPtr)

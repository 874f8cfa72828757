// "Configuração de perfis" on a well display of 20 log tracks of 5 curves each (100 value axes):
// opening the dialog against a floor that builds the same form and the same items in its tabs'
// trees plainly (every axis, series, grid and track read from the display, the items made, the
// limits tab's first record in its fields, and, as the dialog's opening fills them, the style
// and grids tabs' first records in theirs: see plainOpening), the trees and those two pages of
// the two compared (exit 1 on a difference); and
// "Aplicar" with every axis changed (title and fixed limits, the step left automatic) against the
// same track commands made directly (title and limits), each with one redraw; after each, every
// axis read back against the edit, its step still automatic (exit 1 on a difference); beside the
// best rounds, the medians, processor time and minor page faults of both. Bounds: opening < 200 ms
// and within 3x of its floor, applying within 2x (exit 2 when missed).
#include "benchCallgrind.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"
#include "pdmvTestWellScene.h"

#include "pdmStyleBaseDrawWidget.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvGraphic.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvTrack.h"
#include "qtColorPicker.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgMarkEditionWgt.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyleText.h"
#include "pdmvStyleManager.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgFont.h"
#include "sgStyle.h"
#include "sglLogAxeArea.h"
#include "sgScale.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <cmath>
#include <cstdio>

namespace {

const int kTracks = 20;
const int kCurves = 5;

// The axes after an edit of the given round: every value axis of every log track must show its
// new title and fixed limits. The number of axes that do not, and the first of them.
int wrongAxes(const QList<QSharedPointer<PdmvLogTrack>> &tracks, int round, QString *first)
{
    int wrong = 0;
    int seen = 0;
    for (int t = 0; t < tracks.size(); ++t) {
        for (int i = 0; i < tracks.at(t)->numYAxes(); ++i, ++seen) {
            SgAxe *axe = tracks.at(t)->yAxe(i);
            // The axis' label, the title with its unit after it in parentheses or alone.
            const QString title = QString::fromStdString(axe->nameExt());
            const QString want = QStringLiteral("L%1_%2_%3").arg(t + 1).arg(i).arg(round);
            const bool titled = title == want || title.startsWith(want + QStringLiteral(" ("));
            double a = 0.0, b = 0.0;
            axe->limits(&a, &b);
            // The step was left automatic in the edit.
            const bool autoStep = axe->scale() && axe->scale()->autoMode();
            if (!titled || axe->autoMode() || a != round % 2 || b != 150 + round % 2 || !autoStep) {
                if (wrong++ == 0)
                    *first = QStringLiteral("track %1 axis %2: \"%3\" %4 to %5%6, expected \"%7\" %8 to %9, automatic step")
                                 .arg(t + 1).arg(i).arg(title).arg(a).arg(b)
                                 .arg(QString(axe->autoMode() ? QStringLiteral(" (automatic)") : QString())
                                      + (autoStep ? QString() : QStringLiteral(" (manual step)")))
                                 .arg(want).arg(round % 2).arg(150 + round % 2);
            }
        }
    }
    return seen == kTracks * kCurves ? wrong : wrong + kTracks * kCurves - seen;
}

// A tree's items as text, each child after its top item, indented.
QStringList treeTexts(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree->topLevelItem(i);
        out << top->text(0);
        for (int j = 0; j < top->childCount(); ++j)
            out << QStringLiteral("  ") + top->child(j)->text(0);
    }
    return out;
}

// The unit of an axis' first series, its index unit on the depth axis.
QString axisUnit(SgAxe *axe, bool index)
{
    SgSeries *series = axe->series().empty() ? nullptr : axe->series().front();
    if (auto *source = series ? dynamic_cast<PdmvDataSrcInterface *>(series->data()) : nullptr)
        return index ? source->unitX().symbol() : source->unitY().symbol();
    if (series && series->data())
        return QString::fromStdString(index ? series->data()->unitX() : series->data()->unitY());
    return QString();
}

// An axis' title without the unit the display puts after it.
QString plainTitle(SgAxe *axe, const QString &unit)
{
    QString title = QString::fromStdString(axe->nameExt());
    const QString suffix = QStringLiteral(" (") + unit + QLatin1Char(')');
    if (!unit.isEmpty() && title.endsWith(suffix))
        title.chop(suffix.size());
    return title.isEmpty() ? QString::fromStdString(axe->name()) : title;
}

// What the style and grids pages show (the fields of their first records and the pickers'
// faces), as text: every list's entries, current entry, icon size and icons, every number,
// check and colour.
QStringList pageTexts(Ui::PdmvLogConfigDlg &ui)
{
    QStringList out;
    for (QComboBox *combo : {ui.styleTypeCmb, ui.styleLineStyleCmb, ui.styleMarkStyleCmb, ui.classifyFilterCmb,
                             ui.gridsMajorLineStyleCmb, ui.gridsMinorLineStyleCmb}) {
        QString line = combo->objectName() + QStringLiteral(": %1 of %2, icons %3x%4;")
                                                 .arg(combo->currentIndex()).arg(combo->count())
                                                 .arg(combo->iconSize().width()).arg(combo->iconSize().height());
        for (int i = 0; i < combo->count(); ++i) {
            const QImage icon = combo->itemIcon(i).pixmap(combo->iconSize()).toImage();
            line += QStringLiteral(" \"%1\" %2").arg(combo->itemText(i)).arg(qHashBits(icon.constBits(), icon.sizeInBytes()));
        }
        out << line;
    }
    for (QtColorPicker *picker : {ui.styleLineColorPicker, ui.styleMarkBorderColorPicker, ui.styleMarkFillColorPicker,
                                  ui.gridsMajorLineColorPicker, ui.gridsMinorLineColorPicker})
        out << picker->objectName() + QStringLiteral(": ") + picker->currentColor().name() + QLatin1Char(' ')
                   + picker->text() + QStringLiteral(", %1 colours").arg(picker->colorCount());
    // The colours page's pickers: their standard colours only (the floor does not show that page's
    // record).
    for (QtColorPicker *picker : {ui.colorsDisplayBackgroundPkr, ui.colorsWellHeaderPkr, ui.colorsColumnHeaderPkr,
                                  ui.colorsColumnBackgroundPkr, ui.colorsColumnSubTitlePkr})
        out << picker->objectName() + QStringLiteral(": %1 colours").arg(picker->colorCount());
    for (QSpinBox *box : {ui.styleLineWidthSpb, ui.styleMarkSizeSpb, ui.gridsMajorLineWidthSpb, ui.gridsMinorLineWidthSpb})
        out << box->objectName() + QStringLiteral(": %1").arg(box->value());
    for (QAbstractButton *box : std::initializer_list<QAbstractButton *>{ui.interpolateChk, ui.classifyChk, ui.gridsVisibleChk})
        out << box->objectName() + (box->isChecked() ? QStringLiteral(": on") : QStringLiteral(": off"));
    out << ui.styleMarkBorderLbl->text();
    return out;
}

// A line-style list as a pen picker draws it: the icons as wide as the combo box without its
// arrow and a margin, one entry for no line, then one per line style in the colour.
void plainLineStyles(QComboBox *combo, const QColor &color, int style)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int w = qMax(1, combo->width()
                              - combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).width()
                              - 15);
    const QColor base = combo->palette().color(QPalette::Active, QPalette::Base);
    combo->setIconSize(QSize(w, 5));
    combo->addItem(QIcon(), QStringLiteral("Sem linha"));
    for (int s = LS_CONTINUOUS; s <= LS_DASH_DOT_DOT; ++s) {
        QPixmap pixmap(w, 5);
        pixmap.fill(base);
        QPainter painter(&pixmap);
        painter.setPen(QPen(QBrush(color), 3, Qt::PenStyle(s)));
        painter.drawLine(0, 2, w, 2);
        painter.end();
        combo->addItem(QIcon(pixmap), QString());
    }
    combo->setCurrentIndex(style);
}

// A pen's colour, width in whole pixels of the display and line style in a page's fields.
void plainPen(const SgPen *pen, SgPainter *painter, QtColorPicker *picker, QSpinBox *width, QComboBox *styles)
{
    if (!pen)
        return;
    picker->setCurrentColor(pen->color().toQColor());
    width->setValue(painter ? painter->sizeToPixelsX(pen->width(), pen->widthUnit() == MM) : int(pen->width()));
    plainLineStyles(styles, pen->color().toQColor(), pen->lineStyle());
}

// The opening's floor: the dialog's form, and in its trees the same items built plainly from the
// display (limits: the depth axis and every value axis by column; style: every series; grids:
// the first log track's horizontal grid and each log track's vertical one; colours: every
// column with its first curves; header: every value axis, or the track's kind), each tree as
// wide as its items, the first record of the limits tab shown in its fields, and those of the
// style and grids tabs in theirs, in pickers that offer the standard colours (the colours and
// header pages' records are not shown: less work than the dialog). Before, the floor left the
// style and grids pages empty, yet they are the opening's work: their pen lists are drawn for
// the combo boxes' width before any layout (icons 86 pixels wide in a 120-pixel box, where the
// laid-out box of the shown tab is 186), which a page filled only when its tab is first shown
// would not draw the same; and "Aplicar" stores every page, which for a page never filled does
// not store the same (a classification filter the dialog does not list, a grid without a pen).
// Returns the trees' texts, then the pages' (pageTexts), when asked.
QList<QStringList> plainOpening(PdmvWellDisplay *display, bool texts)
{
    static const QMap<int, QString> kinds{{0, QStringLiteral("profundidade")}, {1, QStringLiteral("perfil")},
                                          {2, QStringLiteral("litologia")},    {5, QStringLiteral("ihc")},
                                          {6, QStringLiteral("marcador")},     {7, QStringLiteral("imagem")},
                                          {8, QStringLiteral("bioestratigrafia")}, {9, QStringLiteral("camada")}};
    QDialog dialog;
    Ui::PdmvLogConfigDlg ui;
    ui.setupUi(&dialog);
    const QList<QSharedPointer<PdmvTrack>> tracks = display->trackListByTemplate(QString());
    QList<QTreeWidgetItem *> limits, style, grids, colors, header;
    SgAxe *depth = tracks.isEmpty() ? nullptr : tracks.first()->xAxe();
    if (depth) {
        auto *vertical = new QTreeWidgetItem(QStringList{QStringLiteral("Eixo vertical")});
        new QTreeWidgetItem(vertical, QStringList{plainTitle(depth, axisUnit(depth, true))});
        limits << vertical;
        double a = 0.0, b = 0.0;
        depth->limits(&a, &b);
        ui.limitsTitleLed->setText(plainTitle(depth, axisUnit(depth, true)));
        ui.limitsFirstLed->setText(QString::number(a));
        ui.limitsLastLed->setText(QString::number(b));
        ui.limitsUnitLed->setText(axisUnit(depth, true));
        ui.limitsIntervalLed->setText(QString::number(std::fabs(depth->scale()->majorStep())));
        ui.limitsAutoRdb->setChecked(depth->autoMode());
        ui.limitsInvChk->setChecked(depth->inv());
        ui.limitsLogChk->setChecked(depth->log());
    }
    auto *horizontal = new QTreeWidgetItem(QStringList{QStringLiteral("Grids horizontais")});
    auto *verticalGrids = new QTreeWidgetItem(QStringList{QStringLiteral("Grids verticais")});
    for (int c = 0; c < tracks.size(); ++c) {
        const QSharedPointer<PdmvTrack> &track = tracks.at(c);
        const QString column = QStringLiteral("Coluna %1").arg(c + 1);
        const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
        QString name = kinds.value(track->type());
        auto *headerColumn = new QTreeWidgetItem(QStringList{column});
        header << headerColumn;
        if (!log || track->type() != 1) {
            new QTreeWidgetItem(headerColumn, QStringList{name});
            colors << new QTreeWidgetItem(QStringList{column + QStringLiteral(":\t") + name});
            continue;
        }
        const QList<PdmvCurveDim> curves = log->curveList();
        for (int i = 0; i < curves.size(); ++i) {
            name += i == 0 ? QStringLiteral(" [") : QStringLiteral(", ");
            name += curves.at(i).curve ? curves.at(i).curve->name() : QString();
            // Three at most, then the list is marked as cut.
            if (i == 2) {
                name += QStringLiteral(", ...");
                break;
            }
        }
        if (!curves.isEmpty())
            name += QLatin1Char(']');
        colors << new QTreeWidgetItem(QStringList{column + QStringLiteral(":\t") + name});
        auto *limitsColumn = new QTreeWidgetItem(QStringList{column});
        auto *styleColumn = new QTreeWidgetItem(QStringList{column});
        for (int i = 0; i < log->numYAxes(); ++i) {
            SgAxe *axe = log->yAxe(i);
            const QString title = plainTitle(axe, axisUnit(axe, false));
            new QTreeWidgetItem(headerColumn, QStringList{title});
            if (!axe->series().empty())
                new QTreeWidgetItem(limitsColumn, QStringList{title});
            for (SgSeries *series : axe->series()) {
                QString label = QString::fromStdString(series->nameExt().empty() ? series->name() : series->nameExt());
                if (series->nameExt().empty() && axe->series().size() == 1 && curves.value(i).curve)
                    label = curves.value(i).curve->name();
                new QTreeWidgetItem(styleColumn, QStringList{label});
            }
        }
        limits << limitsColumn;
        style << styleColumn;
        if (grids.isEmpty() && horizontal->childCount() == 0) {
            if (SgGrid *grid = log->hGrid()) {
                SgAxe *axe = grid->axe();
                new QTreeWidgetItem(horizontal, QStringList{axe ? QString::fromStdString(axe->nameExt().empty()
                                                                                           ? axe->name()
                                                                                           : axe->nameExt())
                                                                : QString()});
            }
        }
        if (log->vGrid())
            new QTreeWidgetItem(verticalGrids, QStringList{column});
    }
    grids << horizontal << verticalGrids;
    // The pages of the style and grids tabs show their first records, as the dialog's tree
    // fillers show them: the first log track's first series and its horizontal grid, in pickers
    // that offer the standard colours.
    for (QtColorPicker *picker : {ui.styleLineColorPicker, ui.styleMarkBorderColorPicker, ui.styleMarkFillColorPicker,
                                  ui.gridsMajorLineColorPicker, ui.gridsMinorLineColorPicker,
                                  ui.colorsDisplayBackgroundPkr, ui.colorsWellHeaderPkr, ui.colorsColumnHeaderPkr,
                                  ui.colorsColumnBackgroundPkr, ui.colorsColumnSubTitlePkr})
        picker->standardColors();
    ui.classifyFilterCmb->addItem(QStringLiteral("Nenhum filtro"));
    PdmvGraphic *host = display->host();
    SgPainter *painter = host && host->graphic() ? host->graphic()->painter() : nullptr;
    for (const QSharedPointer<PdmvTrack> &track : tracks) {
        const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
        SgAxe *axe = log && track->type() == 1 && log->numYAxes() > 0 ? log->yAxe(0) : nullptr;
        auto *line = axe && !axe->series().empty() ? dynamic_cast<SgLineSeries *>(axe->series().front()) : nullptr;
        if (!line)
            continue;
        fillPlotTypeCombo(ui.styleTypeCmb);
        ui.styleTypeCmb->setCurrentIndex(plotTypeToIndex(line->type()));
        ui.interpolateChk->setChecked(line->interpolationMode());
        ui.classifyChk->setChecked(line->palette() != nullptr);
        ui.styleMarkBorderLbl->setText(QStringLiteral("Cor da borda:"));
        plainPen(line->style() ? line->style()->pen() : nullptr, painter, ui.styleLineColorPicker, ui.styleLineWidthSpb,
                 ui.styleLineStyleCmb);
        if (SgMarkStyle *mark = line->markerStyle(); mark && mark->pen() && mark->brush()) {
            const QColor outline = mark->pen()->color().toQColor(), fill = mark->brush()->fgColor().toQColor();
            ui.styleMarkBorderColorPicker->setCurrentColor(outline);
            ui.styleMarkFillColorPicker->setCurrentColor(fill);
            ui.styleMarkSizeSpb->setValue(painter ? painter->sizeToPixelsX(mark->size(), mark->sizeUnit() == MM)
                                                  : int(mark->size() + 0.5));
            QComboBox *symbols = ui.styleMarkStyleCmb;
            symbols->setIconSize(QSize(15, 11));
            symbols->addItem(QIcon(), SgMarkEditionWgt::entryText(0));
            const QColor base = symbols->palette().color(QPalette::Active, QPalette::Base);
            for (int entry = 1; entry <= 6; ++entry) {
                QPixmap pixmap(15, 11);
                pixmap.fill(base);
                QPainter painter(&pixmap);
                painter.setPen(QPen(outline));
                painter.setBrush(QBrush(fill));
                drawSgMarkSymbol(painter, 1 << (entry - 1), 2, 0, 5, 5);
                painter.end();
                symbols->addItem(QIcon(pixmap), SgMarkEditionWgt::entryText(entry));
            }
            symbols->setCurrentIndex(SgMarkEditionWgt::entryOfType(mark->type()));
        }
        if (SgGrid *grid = log->hGrid()) {
            ui.gridsVisibleChk->setChecked(grid->visible());
            plainPen(grid->style() ? grid->style()->pen() : nullptr, painter, ui.gridsMajorLineColorPicker,
                     ui.gridsMajorLineWidthSpb, ui.gridsMajorLineStyleCmb);
            plainPen(grid->minorStyle() ? grid->minorStyle()->pen() : nullptr, painter, ui.gridsMinorLineColorPicker,
                     ui.gridsMinorLineWidthSpb, ui.gridsMinorLineStyleCmb);
        }
        break;
    }
    const QList<QPair<QTreeWidget *, QList<QTreeWidgetItem *>>> trees{{ui.limitsTree, limits},
                                                                      {ui.styleTree, style},
                                                                      {ui.gridsTree, grids},
                                                                      {ui.colorsTree, colors},
                                                                      {ui.headerTree, header}};
    QList<QStringList> out;
    for (const auto &tree : trees) {
        tree.first->addTopLevelItems(tree.second);
        tree.first->expandAll();
        if (tree.first->topLevelItemCount() > 0) {
            QTreeWidgetItem *top = tree.first->topLevelItem(0);
            tree.first->setCurrentItem(top->childCount() > 0 ? top->child(0) : top);
        }
        // As wide as its items without a horizontal scroll bar, between 140 and 260 pixels, as
        // the dialog makes each tree.
        QTreeWidget *widget = tree.first;
        widget->ensurePolished();
        const int fitted = static_cast<QAbstractItemView *>(widget)->sizeHintForColumn(0) + 2 * widget->frameWidth()
                           + widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
        widget->setMinimumWidth(qBound(140, fitted, 260));
        widget->setMaximumWidth(qMax(widget->minimumWidth(), 180));
        if (texts)
            out << treeTexts(tree.first);
    }
    if (texts) {
        out << pageTexts(ui);
        QStringList widths;
        for (const auto &tree : trees)
            widths << QString::number(tree.first->minimumWidth());
        std::printf("the floor's trees fitted to %s pixels\n", qPrintable(widths.join(QStringLiteral(", "))));
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedCurve> curves;
    PdmvTstWell well = benchPdmvWell(kTracks * kCurves, QStringLiteral("C"),
                                     [](int c, double d) { return 50.0 + 40.0 * std::cos(d / (15.0 + c)); }, &curves);
    PdmvTestWellScene scene;
    scene.well = well.well;
    scene.curves = curves;
    QStringList kinds{QStringLiteral("DepthTrack")};
    for (int t = 0; t < kTracks; ++t)
        kinds << QStringLiteral("LogTrack");
    QString error;
    if (!scene.build(kinds, 1600, 900, &error, 0, 3000)
        || !scene.host->attachChangeStack(scene.display.data(), &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    for (int t = 0; t < kTracks; ++t) {
        if (!scene.addLogs(t + 1, curves.mid(t * kCurves, kCurves), 30, &error)) {
            std::fprintf(stderr, "logs: %s\n", qPrintable(error));
            return 1;
        }
    }
    QList<QSharedPointer<PdmvLogTrack>> tracks;
    for (int t = 0; t < kTracks; ++t)
        tracks << scene.display->track(t + 1).objectCast<PdmvLogTrack>();

    // The floor and the dialog in alternate rounds on this shared machine, medians of 15.
    QList<qint64> floors, openings;
    for (int round = 0; round < 15; ++round) {
        floors << benchBestOf(1, [&]() { plainOpening(scene.display.data(), false); });
        openings << benchBestOf(1, [&]() { PdmvLogConfigDlg dialog(scene.display, nullptr, 1, QStringList()); });
    }
    // Under callgrind, one more of each.
    benchCallgrindRatio(
        "the opening", [&]() { PdmvLogConfigDlg dialog(scene.display, nullptr, 1, QStringList()); },
        [&]() { plainOpening(scene.display.data(), false); });
    std::sort(floors.begin(), floors.end());
    std::sort(openings.begin(), openings.end());
    const qint64 openFloor = floors.at(floors.size() / 2);
    const qint64 opening = openings.at(openings.size() / 2);
    // The dialog's trees against the floor's, item by item.
    QString treesFirst;
    int treesWrong = 0;
    {
        PdmvLogConfigDlg dialog(scene.display, nullptr, 1, QStringList());
        const QList<QStringList> plain = plainOpening(scene.display.data(), true);
        const QList<QTreeWidget *> shown{dialog.limitsTree, dialog.styleTree, dialog.gridsTree, dialog.colorsTree,
                                         dialog.headerTree};
        // The widths the trees were fitted to, told beside the floor's, not compared: the floor
        // measures the same items the same way, yet three of its trees come out 2 to 8 pixels
        // wider (not explained yet).
        QStringList widths;
        for (QTreeWidget *tree : shown)
            widths << QString::number(tree->minimumWidth());
        std::printf("trees fitted to %s pixels\n", qPrintable(widths.join(QStringLiteral(", "))));
        // The trees, then what the style and grids pages show.
        for (int t = 0; t <= shown.size(); ++t) {
            const QStringList items = t < shown.size() ? treeTexts(shown.at(t)) : pageTexts(dialog);
            for (int i = 0; i < std::max(items.size(), plain.value(t).size()); ++i) {
                if (items.value(i) != plain.value(t).value(i) && treesWrong++ == 0)
                    treesFirst = QStringLiteral("%1 item %2: \"%3\", floor \"%4\"")
                                     .arg(t < shown.size() ? QStringLiteral("tree %1").arg(t + 1) : QStringLiteral("pages"))
                                     .arg(i + 1).arg(items.value(i), plain.value(t).value(i));
            }
        }
    }

    // Every value axis gets a new title and new fixed limits; the rounds alternate two sets.
    int round = 0;
    // Every axis read back after each "Aplicar" and each direct round, against the edit.
    int dialogWrong = 0, directWrong = 0;
    QString dialogFirst, directFirst, unused;
    // Every round's wall, processor time and minor page faults: a wall ratio over the instruction
    // ratio is either waiting (processor time below the wall) or the memory the round touches.
    BenchRoundTimes applyTimes, directTimes;
    // Under callgrind (see benchCallgrind.h) the fewest instructions of a round of each.
    long long applyIr = -1, directIr = -1;
    // "Aplicar" and the direct commands in turn, round after round.
    // Each timed round starts after the same untimed step: the dialog opened and every axis
    // edited, as "Aplicar" needs it (the direct round leaves it open, unapplied), so that both
    // start with what the opening left in the caches.
    const auto edited = [&](int edit) {
        auto dialog = std::make_unique<PdmvLogConfigDlg>(scene.display, nullptr, 1, QStringList());
        QTreeWidget *tree = dialog->limitsTree;
        for (int c = 1; c < tree->topLevelItemCount(); ++c) {
            QTreeWidgetItem *column = tree->topLevelItem(c);
            for (int j = 0; j < column->childCount(); ++j) {
                tree->setCurrentItem(column->child(j));
                dialog->limitsTitleLed->setText(QStringLiteral("L%1_%2_%3").arg(c).arg(j).arg(edit));
                dialog->limitsManualRdb->setChecked(true);
                dialog->limitsFirstLed->setText(QString::number(edit % 2));
                dialog->limitsLastLed->setText(QString::number(150 + edit % 2));
            }
        }
        return dialog;
    };
    for (int r = 0; r < 6; ++r) {
        {
            ++round;
            const std::unique_ptr<PdmvLogConfigDlg> edit = edited(round);
            PdmvLogConfigDlg &dialog = *edit;
            dialog.applyBtn->setEnabled(true);
            const long long ir = benchCallgrindCount("apply", [&]() { applyTimes.take([&]() { dialog.applyBtn->click(); }); });
            applyIr = applyIr < 0 || (ir >= 0 && ir < applyIr) ? ir : applyIr;
            dialogWrong += wrongAxes(tracks, round, dialogWrong ? &unused : &dialogFirst);
        }
        // Open as the dialog is during its own round, never applied.
        const std::unique_ptr<PdmvLogConfigDlg> idle = edited(round + 1);
        const auto directRound = [&]() {
            ++round;
            for (int t = 0; t < tracks.size(); ++t) {
                const QSharedPointer<PdmvLogTrack> &track = tracks.at(t);
                for (int i = 0; i < track->numYAxes(); ++i) {
                    SgAxe *axe = track->yAxe(i);
                    track->setLogAxeTitle(axe, QStringLiteral("L%1_%2_%3").arg(t + 1).arg(i).arg(round));
                    track->setLogAxeLimits(axe, round % 2, 150 + round % 2);
                    // The step stays automatic (the dialog's field is left so): it follows the
                    // limits by itself.
                }
            }
            scene.host->refresh(true);
        };
        const long long ir = benchCallgrindCount("direct", [&]() { directTimes.take(directRound); });
        directIr = directIr < 0 || (ir >= 0 && ir < directIr) ? ir : directIr;
        directWrong += wrongAxes(tracks, round, directWrong ? &unused : &directFirst);
    }

    const qint64 applying = applyTimes.bestWall(), direct = directTimes.bestWall();
    const bool openOk = opening < 200000000 && opening <= 3 * openFloor;
    const bool applyOk = applying <= 2 * direct;
    std::printf("opening on %d tracks x %d curves (medians): %.2f ms against %.2f ms for the same form and tree "
                "items built plainly (ratio %.2f); bounds 200 ms and 3x: %s; trees against the floor's: %s%s\n",
                kTracks, kCurves, double(opening) / 1e6, double(openFloor) / 1e6,
                double(opening) / double(std::max<qint64>(openFloor, 1)), openOk ? "holds" : "FAILS",
                treesWrong ? "DIFFER, " : "equal", treesWrong ? qPrintable(treesFirst) : "");
    std::printf("\"Aplicar\" with every axis changed: %.2f ms against %.2f ms for the same commands made directly "
                "with one redraw (ratio %.2f); bound 2x: %s\n",
                double(applying) / 1e6, double(direct) / 1e6, direct > 0 ? double(applying) / double(direct) : 0.0,
                applyOk ? "holds" : "FAILS");
    std::printf("\"Aplicar\" rounds against direct rounds: medians %.2f ms against %.2f ms (%.2f); processor time "
                "%.2f (best %.2f); minor page faults a round %lld against %lld\n",
                double(applyTimes.medianWall()) / 1e6, double(directTimes.medianWall()) / 1e6,
                double(applyTimes.medianWall()) / double(directTimes.medianWall()),
                double(applyTimes.medianCpu()) / double(directTimes.medianCpu()),
                double(applyTimes.bestCpu()) / double(directTimes.bestCpu()), applyTimes.medianFaults(),
                directTimes.medianFaults());
    std::printf("axes read back against the edit, %d after \"Aplicar\" and %d after the direct commands: %s%s%s\n",
                6 * kTracks * kCurves, 6 * kTracks * kCurves,
                dialogWrong + directWrong == 0 ? "equal" : "DIFFER, ",
                dialogWrong ? qPrintable(QStringLiteral("%1 after \"Aplicar\" (%2) ").arg(dialogWrong).arg(dialogFirst)) : "",
                directWrong ? qPrintable(QStringLiteral("%1 direct (%2)").arg(directWrong).arg(directFirst)) : "");
    if (applyIr >= 0)
        std::printf("instructions: \"Aplicar\" %lld, the direct commands %lld, ratio %.2f\n", applyIr, directIr,
                    directIr > 0 ? double(applyIr) / double(directIr) : 0.0);
    if (dialogWrong + directWrong + treesWrong > 0)
        return 1;
    return openOk && applyOk ? 0 : 2;
}

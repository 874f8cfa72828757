// The generic table viewer window over 100,000 rows x 20 curves: the window built and its
// first screen painted, scrolling (which rows the view asks for), a 200-row table with a
// gradient column repainted (how many gradient texts are evaluated), and the opening of every
// dialog of the viewers and the gradients. No ratio: the plain table view of constant doubles
// timed beside the window is neither the same data nor the same window (a same-work floor of a
// whole window is not written). The window's cells are compared with the values the generator
// wrote (exit 1 on a difference).
#include "benchOutputB.h"
#include "benchTableGroup.h"
#include "benchTiming.h"
#include "displayViewerDupSamplesTableConfigDlg.h"
#include "displayViewerDupSamplesTableWidget.h"
#include "displayViewerGenericTableModel.h"
#include "displayViewerGenericTableWidget.h"
#include "pdmuUndoManager.h"
#include "pdmxuGradientCreationDlg.h"
#include "pdmxuGradientEditionDelegate.h"
#include "pdmxuGradientEditionDlg.h"
#include "pdmxuGradientListManager.h"
#include "sgColorGradient.h"

#include <QApplication>
#include <QIdentityProxyModel>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

double benchMs(qint64 ns)
{
    return ns / 1e6;
}

// Passes everything through and notes the rows the view asks data for.
class RowCounter : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        rows.insert(index.row());
        return QIdentityProxyModel::data(index, role);
    }
    mutable QSet<int> rows;
};

void paint(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    widget->render(&image);
}

qint64 openDialog(const std::function<QDialog *()> &make)
{
    return benchBestOf(3, [&] {
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        QCoreApplication::processEvents();
        paint(dialog.get());
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!benchTableUnits())
        return 1;
    PdmDataManager dm;
    const PdmSharedCurveGroup group = benchGroup(&dm);
    const QSize screen(1200, 800);

    // The window and its first screen, against a plain table view of the same size.
    FloorTable floor;
    const qint64 floorFirst = benchBestOf(3, [&] {
        QTableView view;
        view.setModel(&floor);
        view.resize(screen);
        view.show();
        QCoreApplication::processEvents();
        paint(&view);
    });
    const qint64 first = benchBestOf(3, [&] {
        DisplayViewerGenericTableWidget viewer(PdmSharedProject(), &dm, nullptr, group);
        viewer.init();
        viewer.resize(screen);
        viewer.show();
        QCoreApplication::processEvents();
        paint(&viewer);
    });
    std::printf("window and first screen: %.1f ms (target < 300 ms; beside it, a plain table view of constants %.1f ms, "
                "no ratio: other work)\n",
                benchMs(first), benchMs(floorFirst));

    // Scrolling: ten pages down, then to the end; the view asks only for the rows it shows.
    DisplayViewerGenericTableWidget viewer(PdmSharedProject(), &dm, nullptr, group);
    viewer.init();
    viewer.resize(screen);
    viewer.show();
    QCoreApplication::processEvents();
    BenchOutputCheck check;
    {
        QAbstractItemModel *shown = viewer.proxyModel();
        check.expect(shown->rowCount() == kRows && shown->columnCount() == kCurves + 1, "the window's rows and columns");
        for (int row = 0; row < kRows; row += 9973) {
            double index = shown->data(shown->index(row, 0), Qt::EditRole).toDouble();
            if (row == 0)
                benchTamper(index);
            check.expectEqual(index, 1000.0 + row * 0.1524, "an index cell", 1e-9);
            for (int c = 0; c < kCurves; c += 4)
                check.expectEqual(shown->data(shown->index(row, c + 1), Qt::EditRole).toDouble(),
                                  c * 10.0 + (row % 97) * 0.5, "a curve cell", 1e-9);
        }
    }
    RowCounter counter;
    counter.setSourceModel(viewer.proxyModel());
    QTableView *view = viewer.tableView();
    view->setModel(&counter);
    QScrollBar *bar = view->verticalScrollBar();
    const qint64 scrolled = benchBestOf(3, [&] {
        bar->setValue(0);
        for (int page = 1; page <= 10; ++page) {
            bar->setValue(page * bar->pageStep());
            paint(view);
        }
        bar->setValue(bar->maximum());
        paint(view);
    });
    counter.rows.clear();
    bar->setValue(5000);
    paint(view);
    const int visible = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
    int outside = 0;
    for (int row : counter.rows) {
        if (row < view->rowAt(0) - 1 || row > view->rowAt(0) + visible)
            ++outside;
    }
    std::printf("scrolling 11 screens: %.1f ms, %.2f ms a screen; one screen asked for %d rows (%d visible, %d "
                "outside the screen)\n",
                benchMs(scrolled), benchMs(scrolled) / 11, int(counter.rows.size()), visible, outside);
    view->setModel(viewer.proxyModel());

    // 200 rows with a gradient column: how many texts are read while painting.
    QStandardItemModel gradients(200, 2);
    for (int row = 0; row < 200; ++row) {
        SgColorGradient gradient("g");
        for (int c = 0; c < 3 + row % 8; ++c)
            gradient.addColor(SgColor((row * 37 + c * 60) % 256, (c * 90) % 256, (255 - row) % 256));
        gradients.setData(gradients.index(row, 0), QStringLiteral("mapa %1").arg(row));
        gradients.setData(gradients.index(row, 1), gradientToLuaScript(&gradient, 255), Qt::UserRole);
    }
    QTableView gradientView;
    gradientView.setModel(&gradients);
    gradientView.setItemDelegateForColumn(1, new PdmxuGradientEditionDelegate(&gradientView));
    gradientView.resize(500, 7000);
    const int before = gradientTextEvaluations();
    const qint64 firstPaint = benchBestOf(1, [&] { paint(&gradientView); });
    const int firstEvaluations = gradientTextEvaluations() - before;
    const qint64 repaint = benchBestOf(5, [&] { paint(&gradientView); });
    const int laterEvaluations = gradientTextEvaluations() - before - firstEvaluations;
    std::printf("200-row gradient column: first paint %.1f ms with %d evaluations, repaint %.1f ms with %d "
                "evaluations in 5 repaints\n",
                benchMs(firstPaint), firstEvaluations, benchMs(repaint), laterEvaluations);

    // Every dialog opened and painted once.
    const SgColorGradient *listed = PdmxuGradientListManager::instance()->gradient(0);
    const qint64 creation = openDialog([] { return new PdmxuGradientCreationDlg; });
    const qint64 edition = openDialog([&] { return new PdmxuGradientEditionDlg(gradientToLuaScript(listed, 200)); });
    const qint64 config = openDialog([] { return new DisplayViewerDupSamplesTableConfigDlg(false, true); });
    std::printf("dialogs opened (target < 200 ms each): creation %.1f ms, edition %.1f ms, duplicates options %.1f ms\n",
                benchMs(creation), benchMs(edition), benchMs(config));
    const qint64 dupWindow = benchBestOf(3, [&] {
        DisplayViewerDupSamplesTableWidget dups(PdmSharedProject(), &dm, nullptr, group);
        dups.init();
        dups.resize(screen);
        dups.show();
        QCoreApplication::processEvents();
        paint(&dups);
    });
    std::printf("duplicate-samples window and first screen: %.1f ms\n", benchMs(dupWindow));
    PdmuUndoManager::destroyInstance();
    return check.exitCode();
}

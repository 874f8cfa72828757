// The lithology manager dialog on a catalogue of 2,000 lithologies (three levels) over 30
// patterns: opening it (construction and first show), one keystroke in a filter (all three
// pages filter), and the comparison with the opening state that "Ok" runs.
#include "benchTiming.h"
#include "lithologyManagerBase.h"
#include "lithologyManagerDlg.h"
#include "lithologyTreeModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include <cstdio>

namespace {

void benchFill(LithologyManagerBase *catalogue, int lithologies, int patterns)
{
    for (int p = 0; p < patterns; ++p) {
        auto *pattern = new LithologyPattern(QStringLiteral("p%1").arg(p), false);
        QImage tile(16, 16, QImage::Format_ARGB32);
        tile.fill(QColor::fromHsv((p * 37) % 360, 120, 240));
        pattern->setImage(tile);
        catalogue->addPattern(pattern, true);
    }
    catalogue->addLithology(Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P")), true);
    for (int id = 1; id <= lithologies; ++id) {
        // Every tenth a top-level lithology, the others children of the last top level.
        const int parent = id % 10 == 1 ? -1 : id - (id - 1) % 10;
        const QString leaf = QStringLiteral("Lito%1").arg(id);
        const QString name = parent < 0 ? leaf : QStringLiteral("Lito%1:%2").arg(parent).arg(leaf);
        Lithology l(id, parent, name, QStringLiteral("L%1").arg(id), QStringLiteral("p%1").arg(id % patterns));
        l.setPhysicalPropertyValue(2, 2000 + id);
        catalogue->addLithology(l, true);
    }
    catalogue->treeModel()->rebuild();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    LithologyManagerBase catalogue;
    benchFill(&catalogue, 2000, 30);
    const qint64 open = benchBestOf(5, [&]() {
        LithologyManagerDlg dialog(&catalogue);
        dialog.show();
        QApplication::processEvents();
    });
    LithologyManagerDlg dialog(&catalogue);
    dialog.show();
    QApplication::processEvents();
    auto *filter = dialog.findChild<QLineEdit *>(QStringLiteral("filterPatternEdit"));
    int n = 0;
    const qint64 keystroke = benchBestOf(9, [&]() {
        filter->setText(n++ % 2 ? QStringLiteral("lito12") : QStringLiteral("lito1"));
        QApplication::processEvents();
    });
    int flags = 0;
    const qint64 compare = benchBestOf(9, [&]() { flags |= dialog.checkIfDataChanged(); });
    std::printf("manager dialog opened on 2000 lithologies: %.1f ms (target < 500 ms)\n", open / 1e6);
    std::printf("one filter keystroke on the three pages: %.2f ms (target < 30 ms)\n", keystroke / 1e6);
    std::printf("comparison with the opening state: %.3f ms (changed flags %d)\n", compare / 1e6, flags);
    return 0;
}

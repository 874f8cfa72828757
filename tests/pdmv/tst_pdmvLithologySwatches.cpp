// The shipped lithology catalogue as the displays draw it: a swatch sheet (leaf name, short
// name, pattern swatch and colour chip of every lithology) and a lithology column painted
// through the pattern binding before and after two lithologies swap patterns and the catalogue
// is saved 20 times.
#include "goldenImage.h"
#include "lithologyColumnFixture.h"
#include "lithologyManager.h"
#include "lithologyShippedFixture.h"
#include "lithologyTreeModel.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmvPatternBinding.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TstPdmvLithologySwatches : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sheet();
};

void TstPdmvLithologySwatches::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    SglInit();
    PdmvPatternBinding::install();
}

void TstPdmvLithologySwatches::sheet()
{
    TstShipped shipped;
    QString error;
    QVERIFY2(shipped.setUp(&error), qPrintable(error));
    LithologyManager &manager = *shipped.manager;
    QVERIFY(manager.binding());
    QCOMPARE(sglLithologyPalette, manager.binding()->palette());

    const QList<int> ids = manager.lithologyMap().keys();
    const int rowHeight = 34, columnWidth = 60;
    QImage sheet(420 + 3 * columnWidth, 10 + rowHeight * int(ids.size()), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    LithologyTreeModel *tree = manager.treeModel();
    const auto cell = [&](int id, int column, int role) {
        for (const QModelIndex &top : {tree->index(1, 0), tree->index(2, 0)}) {
            const QModelIndexList found =
                tree->match(top, LithologyTreeModel::IdRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty())
                return found.first().sibling(found.first().row(), column).data(role);
            if (top.data(LithologyTreeModel::IdRole).toInt() == id && top.data(LithologyTreeModel::IdRole).isValid())
                return top.sibling(top.row(), column).data(role);
        }
        return QVariant();
    };
    for (int i = 0; i < ids.size(); ++i) {
        const int y = 5 + i * rowHeight;
        painter.setPen(Qt::black);
        painter.drawText(QRect(5, y, 150, 30), Qt::AlignVCenter, cell(ids.at(i), 0, Qt::DisplayRole).toString());
        painter.drawText(QRect(160, y, 50, 30), Qt::AlignVCenter, cell(ids.at(i), 1, Qt::DisplayRole).toString());
        const QPixmap swatch = cell(ids.at(i), 2, Qt::DecorationRole).value<QPixmap>();
        const QPixmap chip = cell(ids.at(i), 3, Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(swatch.size(), QSize(40, 30));
        QCOMPARE(chip.size(), QSize(40, 30));
        painter.drawPixmap(220, y, swatch);
        painter.drawPixmap(270, y, chip);
    }

    // One interval per lithology, top to bottom in id order (an interval takes the code of its
    // lower boundary).
    std::vector<double> depths, codes;
    for (int i = 0; i <= ids.size(); ++i) {
        depths.push_back(100.0 + 10.0 * i);
        codes.push_back(i == 0 ? ids.first() : ids.at(i - 1));
    }
    LithologyColumnFixture column(columnWidth - 10, rowHeight * int(ids.size()), depths, codes);
    const QImage before = column.paint().copy();

    // Two lithologies swap patterns; the catalogue is stored 20 times.
    const int a = manager.lithologiesNameAndId().value(QStringLiteral("Arenito"));
    const int b = manager.lithologiesNameAndId().value(QStringLiteral("Folhelho"));
    const QString patternA = manager.lithology(a).patternName();
    manager.lithology(a).setPatternName(manager.lithology(b).patternName());
    manager.lithology(b).setPatternName(patternA);
    for (int i = 0; i < 20; ++i) {
        QVERIFY2(manager.savePatterns(QStringList(), error), qPrintable(error));
        QVERIFY2(manager.saveTable(QStringLiteral("LithologyTable"), error), qPrintable(error));
    }
    const QImage after = column.paint().copy();
    if (qEnvironmentVariableIsSet("TST_DUMP")) {
        before.save(QStringLiteral("/tmp/x/before.png"));
        after.save(QStringLiteral("/tmp/x/after.png"));
    }
    painter.drawImage(320 + 5, 5, before);
    painter.drawImage(320 + columnWidth + 5, 5, after);
    painter.end();

    // The swapped intervals show each other's old pattern, every other interval is unchanged.
    // The colours of an interval's inside (the tiling's phase differs from band to band).
    const auto band = [&](const QImage &image, int id) {
        const int i = int(ids.indexOf(id));
        const QImage inside = image.copy(4, i * rowHeight + 4, image.width() - 8, rowHeight - 8);
        QSet<QRgb> colours;
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                colours.insert(inside.pixel(x, y));
        return colours;
    };
    QCOMPARE(band(after, a), band(before, b));
    QCOMPARE(band(after, b), band(before, a));
    const int c = manager.lithologiesNameAndId().value(QStringLiteral("Calcário"));
    QCOMPARE(band(after, c), band(before, c));
    QVERIFY(band(before, a) != band(before, b));

    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(sheet, QStringLiteral(ZORNA_TEST_DATA "/pdmv/lithologySwatches.png"), &message, 24,
                                          0.03),
             qPrintable(message));
}

QTEST_MAIN(TstPdmvLithologySwatches)
#include "tst_pdmvLithologySwatches.moc"

#include "markerCatalogueFixture.h"

#include "markerCatalogueWidgets.h"
#include "markerStyleTextEvaluator.h"
#include "modalAnswerer.h"
#include "qtCheckListDlg.h"
#include "qtCheckTreeModel.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>

class TstMarkerCatalogueWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // The toolkit's evaluator behind the data model: the default styles give styles, a text
    // with a loader gives none.
    void evaluatorBehindTheModel()
    {
        MarkerTestProject p;
        MarkerStyleTextEvaluator evaluator;
        PdmStyleTextEvaluator::install(&evaluator);
        const QString marker = p.marker("A", "T", 1.0);
        QVERIFY(p.markers->style(marker));
        const PdmSharedLayer layer = p.layers()->createLayer("L", "T", "", {}, "", nullptr, true);
        QVERIFY(layer->style());
        QVERIFY(p.markers->setStyle(marker, "os.exit(1) return SgStyle:new()"));
        QVERIFY(!p.markers->style(marker));
        QCOMPARE(p.markers->styleText(marker), QStringLiteral("os.exit(1) return SgStyle:new()"));
        PdmStyleTextEvaluator::install(nullptr);
        markerTestInstallEvaluator();
    }

    void styleIcons()
    {
        MarkerTestProject p;
        MarkerStyleTextEvaluator evaluator;
        PdmStyleTextEvaluator::install(&evaluator);
        const PdmSharedLayer layer = p.layers()->createLayer(
            "L", "T", "return SgStyle:new(SgPen:new(black), SgBrush:new(SgColor:new(255, 0, 0)))", {}, "", nullptr, true);
        const QImage image = MarkerCatalogueWidgets::styleIcon(p.layers(), layer->key(), QSize(16, 16)).pixmap(16, 16).toImage();
        QCOMPARE(image.pixelColor(8, 8), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        const QImage none = MarkerCatalogueWidgets::styleIcon(p.layers(), "404", QSize(16, 16)).pixmap(16, 16).toImage();
        QCOMPARE(none.pixelColor(8, 8).alpha(), 0);
        // A marker draws no fill.
        const QString marker = p.marker("A", "T", 1.0);
        p.markers->setStyle(marker, "return SgStyle:new(SgPen:new(blue), SgBrush:new(red))");
        const QImage line = MarkerCatalogueWidgets::styleIcon(p.markers.get(), marker, QSize(16, 16)).pixmap(16, 16).toImage();
        int blue = 0;
        int filled = 0;
        for (int y = 0; y < 16; ++y) {
            blue += line.pixelColor(8, y) == QColor(0, 0, 255);
            filled += line.pixelColor(8, y).alpha() != 0;
        }
        QCOMPARE(blue, 1);
        QCOMPARE(filled, 1);
        PdmStyleTextEvaluator::install(nullptr);
        markerTestInstallEvaluator();
    }

    void selectTypes_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void selectTypes()
    {
        QFETCH(bool, accept);
        MarkerTestProject p;
        p.marker("A", "b", 1.0);
        p.marker("B", "A", 1.0);
        p.markers->declareType("C");
        QStringList shown;
        QList<int> states;
        ModalAnswerer answerer;
        answerer.dialogHandler = [&](QDialog *dialog) {
            auto *list = qobject_cast<QtCheckListDlg *>(dialog);
            QVERIFY(list);
            shown.clear();
            for (const QtCheckListItem &item : list->items()) {
                shown << item.first().roles.value(Qt::DisplayRole).toString();
                states << item.first().roles.value(Qt::CheckStateRole).toInt();
            }
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        };
        QSet<QString> result{"stale"};
        QCOMPARE(MarkerCatalogueWidgets::selectMarkerTypes(nullptr, p.markers.get(), {"b"}, result), accept);
        QCOMPARE(shown, (QStringList{"A", "C", "b"}));
        QCOMPARE(states, (QList<int>{Qt::Unchecked, Qt::Unchecked, Qt::Checked}));
        QCOMPARE(result, accept ? QSet<QString>{"b"} : QSet<QString>());
    }
};

QTEST_MAIN(TstMarkerCatalogueWidgets)
#include "tst_markerCatalogueWidgets.moc"

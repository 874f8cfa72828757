// The marker picker: the catalogue's markers under their types, greyed with a tool tip when they
// have no depth in the host's well, and a double click that reports an available marker once and
// closes the popup.
#include "markerCatalogueFixture.h"

#include "displayViewerMarkerBtn.h"
#include "displayViewerMarkerBtnProxy.h"
#include "displayViewerMarkerBtnTree.h"
#include "markerStyleTextEvaluator.h"

#include "qtDialogDelegate.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QTest>
#include <QTimer>

namespace {

// The index of the row whose text is name (type rows at the top, markers below them).
QModelIndex markerBtnRow(QAbstractItemModel *model, const QString &name)
{
    for (int t = 0; t < model->rowCount(); ++t) {
        const QModelIndex type = model->index(t, 0);
        if (type.data().toString() == name)
            return type;
        for (int r = 0; r < model->rowCount(type); ++r) {
            if (model->index(r, 0, type).data().toString() == name)
                return model->index(r, 0, type);
        }
    }
    return QModelIndex();
}

} // namespace

class TstDisplayViewerMarkerBtn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void doubleClick_data();
    void doubleClick();
    void popupFollowsTheButton();

private:
    std::unique_ptr<MarkerTestProject> m_p;
    // The rows are painted: their style icons need real styles.
    MarkerStyleTextEvaluator m_evaluator;
};

void TstDisplayViewerMarkerBtn::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayViewerMarkerBtn::init()
{
    m_p = std::make_unique<MarkerTestProject>();
    QVERIFY2(m_p->ok, qPrintable(m_p->message));
    PdmStyleTextEvaluator::install(&m_evaluator);
    m_p->marker(QStringLiteral("Topo A"), QStringLiteral("Formação"), 1000.0);
    m_p->marker(QStringLiteral("Topo B"), QStringLiteral("Formação"), qQNaN(), 1200.0);
    m_p->marker(QStringLiteral("Base C"), QStringLiteral("Sequência"), 1500.0, 1600.0);
}

void TstDisplayViewerMarkerBtn::cleanup()
{
    m_p.reset();
    PdmStyleTextEvaluator::install(nullptr);
}

void TstDisplayViewerMarkerBtn::rows_data()
{
    QTest::addColumn<int>("well");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("tip");

    const QString none = QStringLiteral("Marcador não tem profundidade definida no poço \"%1\"");
    QTest::newRow("depth in W1") << 1 << "Topo A" << true << QString();
    QTest::newRow("no depth in W1") << 1 << "Topo B" << false << none.arg(QStringLiteral("W1"));
    QTest::newRow("depth in W2") << 2 << "Topo B" << true << QString();
    QTest::newRow("no depth in W2") << 2 << "Topo A" << false << none.arg(QStringLiteral("W2"));
    QTest::newRow("no well") << 0 << "Topo B" << true << QString();
    QTest::newRow("no depth in W3") << 3 << "Base C" << false << none.arg(QStringLiteral("W3"));
}

void TstDisplayViewerMarkerBtn::rows()
{
    QFETCH(int, well);
    QFETCH(QString, row);
    QFETCH(bool, available);
    QFETCH(QString, tip);
    DisplayViewerMarkerBtn button(m_p->markers.get());
    const PdmSharedWell wells[] = {PdmSharedWell(), m_p->w1, m_p->w2, m_p->w3};
    button.setWell(wells[well]);
    QAbstractItemModel *model = button.tree()->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex index = markerBtnRow(model, row);
    QVERIFY(index.isValid());
    QCOMPARE(index.data(DisplayViewerMarkerBtnProxy::AvailableRole).toBool(), available);
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), tip);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (available)
        QVERIFY(!foreground.isValid() || foreground.value<QBrush>().color() != QColor(Qt::lightGray));
    else
        QCOMPARE(foreground.value<QBrush>().color(), QColor(Qt::lightGray));
    // Type rows keep the base data whatever the well.
    const QModelIndex type = markerBtnRow(model, QStringLiteral("Formação"));
    QVERIFY(type.isValid() && !type.parent().isValid());
    QVERIFY(!type.data(DisplayViewerMarkerBtnProxy::AvailableRole).isValid());
}

void TstDisplayViewerMarkerBtn::doubleClick_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("picked");
    QTest::newRow("available marker") << "Topo A" << true;
    QTest::newRow("marker without depth") << "Topo B" << false;
    QTest::newRow("type row") << "Formação" << false;
}

void TstDisplayViewerMarkerBtn::doubleClick()
{
    QFETCH(QString, row);
    QFETCH(bool, picked);
    DisplayViewerMarkerBtn button(m_p->markers.get());
    button.setWell(m_p->w1);
    button.resize(90, 24);
    button.show();
    QStringList picks;
    connect(&button, &DisplayViewerMarkerBtn::markerSelected, this,
            [&picks](PdmSharedMarkerBaseObject obj) { picks << (obj ? obj->name() : QString()); });
    DisplayViewerMarkerBtnTree *tree = button.tree();
    bool shownDuringClick = false;
    bool leftOpen = false;
    QTimer::singleShot(0, tree, [&] {
        shownDuringClick = tree->popup()->isVisible();
        emit tree->doubleClicked(markerBtnRow(tree->model(), row));
        // A popup the click left open is closed the way a click outside would.
        QTimer::singleShot(0, tree, [&] {
            leftOpen = true;
            tree->popup()->done(0);
        });
    });
    button.click();
    QVERIFY(shownDuringClick);
    QCOMPARE(leftOpen, !picked);
    QCOMPARE(picks, picked ? QStringList{row} : QStringList());
    QVERIFY(!tree->popup()->isVisible());
}

void TstDisplayViewerMarkerBtn::popupFollowsTheButton()
{
    QWidget host;
    host.resize(300, 100);
    auto *button = new DisplayViewerMarkerBtn(m_p->markers.get(), &host);
    button->setGeometry(20, 10, 90, 24);
    host.move(100, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (const QPoint &where : {QPoint(100, 100), QPoint(200, 150)}) {
        host.move(where);
        QCoreApplication::processEvents();
        QPoint opened;
        QTimer::singleShot(0, button, [&] {
            opened = button->tree()->popup()->pos();
            button->tree()->popup()->done(0);
        });
        button->click();
        const QPoint corner = button->mapToGlobal(QPoint(button->width(), 0));
        QCOMPARE(opened, corner);
    }
}

QTEST_MAIN(TstDisplayViewerMarkerBtn)
#include "tst_displayViewerMarkerBtn.moc"

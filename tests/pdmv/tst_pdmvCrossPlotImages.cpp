// Project pictures behind a cross plot's points: placing them at their limits in the work units
// and datum, the refusal texts, following unit and datum changes, showing exactly a set, and
// the picture's frame on the axis positions of its limits.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvCrossPlotImageSource.h"
#include "pdmvImageManagerSource.h"

#include "imageFixture.h"
#include <QFile>
#include "pdmfmImageManager.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "pdmGroupIndexRef.h"
#include "pdmvInit.h"
#include "pdmvStateList.h"

#include "luaRef.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgGrid.h"
#include "sgGraphic.h"
#include "sgImage.h"
#include "sgPainter.h"
#include "sgPlotArea.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Images of a table: depth limits in metres (none in the rotary-table datum), horizontal limits
// in us/ft.
class PdmvTstImageTable : public PdmvCrossPlotImageSource
{
public:
    struct Record
    {
        // init() fills records by aggregate initialisation, so the order of these fields matters:
        // name, path, then top, bottom, left, right. Swapping two of the doubles would still
        // compile and quietly move every picture.
        QString name, path;
        double top, bottom, left, right;
    };
    // Keyed by image id. The getters use value(), so an unknown id yields an empty name and path
    // instead of adding a record.
    QMap<QString, Record> records;

    bool hasImage(const QString &id) const override { return records.contains(id); }
    QString imagePath(const QString &id) const override { return records.value(id).path; }
    Cuts imageCuts(const QString &) const override { return Cuts(); }
    QString imageName(const QString &id) const override { return records.value(id).name; }
    bool imageLimits(const QString &id, const Unit &unit, const PdmDepthVisualizationMode &datum, double *top,
                     double *bottom, QString *message) const override
    {
        // This is the one datum refused here. The outputs stay unwritten, so the return value must
        // be checked before reading them, and the reason is given only when the caller passes a
        // message.
        if (datum.datum() == 8) {
            if (message)
                *message = QStringLiteral("limites não definidos");
            return false;
        }
        // The stored metres are converted on every call, so a new work unit needs no change to the
        // table: a top of 2000 m asked for in ft comes out as about 6561.68.
        const Unit metres(QStringLiteral("m"));
        *top = metres.convertTo(records.value(id).top, unit);
        *bottom = metres.convertTo(records.value(id).bottom, unit);
        return true;
    }
    // Unlike the depth limits these depend on no datum and are given for every id, so a refusal in
    // these tests can't come from this side of the table.
    bool imageHorizontalLimits(const QString &id, const Unit &unit, double *left, double *right,
                               QString *) const override
    {
        const Unit usft(QStringLiteral("us/ft"));
        *left = usft.convertTo(records.value(id).left, unit);
        *right = usft.convertTo(records.value(id).right, unit);
        return true;
    }
    // Both flags are outputs and are always written, which makes every picture of the table linear
    // on both axes.
    void imageLogStatus(const QString &, bool *vertical, bool *horizontal) const override
    {
        *vertical = *horizontal = false;
    }
};

class TstPdmvCrossPlotImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failures();
    void followsUnitsAndDatum();
    void showsExactlyTheSet();
    void frameOnTheLimits();
    void projectImageManager_data();
    void projectImageManager();

private:
    // Holds foto.png, written once by initTestCase() and read by all the tests. The directory is
    // deleted together with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<PdmvTstCrossPlotHost> m_h;
    // Shared with the display, and kept here as well so that followsUnitsAndDatum() can hand the
    // same images to a second one.
    std::shared_ptr<PdmvTstImageTable> m_table;
    PdmSharedWell m_well;
};

// Runs once, before the first init(). A check that fails here makes Qt Test skip the test
// functions, since none of them can work without the units or the picture.
void TstPdmvCrossPlotImages::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // A yellow picture with a one-pixel red frame.
    QImage picture(200, 100, QImage::Format_RGB32);
    // The fill has to come before the frame, which it would otherwise paint over.
    picture.fill(QColor(250, 240, 120));
    for (int x = 0; x < 200; ++x)
        picture.setPixel(x, 0, qRgb(255, 0, 0)), picture.setPixel(x, 99, qRgb(255, 0, 0));
    for (int y = 0; y < 100; ++y)
        picture.setPixel(0, y, qRgb(255, 0, 0)), picture.setPixel(199, y, qRgb(255, 0, 0));
    // PNG is lossless, so the exact yellow and red survive the round trip; frameOnTheLimits()
    // compares the yellow for equality.
    QVERIFY(picture.save(m_dir.filePath(QStringLiteral("foto.png"))));
}

// A curve-against-index display (depth on Y in metres, sonic on X in us/ft, 1950-2150 m).
void TstPdmvCrossPlotImages::init()
{
    // Runs before each test function and each data row, so no picture, unit or datum set by one
    // test reaches the next.
    m_h = std::make_unique<PdmvTstCrossPlotHost>();
    QString error;
    QVERIFY2(m_h->build(PdmvMultiCrossPlotDisplay::CurveIndex, &error), qPrintable(error));
    m_table = std::make_shared<PdmvTstImageTable>();
    const QString file = m_dir.filePath(QStringLiteral("foto.png"));
    // The limits lie inside the range of the curve added below, 1950 to 2150 m and 40 to 120
    // us/ft, so the whole frame can appear on the plot.
    m_table->records.insert(QStringLiteral("id1"), {QStringLiteral("foto1"), file, 2000, 2100, 60, 100});
    m_table->records.insert(QStringLiteral("id2"), {QStringLiteral("foto2"), file, 1960, 2000, 50, 70});
    // The id is known and has limits, but its file is never written. The request therefore passes
    // the lookup and fails only when the picture is loaded.
    m_table->records.insert(QStringLiteral("quebrada"),
                            {QStringLiteral("foto3"), m_dir.filePath(QStringLiteral("nada.png")), 1, 2, 1, 2});
    m_h->display->setImageSource(m_table);
    PdmvTstCrossPlotModel &m = m_h->model;
    m_well = m.well(QStringLiteral("W1"));
    QStringList messages;
    QVERIFY(m_h->display->addCurves({m.curve(m.group(m_well, QStringLiteral("RUN1"), {1950, 2050, 2150}),
                                             QStringLiteral("DT"), QStringLiteral("us/ft"), {40, 80, 120})},
                                    &messages, false));
}

// Qt Test calls this even after a failed check. The table and the well stay until the next init()
// replaces them.
void TstPdmvCrossPlotImages::cleanup()
{
    m_h.reset();
}

void TstPdmvCrossPlotImages::failures()
{
    PdmvMultiCrossPlotDisplay *d = m_h->display.get();
    QString error;
    QVERIFY(!d->addBackgroundImage(QStringLiteral("desconhecida"), &error));
    QCOMPARE(error, QStringLiteral("Falha ao adicionar imagem: não foi possível encontrar imagem selecionada."));
    QVERIFY2(d->addBackgroundImage(QStringLiteral("id1"), &error), qPrintable(error));
    // The part after the first underscore is the picture's number, so "backgroundImage_7" gives 7.
    // It is read here, not assumed, so the check below relies only on the step between two
    // pictures.
    const int first = QString::fromStdString(d->backgroundImage(QStringLiteral("id1"))->name()).section('_', 1).toInt();
    QVERIFY(!d->addBackgroundImage(QStringLiteral("id1"), &error));
    QCOMPARE(error, QStringLiteral("Falha ao adicionar imagem 'foto1': esta imagem já está sendo exibida pelo gráfico."));
    QVERIFY(!d->addBackgroundImage(QStringLiteral("quebrada"), &error));
    QCOMPARE(error, QStringLiteral("Falha ao adicionar imagem 'foto3': não foi possível carregar arquivo '%1'.")
                        .arg(m_dir.filePath(QStringLiteral("nada.png"))));
    QVERIFY(!d->backgroundImage(QStringLiteral("quebrada")));
    // The failure took no number.
    QVERIFY2(d->addBackgroundImage(QStringLiteral("id2"), &error), qPrintable(error));
    // Two requests were refused between id1 and id2, the duplicate and the missing file. If id1
    // got 7, id2 must get 8.
    QCOMPARE(QString::fromStdString(d->backgroundImage(QStringLiteral("id2"))->name()),
             QStringLiteral("backgroundImage_%1").arg(first + 1));
}

void TstPdmvCrossPlotImages::followsUnitsAndDatum()
{
    PdmvMultiCrossPlotDisplay *d = m_h->display.get();
    QString error;
    QVERIFY2(d->addBackgroundImage(QStringLiteral("id1"), &error), qPrintable(error));
    // The picture is already shown when the depth unit goes from metres to feet, so its limits
    // have to be fetched again from the source. The X unit stays us/ft.
    QVERIFY(d->setWorkUnits(Unit(QStringLiteral("us/ft")), Unit(QStringLiteral("ft")), &error, false));
    SgImage *image = d->backgroundImage(QStringLiteral("id1"));
    QVERIFY(image);
    // The limits are compared with a tolerance because the unit conversion may round differently
    // from the division by 0.3048.
    QVERIFY(qAbs(image->ytop() - 2000 / 0.3048) < 1e-6);
    QVERIFY(qAbs(image->ybottom() - 2100 / 0.3048) < 1e-6);
    QCOMPARE(image->xleft(), 60.0);
    // A datum in which the image has no limits: the picture goes.
    QSignalSpy removed(d, &PdmvMultiCrossPlotDisplay::backgroundImageRemoved);
    const QVariantMap state = d->saveState();
    QCOMPARE(state.value(QStringLiteral("backgroundImages")).isValid(), true);
    // Only the copy gets the other datum; the untouched state is restored further down to bring
    // the picture back.
    QVariantMap moved = state;
    saveDepthVisualizationMode(moved, QStringLiteral("workDatum"), PdmDepthVisualizationMode(8, false));
    PdmvTstCrossPlotHost other;
    QVERIFY2(other.build(PdmvMultiCrossPlotDisplay::CurveIndex, &error), qPrintable(error));
    // The state names pictures by id, so the second display needs a source that knows id1 before
    // anything is restored.
    other.display->setImageSource(m_table);
    other.display->restoreState({}, moved);
    QVERIFY(other.display->backgroundImageIds().isEmpty());
    // The same display takes the original state after dropping the picture, which shows that the
    // refusal left nothing behind that blocks id1.
    other.display->restoreState({}, state);
    QCOMPARE(other.display->backgroundImageIds(), QSet<QString>{QStringLiteral("id1")});
    // The spy watches the first display only, so what the second one dropped must not be counted.
    // The explicit removal that follows gives exactly one signal.
    QCOMPARE(removed.count(), 0);
    d->removeBackgroundImage(QStringLiteral("id1"));
    QCOMPARE(removed.count(), 1);
}

void TstPdmvCrossPlotImages::showsExactlyTheSet()
{
    PdmvMultiCrossPlotDisplay *d = m_h->display.get();
    QStringList errors;
    // One bad id doesn't stop the others: both good pictures appear and the broken one adds a
    // single error.
    d->setBackgroundImages({QStringLiteral("id1"), QStringLiteral("id2"), QStringLiteral("quebrada")}, &errors);
    QCOMPARE(d->backgroundImageIds(), (QSet<QString>{QStringLiteral("id1"), QStringLiteral("id2")}));
    QCOMPARE(errors.size(), 1);
    QSignalSpy added(d, &PdmvMultiCrossPlotDisplay::backgroundImageAdded);
    QSignalSpy removed(d, &PdmvMultiCrossPlotDisplay::backgroundImageRemoved);
    d->setBackgroundImages({QStringLiteral("id1"), QStringLiteral("id2")}, &errors);
    // Asking for the set already shown must not remove and add the pictures again. Neither count
    // can be negative, so a sum of zero means no signal of either kind.
    QCOMPARE(added.count() + removed.count(), 0);
    d->setBackgroundImages({QStringLiteral("id2")}, &errors);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(d->backgroundImageIds(), QSet<QString>{QStringLiteral("id2")});
}

// The picture at 2000-2100 m: its red frame lies within a pixel of the axis positions of 2000
// and 2100 m.
void TstPdmvCrossPlotImages::frameOnTheLimits()
{
    PdmvMultiCrossPlotDisplay *d = m_h->display.get();
    QString error;
    QVERIFY2(d->addBackgroundImage(QStringLiteral("id1"), &error), qPrintable(error));
    // The grids would cross the frame on the limits' ticks.
    for (const char *grid : {"gridX", "gridY"})
        static_cast<SgGrid *>(pdmvToolkitField(*d->displayTable(), nullptr, grid, "SgGrid"))->setVisible(false);
    m_h->host.canvas.resize(800, 600);
    m_h->host.graphic.graphic()->painter()->setResolution(96, 96);
    m_h->host.canvas.show();
    m_h->host.graphic.relayout();
    QApplication::processEvents();
    // repaint() paints at once instead of queuing an update, so the image read next holds the
    // finished drawing.
    m_h->host.canvas.repaint();
    const QImage shot = m_h->host.graphic.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    const int h = shot.height();
    // With this variable set to a file path, the drawing is saved there for looking at by eye.
    if (qEnvironmentVariableIsSet("ZORNA_TEST_SHOT"))
        shot.save(qEnvironmentVariable("ZORNA_TEST_SHOT"));
    // Device positions count Y from the bottom and image rows from the top: at a height of 600,
    // device Y 100 is row 499. Three pixels are tried across the edge, so vertical is true for the
    // top and bottom edges. The green limit keeps the picture's yellow from passing as red.
    const auto redNear = [&](QPointF device, bool vertical) {
        const QPoint p(qRound(device.x()), h - 1 - qRound(device.y()));
        for (int k = -1; k <= 1; ++k) {
            const QPoint q = vertical ? QPoint(p.x(), p.y() + k) : QPoint(p.x() + k, p.y());
            const QColor c(shot.pixel(q));
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
        return false;
    };
    // Mid-way along each edge of the picture.
    QVERIFY(redNear(d->toPixels(85, 2000), true));
    QVERIFY(redNear(d->toPixels(85, 2100), true));
    QVERIFY(redNear(d->toPixels(60, 2038), false));
    QVERIFY(redNear(d->toPixels(100, 2038), false));
    // Inside: the picture's yellow.
    const QPointF inside = d->toPixels(70, 2020);
    // The point is a quarter of the way across and a fifth of the way down, clear of the frame.
    // Around it the picture has one flat colour, so scaling can't change it and equality is exact.
    QCOMPARE(QColor(shot.pixel(qRound(inside.x()), h - 1 - qRound(inside.y()))), QColor(250, 240, 120));
}

// The test runs once per row; an empty error stands for a picture that must be accepted.
void TstPdmvCrossPlotImages::projectImageManager_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("error");
    QTest::newRow("horizontal limits") << true << QString();
    QTest::newRow("no horizontal limits")
        << false << QStringLiteral("Falha ao adicionar imagem 'carta': os limites da imagem não estão definidos.");
}

// The project's image manager answers through the adapter: its limits on both axes place the
// picture, with its cut and log scales; an image without horizontal limits is refused with the
// manager's reason; an image removed from the project leaves the plot, a changed one moves.
void TstPdmvCrossPlotImages::projectImageManager()
{
    QFETCH(bool, horizontal);
    QFETCH(QString, error);
    TestSettingsSandbox sandbox;
    TstImageProject p;
    QString message;
    QVERIFY2(p.open(&message), qPrintable(message));
    PdmfmImageManager *manager = p.images.get();
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("foto.png")), p.path(QStringLiteral("carta.png"))));
    const QString id = tstImportImage(manager, p.path(QStringLiteral("carta.png")), PdmSharedWell(), &message);
    QVERIFY2(!id.isEmpty(), qPrintable(message));
    // The record is edited as a local value and takes effect only when setImageProperties() gets
    // it back.
    PdmfmImageProperties record = manager->imageData(id);
    record.upperLimit = 2000;
    record.lowerLimit = 2100;
    record.verticalUnit = Unit(QStringLiteral("m"));
    if (horizontal) {
        record.leftLimit = 60;
        record.rightLimit = 100;
    }
    // The two cuts differ, so a mix-up of the top and right sides would show in the checks below.
    record.topToPixelCutImage = 3;
    record.rightToPixelCutImage = 5;
    record.horizontalLog = true;
    manager->setImageProperties(id, record);
    m_h->display->setImageManager(manager);
    QVERIFY(!m_h->display->addBackgroundImage(QStringLiteral("99"), &message));
    QCOMPARE(message, QStringLiteral("Falha ao adicionar imagem: não foi possível encontrar imagem selecionada."));
    const bool added = m_h->display->addBackgroundImage(id, &message);
    // The message still holds the refusal of "99" at this point, so the accepted row also proves
    // that a successful call empties it.
    QCOMPARE(message, error);
    QCOMPARE(added, horizontal);
    if (!horizontal)
        return;
    SgImage *image = m_h->display->backgroundImage(id);
    QCOMPARE(image->xleft(), 60.0);
    QCOMPARE(image->xright(), 100.0);
    QCOMPARE(image->ytop(), 2000.0);
    QCOMPARE(image->ytopCut(), 3);
    QCOMPARE(image->xrightCut(), 5);
    // The display isn't called after this change, so the new limit can only arrive by the display
    // following the manager.
    manager->setLeftLimit(id, 70);
    QCOMPARE(m_h->display->backgroundImage(id)->xleft(), 70.0);
    QSignalSpy removed(m_h->display.get(), &PdmvMultiCrossPlotDisplay::backgroundImageRemoved);
    manager->removeImage(manager->imageRef(id));
    QCOMPARE(removed.count(), 1);
    QVERIFY(m_h->display->backgroundImageIds().isEmpty());
    // The undo manager is one instance for the whole process and outlives the project, so what it
    // holds is dropped before the project goes.
    PdmuUndoManager::instance()->clear();
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TstPdmvCrossPlotImages)
#include "tst_pdmvCrossPlotImages.moc"

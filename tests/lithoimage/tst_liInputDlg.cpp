// The interpreter dialog on generated pictures: legend warnings, ties by drops, classification,
// review of segments, the three checks of "Finalizar" and the curve group it builds, and legends
// read from a mapping file.
#include "liImageArea.h"
#include "liInputDlg.h"
#include "liLegendItem.h"
#include "liLegendListWidget.h"
#include "liMappingFile.h"
#include "liSegment.h"
#include "liTestPictures.h"
#include "lithologyCatalogueFixture.h"
#include "lithologyPromptRecorder.h"
#include "lithologyTree.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "imageFixture.h"
#include "pdmfmImageManager.h"
#include "pdmuUndoManager.h"
#include "semanticCatalogueFixture.h"
#include "zornaTestUnits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

typedef QList<QList<double>> TstRows; // top, base, value
Q_DECLARE_METATYPE(TstRows)

namespace {

// Opaque colours for the drawn pictures. The first three are the legend colours; black draws the
// separator rows of the tracks.
const QRgb tstRed = 0xFFC00000u;
const QRgb tstGreen = 0xFF00C000u;
const QRgb tstBlue = 0xFF0000C0u;
const QRgb tstBlack = 0xFF000000u;

} // namespace

// Each test drives a real LiInputDlg through its child widgets: it queues the answers the dialog
// will ask for, clicks a button, then reads the dialog's legend, segments, prompts or curve group.
// Pictures come from m_chosen through m_chooser, while files and message box answers come from
// m_prompts. Queues must be filled before the click, since the dialog asks while the click is
// being handled. Qt Test runs init() and cleanup() around each data row too, so no row sees the
// state of the row before.
class TstLiInputDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void legendWarnings_data();
    void legendWarnings();
    void dropTiesALithology();
    void legendIcons_data();
    void legendIcons();
    void trackClicks_data();
    void trackClicks();
    void finalize();
    void trackWithoutSeparatorsTold_data();
    void trackWithoutSeparatorsTold();
    void unclassifiedQuestion_data();
    void unclassifiedQuestion();
    void untiedItems();
    void depthChecks_data();
    void depthChecks();
    void verifyWithoutSegments();
    void codeCorrection_data();
    void codeCorrection();
    void mappingFileLegend();
    void storedLimitsFillTheFields();
    void mappingButtonIcons();
    void emptyLegendSegmentsAgain();
    void oneRowTrack();
    void unreadablePicture_data();
    void unreadablePicture();

private:
    QString writePicture(const QString &name, const QImage &image);
    void choose(const QString &imageName, const QString &path);
    LiInputDlg *openDialog();
    // Legend of three blocks (red, green, blue) and a track of 1001 rows.
    void loadStandardPictures(LiInputDlg *dialog, bool tie = true);
    void setDepth(LiInputDlg *dialog, const QString &upper, const QString &lower, const QString &unit);
    // The lookup matches both the object name and the type, so renaming a widget in the dialog or
    // changing its class shows up here as the warning and a null result. Asking for a base class
    // such as QWidget also matches derived widgets.
    template <typename T> T *child(LiInputDlg *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no %s", name);
        return w;
    }

    // Declared so that reverse destruction takes the dialog first and the objects it was given
    // after it; cleanup() resets them in the same spirit.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmfmImageManager> m_images;
    std::unique_ptr<LithologyManagerBase> m_catalogue;
    std::unique_ptr<LithologyPromptRecorder> m_prompts;
    std::unique_ptr<LiInputDlg> m_dialog;
    QStringList m_chosen; // path, then image name, for each selectImage
    // Images of the project by name; a name not there is a file from disk.
    QMap<QString, QString> m_ids;
    // The project's image chooser: the pictures of m_chosen in turn.
    struct Chooser : PdmfmImageDialogs
    {
        // Set by init(), so it is valid before a dialog can ask for a picture.
        TstLiInputDlg *test = nullptr;
        // Serves one queued pair per call. With fewer than two strings left it returns a null path
        // and leaves imageId alone. Otherwise imageId becomes the id registered in m_ids, or an
        // empty string when the name has none.
        QString selectImage(PdmfmImageManager *, QString *imageId, const PdmSharedWell &, bool, QObject *) override
        {
            if (test->m_chosen.size() < 2)
                return QString();
            // The path comes off first and the name second, the order in which choose() appends
            // them.
            const QString path = test->m_chosen.takeFirst();
            const QString name = test->m_chosen.takeFirst();
            if (imageId)
                *imageId = test->m_ids.value(name);
            return path;
        }
        QStringList selectImages(PdmfmImageManager *, const PdmSharedWell &, bool, const QStringList &ticked,
                                 QObject *) override
        {
            return ticked;
        }
        void warning(const QString &, const QString &) override {}
    } m_chooser;
};

void TstLiInputDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    // Registered once for the whole run. The chooser is a member of the test object, so it
    // outlives the dialogs and image managers created for the single tests.
    PdmfmImageManager::setDialogs(&m_chooser);
}

void TstLiInputDlg::init()
{
    // A new directory for each run lets the tests reuse file names such as legenda.png without
    // reading a picture left by another test.
    m_dir.reset(new QTemporaryDir);
    m_dm.reset(new PdmDataManager);
    buildSemanticCatalogueFixture(m_dm.get());
    // Adds the semantic with the internal lithology code tag on top of the shared fixture;
    // finalize() checks that the finished curve carries this tag.
    semanticCatalogueAdd(m_dm.get(), QStringLiteral("Código de litologia"), PdmSemantic::Number,
                         lithologyInternalCodeTag());
    m_images.reset(new PdmfmImageManager);
    m_chooser.test = this;
    m_ids.clear();
    m_catalogue.reset(new LithologyManagerBase);
    // The tests rely on ids from this catalogue: 1 reads as Arenito and 3 as Micaceo, and 4 and 5
    // are used as further ties.
    lithologyFillCatalogue(m_catalogue.get());
    // A new recorder starts with empty lists, which is what lets tests compare the complete list
    // of titles or require that no text was shown.
    m_prompts.reset(new LithologyPromptRecorder);
    m_chosen.clear();
}

void TstLiInputDlg::cleanup()
{
    // The dialog goes first because it was constructed with pointers to the data manager, the
    // image manager and the catalogue, which are destroyed below.
    m_dialog.reset();
    m_prompts.reset();
    m_catalogue.reset();
    // The undo manager is a single shared instance that outlives the test. It is emptied while the
    // data manager still exists, so no entry of this test reaches the next one.
    PdmuUndoManager::instance()->clear();
    m_images.reset();
    m_dm.reset();
}

QString TstLiInputDlg::writePicture(const QString &name, const QImage &image)
{
    // PNG is lossless, so the colours the dialog reads back are exactly those drawn.
    const QString path = m_dir->filePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}

void TstLiInputDlg::choose(const QString &imageName, const QString &path)
{
    // The path is stored before the name, the reverse of the parameter order;
    // Chooser::selectImage() takes them in this order.
    m_chosen << path << imageName;
}

LiInputDlg *TstLiInputDlg::openDialog()
{
    // m_dialog owns the result. A second call in the same test destroys the earlier dialog, so
    // pointers to it or to its widgets must not be used afterwards.
    m_dialog.reset(new LiInputDlg(m_dm.get(), m_images.get(), m_catalogue.get(), m_dm->semanticManager()));
    m_dialog->show();
    return m_dialog.get();
}

// Puts the dialog in the state most tests start from: a legend whose items are numbered 0 red, 1
// green and 2 blue, and a track that uses all three colours. With tie set to false the items keep
// lithology id -1.
void TstLiInputDlg::loadStandardPictures(LiInputDlg *dialog, bool tie)
{
    const LiSharedImage legend = liTestLegend(300, 100, {{QRect(10, 10, 40, 40), tstRed},
                                                         {QRect(100, 10, 40, 40), tstGreen},
                                                         {QRect(200, 10, 40, 40), tstBlue}});
    choose(QStringLiteral("legenda"), writePicture(QStringLiteral("legenda"), *legend));
    // The click opens the chooser at once, so the picture has to be queued before it.
    QTest::mouseClick(child<QPushButton>(dialog, "selectLegend"), Qt::LeftButton);
    // Rows 0-9 red, 10 separator, 11-20 red, 21 separator, 22-521 blue, 522-523 separators,
    // 524-1000 green.
    const LiSharedImage track = liTestTrack(40, {{10, tstRed}, {1, tstBlack}, {10, tstRed}, {1, tstBlack},
                                                 {500, tstBlue}, {2, tstBlack}, {477, tstGreen}});
    choose(QStringLiteral("perfil"), writePicture(QStringLiteral("perfil"), *track));
    QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    if (tie) {
        // Ties red to 1, green to 4 and blue to 5. The track runs red, blue, green, so a curve
        // built from it reads 1, 5, 4 from top to base. The items are shared pointers, so writing
        // through them changes the dialog's own legend.
        dialog->legend().value(0)->lithologyId = 1;
        dialog->legend().value(1)->lithologyId = 4;
        dialog->legend().value(2)->lithologyId = 5;
    }
}

void TstLiInputDlg::setDepth(LiInputDlg *dialog, const QString &upper, const QString &lower, const QString &unit)
{
    child<QLineEdit>(dialog, "upperLimitLed")->setText(upper);
    child<QLineEdit>(dialog, "lowerLimitLed")->setText(lower);
    // The unit is typed as free text instead of picked from the list, which lets tests enter units
    // the dialog must refuse, or none at all.
    child<QComboBox>(dialog, "unitCmb")->setEditText(unit);
}

void TstLiInputDlg::legendWarnings_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("warning");
    QTest::newRow("none") << 0 << QStringLiteral("Nenhuma litologia foi identificada.");
    // 39 and 40 stand on the two sides of the limit: 39 items pass without a word, 40 bring the
    // warning.
    QTest::newRow("39") << 39 << QString();
    QTest::newRow("40") << 40 << QStringLiteral("Foi identificada uma quantidade elevada de litologias.");
}

void TstLiInputDlg::legendWarnings()
{
    QFETCH(int, blocks);
    QFETCH(QString, warning);
    QList<LiTestBlock> list;
    // Blocks of 30 by 30 on a 40 pixel grid, ten to a row, so 10 pixels of background part them.
    // Block 39 falls in column 9 of row 3, at x 370 and y 130, and ends inside the 420 by 180
    // picture. Neighbours differ by only 5 in red, yet each one must become an item of its own.
    for (int i = 0; i < blocks; ++i)
        list.append({QRect(10 + (i % 10) * 40, 10 + (i / 10) * 40, 30, 30), qRgb(i * 5, 100, 100)});
    LiInputDlg *dialog = openDialog();
    choose(QStringLiteral("legenda"), writePicture(QStringLiteral("legenda"), *liTestLegend(420, 180, list)));
    QTest::mouseClick(child<QPushButton>(dialog, "selectLegend"), Qt::LeftButton);
    QCOMPARE(dialog->legend().size(), blocks);
    QCOMPARE(child<LiLegendListWidget>(dialog, "legendListWidget")->count(), blocks);
    if (warning.isEmpty()) {
        QVERIFY(m_prompts->texts.isEmpty());
    } else {
        QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Atenção")});
        // Only the start of the text is fixed here; the message may go on after it.
        QVERIFY(m_prompts->texts.first().startsWith(warning));
    }
}

void TstLiInputDlg::dropTiesALithology()
{
    // The list on its own (a drop needs no drag in progress there), over the dialog's tree.
    class DropList : public LiLegendListWidget
    {
    public:
        using LiLegendListWidget::dropEvent;
    };
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog, false);
    auto *tree = child<LithologyTree>(dialog, "lithoTree");
    DropList list;
    list.setCatalogue(m_catalogue.get(), tree);
    // The list receives the dialog's own shared items, so a tie made by a drop here can be read
    // back through dialog->legend().
    list.setLegend(dialog->legend(), true, true);
    list.resize(300, 400);
    list.show();
    QSignalSpy dropped(&list, &LiLegendListWidget::lithologyDroped);
    // The drop point is the centre of item 2, the blue one. The list is sized and shown before
    // this so that the items have a place in the view.
    const QPoint at = list.visualItemRect(list.item(2)).center();
    // Stays empty for all three drops: the lithology to tie is taken from the selection in the
    // tree, not from the dragged data.
    QMimeData mime;
    {
        // Nothing selected in the tree: nothing is tied.
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        list.dropEvent(&event);
        QCOMPARE(dropped.count(), 0);
    }
    const QModelIndex arenito = lithologyFindRow(tree->model(), 1);
    QVERIFY(arenito.isValid());
    tree->selectionModel()->select(arenito, QItemSelectionModel::ClearAndSelect);
    QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    list.dropEvent(&event);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dialog->legend().value(2)->lithologyId, 1);
    // Only the item under the cursor is tied; the others keep -1, the id of an item without a
    // lithology.
    QCOMPARE(dialog->legend().value(0)->lithologyId, -1);
    // A tied item shows its legend number in brackets and then the lithology name, an untied one
    // just its number.
    QCOMPARE(list.item(2)->text(), QStringLiteral("(2)Arenito"));
    QCOMPARE(list.item(0)->text(), QStringLiteral("0"));
    // A drop beside the items changes nothing.
    QDropEvent outside(QPoint(list.viewport()->width() - 2, list.viewport()->height() - 2), Qt::CopyAction, &mime,
                       Qt::LeftButton, Qt::NoModifier);
    list.dropEvent(&outside);
    QCOMPARE(dropped.count(), 1);
}

void TstLiInputDlg::legendIcons_data()
{
    QTest::addColumn<bool>("showLegend");
    QTest::addColumn<bool>("showBinary");
    QTest::addColumn<QSize>("size");
    // Each picture switched on widens the icon by 76 pixels: 50 with none, 126 with either one,
    // 202 with both. The height stays at 53.
    QTest::newRow("both off") << false << false << QSize(50, 53);
    QTest::newRow("legend only") << true << false << QSize(126, 53);
    QTest::newRow("binary only") << false << true << QSize(126, 53);
    QTest::newRow("both on") << true << true << QSize(202, 53);
}

void TstLiInputDlg::legendIcons()
{
    QFETCH(bool, showLegend);
    QFETCH(bool, showBinary);
    QFETCH(QSize, size);
    const LiClassifier classifier(LiParameters::interpreter());
    const LiLegend legend = classifier.segmentLegend(
        liTestLegend(300, 100, {{QRect(10, 10, 40, 40), tstRed}, {QRect(100, 10, 40, 40), tstGreen}}), 0xFFFFFFFFu,
        24, 24, 2);
    classifier.prepareLegend(legend);
    // Only item 1 is tied, to id 3, so the list holds one caption with a lithology name and one
    // without.
    legend.value(1)->lithologyId = 3;
    LiLegendListWidget list;
    // No tree is given: the captions need only the catalogue, while the tree serves drops.
    list.setCatalogue(m_catalogue.get(), nullptr);
    list.setLegend(legend, showLegend, showBinary);
    QCOMPARE(list.iconSize(), size);
    QCOMPARE(list.item(1)->text(), QStringLiteral("(1)Micaceo"));
    const QStringList first{list.item(0)->text(), list.item(1)->text()};
    // Setting the same legend again must give the same captions as the first time.
    list.setLegend(legend, showLegend, showBinary);
    QCOMPARE((QStringList{list.item(0)->text(), list.item(1)->text()}), first);
}

void TstLiInputDlg::trackClicks_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("segment"); // index in the segment list, -1 none
    // The area draws the track below a margin of 10 pixels, so row r is hit at y = r + 10. Rows 0
    // to 9 of the first segment answer to y 10 to 19, separator row 10 to y 20, and the second
    // segment starts with row 11 at y 21.
    QTest::newRow("margin row 0") << 0 << -1;
    QTest::newRow("margin row 9") << 9 << -1;
    QTest::newRow("first row + 10") << 10 << 0;
    QTest::newRow("last row + 10") << 19 << 0;
    QTest::newRow("separator between") << 20 << -1;
    QTest::newRow("second segment") << 21 << 1;
}

void TstLiInputDlg::trackClicks()
{
    QFETCH(int, y);
    QFETCH(int, segment);
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    auto *area = child<LiImageArea>(dialog, "trackImgArea");
    QList<LiSegment *> selected;
    connect(area, &LiImageArea::segmentSelected, this, [&selected](LiSegment *s) { selected.append(s); });
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
    // The signal is sent once for a miss as well, carrying a null segment, so the count is 1 in
    // each row of the data.
    QCOMPARE(selected.size(), 1);
    LiSegment *expected = segment < 0 ? nullptr : dialog->segments().at(segment).data();
    QCOMPARE(selected.first(), expected);
    // The code field follows the click: it shows the legend number of the segment that was hit and
    // is emptied by a click on a margin or separator.
    QCOMPARE(child<QLineEdit>(dialog, "editLitoCode")->text(),
             segment < 0 ? QString() : QString::number(dialog->segments().at(segment)->number));
}

void TstLiInputDlg::trackWithoutSeparatorsTold_data()
{
    QTest::addColumn<bool>("separators");
    QTest::newRow("separator rows between the intervals") << true;
    QTest::newRow("no separator row") << false;
}

// A track without separator rows is classed as one interval and says so, with where to look;
// a track with them classes without a word.
void TstLiInputDlg::trackWithoutSeparatorsTold()
{
    QFETCH(bool, separators);
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    // Choosing another track replaces the standard one. This one changes colour twice in 900 rows
    // but has no black row, and the result is a single segment: a colour change alone does not
    // start a new one.
    if (!separators) {
        const LiSharedImage track = liTestTrack(40, {{300, tstRed}, {300, tstBlue}, {300, tstGreen}});
        choose(QStringLiteral("perfil2"), writePicture(QStringLiteral("perfil2"), *track));
        QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    }
    // Drops whatever was recorded while loading, so the checks below see only what classifying
    // says.
    m_prompts->texts.clear();
    m_prompts->titles.clear();
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    if (separators) {
        QVERIFY2(m_prompts->texts.isEmpty(), qPrintable(m_prompts->texts.join(QLatin1Char('|'))));
        QVERIFY(dialog->segments().size() > 1);
    } else {
        QCOMPARE(dialog->segments().size(), 1);
        QCOMPARE(m_prompts->titles, QStringList{QString::fromUtf8("Atenção")});
        QVERIFY2(m_prompts->texts.value(0).startsWith(QString::fromUtf8(
                     "Nenhuma linha separadora foi encontrada no perfil: ele foi classificado como um único intervalo.")),
                 qPrintable(m_prompts->texts.value(0)));
    }
}

void TstLiInputDlg::finalize()
{
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    // The limits belong to the first and the last row. 1001 rows make 1000 steps over 1000 m, so
    // row r lies at 1000 + r. Blue starts at row 22, which gives 1022, and green at row 524, which
    // gives 1524. An interval reaches down to the top of the next one, so separator rows count for
    // the interval above them.
    setDepth(dialog, QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("m"));
    QTest::mouseClick(child<QPushButton>(dialog, "createCurve"), Qt::LeftButton);
    QVERIFY2(m_prompts->texts.isEmpty(), qPrintable(m_prompts->texts.join(QLatin1Char('|'))));
    // The dialog closes itself as accepted, but it is still owned by m_dialog, so the group can be
    // read from it afterwards.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const PdmSharedCurveGroup group = dialog->curveGroup();
    QVERIFY(group);
    // The group is built outside of any well.
    QVERIFY(!group->well());
    QCOMPARE(group->name(), QStringLiteral("Litologia"));
    auto *index = qobject_cast<PdmIntervalIndex *>(group->index().data());
    QVERIFY(index);
    QCOMPARE(index->name(), QStringLiteral("Indice: Litologia"));
    QCOMPARE(index->unit().symbol(), QStringLiteral("m"));
    auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Litologia")).data());
    QVERIFY(curve);
    QCOMPARE(curve->semantic()->tag(), lithologyInternalCodeTag());
    // The single separator between the red runs is bridged; the double one lengthens the blue
    // interval above it.
    const TstRows expected{{1000, 1022, 1}, {1022, 1524, 5}, {1524, 2000, 4}};
    TstRows rows;
    // Tops, bases and curve values are matched by position: entry i of each describes the same
    // interval.
    for (int i = 0; i < curve->size(); ++i)
        rows.append({index->topVector()->value(i), index->baseVector()->value(i), curve->value(i)});
    QCOMPARE(rows, expected);
}

void TstLiInputDlg::unclassifiedQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("built");
    // Yes returns to the dialog without building anything; No goes on and writes -1 for the
    // segments that match no legend item.
    QTest::newRow("Yes: review") << int(QMessageBox::Yes) << false;
    QTest::newRow("No: written as -1") << int(QMessageBox::No) << true;
}

void TstLiInputDlg::unclassifiedQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, built);
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    // A legend without the green item: the last run stays unclassified.
    const LiSharedImage track = liTestTrack(40, {{10, tstRed}, {1, tstBlack}, {10, 0xFF777777u}});
    // The grey run matches none of the three legend colours. The 21 rows, 0 to 20, are given the
    // limits 0 to 20 below, which makes one metre per row.
    choose(QStringLiteral("perfil2"), writePicture(QStringLiteral("perfil2"), *track));
    QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    setDepth(dialog, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("m"));
    // The question is answered during the createCurve click, so the answer is queued first.
    m_prompts->answers << QMessageBox::StandardButton(answer);
    QTest::mouseClick(child<QPushButton>(dialog, "createCurve"), Qt::LeftButton);
    QCOMPARE(m_prompts->titles.value(0), QStringLiteral("Litologias não classificadas"));
    QCOMPARE(m_prompts->texts.value(0),
             QStringLiteral("Algumas litologias não puderam ser indentificas, deseja rever a classificação?\nSe não for "
                            "feita a revisão será atribuido o código -1."));
    QCOMPARE(bool(dialog->curveGroup()), built);
    if (built) {
        auto *curve = qobject_cast<PdmNumericCurve *>(dialog->curveGroup()->curve(QStringLiteral("Litologia")).data());
        // Both runs become intervals: red with its tied lithology 1, grey with -1.
        QCOMPARE(curve->size(), 2);
        QCOMPARE(curve->value(0), 1.0);
        QCOMPARE(curve->value(1), -1.0);
    }
}

void TstLiInputDlg::untiedItems()
{
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog, false);
    // Only green is tied. Red and blue both occur in the track, so the message must name items 0
    // and 2.
    dialog->legend().value(1)->lithologyId = 4;
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    setDepth(dialog, QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("m"));
    QTest::mouseClick(child<QPushButton>(dialog, "createCurve"), Qt::LeftButton);
    // The title is the same as that of the question about unclassified segments; the text tells
    // the two apart. This one is a refusal without a choice, so no answer is queued and no group
    // is built.
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Litologias não classificadas")});
    QCOMPARE(m_prompts->texts.first(),
             QStringLiteral("Alguns itens da legenda, dentre os encontrados no perfil, não foram associados a uma "
                            "litologia.\n Sem que isso seja feito não é possível continuar o processo de criação da "
                            "curva. Associe uma litologia aos itens: 0, 2, antes de continuar."));
    QVERIFY(!dialog->curveGroup());
}

void TstLiInputDlg::depthChecks_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("accepted");
    // The first seven rows are refused and the last three accepted. The upper limit must be
    // smaller than the lower one, both must be numbers, and the unit must be one of length.
    QTest::newRow("equal limits") << QStringLiteral("1000") << QStringLiteral("1000") << QStringLiteral("m") << false;
    QTest::newRow("lower above upper") << QStringLiteral("2000") << QStringLiteral("1000") << QStringLiteral("m")
                                       << false;
    QTest::newRow("an empty field") << QString() << QStringLiteral("1000") << QStringLiteral("m") << false;
    QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("1000") << QStringLiteral("m") << false;
    QTest::newRow("both -999") << QStringLiteral("-999") << QStringLiteral("-999") << QStringLiteral("m") << false;
    QTest::newRow("a time unit") << QStringLiteral("0") << QStringLiteral("10") << QStringLiteral("s") << false;
    QTest::newRow("no unit") << QStringLiteral("0") << QStringLiteral("10") << QString() << false;
    QTest::newRow("ft") << QStringLiteral("0") << QStringLiteral("10") << QStringLiteral("ft") << true;
    // A single -999 is taken as an ordinary depth, since -999 lies above 100. The pair of them is
    // refused in the row further up, as any two equal limits are.
    QTest::newRow("upper -999, lower 100") << QStringLiteral("-999") << QStringLiteral("100") << QStringLiteral("m")
                                           << true;
    // A comma is accepted as the decimal sign; the row checks only that the curve is built, not
    // its depths.
    QTest::newRow("decimal comma") << QStringLiteral("1000,5") << QStringLiteral("1200,25") << QStringLiteral("m")
                                   << true;
}

void TstLiInputDlg::depthChecks()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, unit);
    QFETCH(bool, accepted);
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    // The track is classified and all items are tied beforehand, so the depth fields alone decide
    // the outcome.
    setDepth(dialog, upper, lower, unit);
    QTest::mouseClick(child<QPushButton>(dialog, "createCurve"), Qt::LeftButton);
    QCOMPARE(bool(dialog->curveGroup()), accepted);
    if (accepted) {
        QVERIFY(m_prompts->texts.isEmpty());
        auto *index = qobject_cast<PdmIntervalIndex *>(dialog->curveGroup()->index().data());
        QCOMPARE(index->unit().symbol(), unit);
    } else {
        // The same single message stands for each kind of wrong entry, and no other prompt may
        // come with it.
        QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Erro nos dados de profundidade")});
        QCOMPARE(m_prompts->texts.first(), QStringLiteral("Há um erro nos dados de profundidade, verifique se os "
                                                          "dados foram inseridos corretamente."));
    }
}

void TstLiInputDlg::verifyWithoutSegments()
{
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    // A track of separators only: no segment at all.
    choose(QStringLiteral("perfil3"), writePicture(QStringLiteral("perfil3"), *liTestTrack(40, {{5, tstBlack}})));
    QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    QVERIFY(dialog->segments().isEmpty());
    // With no segment there is nothing left unclassified, so the check reports success. The
    // comparison with a list of one title also shows that classifying the empty track said
    // nothing.
    QTest::mouseClick(child<QPushButton>(dialog, "next"), Qt::LeftButton);
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Litologias classificadas")});
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("Todas as litologias foram classificadas com sucesso.")});
}

void TstLiInputDlg::codeCorrection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    // The legend has the numbers 0 to 2. Text that is no number, or a number outside that range,
    // leaves the segment unclassified at -1.
    QTest::newRow("a legend number") << QStringLiteral("0") << 0;
    QTest::newRow("not an integer") << QStringLiteral("x") << -1;
    QTest::newRow("-1 is no legend number") << QStringLiteral("-1") << -1;
    QTest::newRow("beyond the legend") << QStringLiteral("7") << -1;
}

void TstLiInputDlg::codeCorrection()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    // Rows 0 to 9 are red, row 10 is the separator and rows 11 to 16 are grey, so the unclassified
    // segment is the one at index 1.
    choose(QStringLiteral("perfil2"),
           writePicture(QStringLiteral("perfil2"), *liTestTrack(40, {{10, tstRed}, {1, tstBlack}, {6, 0xFF777777u}})));
    QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    // "Verificar" walks to the unclassified segment (and again to it, the only one).
    QTest::mouseClick(child<QPushButton>(dialog, "next"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "next"), Qt::LeftButton);
    auto *edit = child<QLineEdit>(dialog, "editLitoCode");
    QCOMPARE(edit->text(), QStringLiteral("-1"));
    edit->setText(text);
    // setText() does not send editingFinished, which is the signal the dialog acts on, so it is
    // sent by hand.
    QMetaObject::invokeMethod(edit, "editingFinished");
    QCOMPARE(dialog->segments().at(1)->number, number);
    // The field shows the number that was stored, not the text typed: after x it reads -1.
    QCOMPARE(edit->text(), QString::number(number));
    // The correction must reach the class of each row of the segment as well as the segment
    // itself; these are the six grey rows.
    for (int r = 11; r <= 16; ++r)
        QCOMPARE(dialog->rowClasses().at(r), number);
}

void TstLiInputDlg::mappingFileLegend()
{
    // A legend prepared in one dialog and written classifies in another without a legend picture.
    QString path = m_dir->filePath(QStringLiteral("legenda.tlm"));
    {
        LiInputDlg *dialog = openDialog();
        loadStandardPictures(dialog);
        // The recorder hands this path to the file dialog opened by the click below.
        m_prompts->files << path;
        QTest::mouseClick(child<QWidget>(dialog, "saveLegendMapping"), Qt::LeftButton);
    }
    // This destroys the first dialog, so the legend checked below can only have come from the
    // file.
    LiInputDlg *dialog = openDialog();
    m_prompts->files << path;
    QTest::mouseClick(child<QWidget>(dialog, "loadLegendMapping"), Qt::LeftButton);
    QCOMPARE(dialog->legend().size(), 3);
    QCOMPARE(dialog->legend().value(2)->lithologyId, 5);
    choose(QStringLiteral("perfil"),
           writePicture(QStringLiteral("perfil4"), *liTestTrack(40, {{10, tstBlue}, {1, tstBlack}, {5, tstGreen}})));
    QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    // A legend read from a file is enough to classify; no legend picture has been chosen in this
    // dialog.
    QVERIFY(child<QPushButton>(dialog, "classify")->isEnabled());
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    QVERIFY(m_prompts->texts.isEmpty());
    QCOMPARE(dialog->segments().size(), 2);
    // The track starts with blue, legend number 2, followed by green, number 1. The numbers come
    // from the saved legend and not from the order in the track.
    QCOMPARE(dialog->segments().at(0)->number, 2);
    QCOMPARE(dialog->segments().at(1)->number, 1);
    // A damaged file keeps the legend and says so.
    QFile damaged(m_dir->filePath(QStringLiteral("x.tlm")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a mapping");
    damaged.close();
    m_prompts->files << damaged.fileName();
    QTest::mouseClick(child<QWidget>(dialog, "loadLegendMapping"), Qt::LeftButton);
    // Exactly one title: the successful load and the classification before it showed nothing.
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Erro abrindo arquivo")});
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("Tipo de arquivo inválido.")});
    // The failed load must leave the earlier three items in place.
    QCOMPARE(dialog->legend().size(), 3);
}

void TstLiInputDlg::storedLimitsFillTheFields()
{
    const PdmSharedProject project = m_dm->createShared(new PdmProject);
    PdmfmFileManager files(project, m_dm.get(), nullptr);
    QString message;
    QVERIFY2(tstBindImages(m_images.get(), project, m_dm.get(), &files, QString(), &message), qPrintable(message));
    const QString id = tstAddImage(m_images.get(), m_dir->path(), QStringLiteral("guardada"), PdmSharedWell(), &message);
    QVERIFY2(!id.isEmpty(), qPrintable(message));
    // Gives the stored image its depths, 1234.5 to 1500 ft, which the dialog is expected to copy
    // into its fields.
    tstPlaceImage(m_images.get(), id, 1234.5, 1500, QStringLiteral("ft"));
    // loadStandardPictures() queues its track under the name perfil, so the chooser now returns
    // this id with the path of the drawn track. The entry has to exist before that call. The
    // legend picture has no id and counts as a plain file.
    m_ids.insert(QStringLiteral("perfil"), id);
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    QCOMPARE(child<QLineEdit>(dialog, "upperLimitLed")->text(), QStringLiteral("1234.5"));
    QCOMPARE(child<QLineEdit>(dialog, "lowerLimitLed")->text(), QStringLiteral("1500"));
    QCOMPARE(child<QComboBox>(dialog, "unitCmb")->currentText(), QStringLiteral("ft"));
    // The stored limits are only a proposal: the field stays open for editing.
    QVERIFY(child<QLineEdit>(dialog, "upperLimitLed")->isEnabled());
}

void TstLiInputDlg::mappingButtonIcons()
{
    // The module registers its own icons.
    LiInputDlg *dialog = openDialog();
    // A rendered pixmap is tested and not the icon itself, because an icon made from a file name
    // need not report itself null when the file cannot be loaded.
    for (const char *name : {"loadLegendMapping", "saveLegendMapping"})
        QVERIFY2(!child<QToolButton>(dialog, name)->icon().pixmap(16, 16).isNull(), name);
}

void TstLiInputDlg::emptyLegendSegmentsAgain()
{
    // An empty legend read from a file: "Classificar" segments the legend picture again,
    // without the warnings of a first segmentation.
    const QString empty = m_dir->filePath(QStringLiteral("vazio.tlm"));
    QVERIFY(LiMappingFile::save(empty, LiLegend(), nullptr));
    LiInputDlg *dialog = openDialog();
    // The legend picture loaded here is the source for the second segmentation; reading the empty
    // file removes the items but not the picture.
    loadStandardPictures(dialog, false);
    m_prompts->files << empty;
    QTest::mouseClick(child<QWidget>(dialog, "loadLegendMapping"), Qt::LeftButton);
    QVERIFY(dialog->legend().isEmpty());
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    QCOMPARE(dialog->legend().size(), 3);
    QVERIFY2(m_prompts->texts.isEmpty(), qPrintable(m_prompts->texts.join(QLatin1Char('|'))));
    // Two red, one blue and one green segment. The single separator still parts the red runs at
    // this stage; finalize() shows them joined only in the curve.
    QCOMPARE(dialog->segments().size(), 4);
}

void TstLiInputDlg::oneRowTrack()
{
    LiInputDlg *dialog = openDialog();
    loadStandardPictures(dialog);
    // A single row is first and last row at once, so there is no step between rows over which to
    // spread the depths 10 to 20.
    choose(QStringLiteral("linha"), writePicture(QStringLiteral("linha"), *liTestTrack(40, {{1, tstRed}})));
    QTest::mouseClick(child<QPushButton>(dialog, "selectTrack"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "classify"), Qt::LeftButton);
    setDepth(dialog, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("m"));
    QTest::mouseClick(child<QPushButton>(dialog, "createCurve"), Qt::LeftButton);
    const PdmSharedCurveGroup group = dialog->curveGroup();
    QVERIFY(group);
    QVERIFY(group->index());
    auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Litologia")).data());
    QVERIFY(curve);
    // The group and its index are still built, but the curve holds no interval.
    QCOMPARE(curve->size(), 0);
}

void TstLiInputDlg::unreadablePicture_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    // The place holder %1 is filled with the path of the picture, so the text has to match up to
    // and including the line break after it.
    QTest::newRow("legend") << "selectLegend" << "Erro carregando arquivo com legenda de litologias: \n %1 \n";
    QTest::newRow("track") << "selectTrack" << "Erro carregando arquivo com o perfil de litologias: \n %1 \n";
}

void TstLiInputDlg::unreadablePicture()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    const QString path = m_dir->filePath(QStringLiteral("nada.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file exists and can be opened, but its content is no image, so the failure comes from
    // decoding it.
    file.write("not a picture");
    file.close();
    LiInputDlg *dialog = openDialog();
    choose(QStringLiteral("nada"), path);
    QTest::mouseClick(child<QPushButton>(dialog, button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Erro")});
    // The reader's reason follows the message.
    const QString expected = text.arg(path);
    QVERIFY2(m_prompts->texts.first().startsWith(expected), qPrintable(m_prompts->texts.first()));
    // A longer text than the expected start proves that a reason was added.
    QVERIFY(m_prompts->texts.first().size() > expected.size());
    // A picture that could not be read must not open the way to classifying.
    QVERIFY(!child<QPushButton>(dialog, "classify")->isEnabled());
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstLiInputDlg)
#include "tst_liInputDlg.moc"

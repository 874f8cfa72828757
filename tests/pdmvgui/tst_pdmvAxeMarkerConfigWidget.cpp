// "Marcadores": the lists as a tree, what script and user markers may change, kind changes
// carrying the pen, the refusal of an empty position and the question on a logarithmic axis,
// removals applied to exactly the markers removed, and the page the dialogs get.
#include "pdmvAxeMarkerConfigWidget.h"
#include "pdmvAxeMarkerList.h"

#include "contextTranslator.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgLegendArea.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// A plot over x 0..10: a user list of three markers on x with a legend, a script marker on it,
// and a list without plot area or axis (as the histogram's statistics list).
struct TstMarkerPage
{
    // Members are built in this order and destroyed in reverse: the area needs both axes, and the
    // lists take the area, the axis and the legend, so the lists go first when the fixture ends.
    SgAxe *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgAxe *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    std::unique_ptr<SgPlotArea> area{new SgPlotArea(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, x, y, true)};
    SgLegendArea legend{nullptr, "legend", nullptr, nullptr, nullptr, nullptr, 0, 2};
    PdmvAxeMarkerList vertical{QStringLiteral("Marcadores Verticais"), area.get(), x, &legend, -1};
    PdmvAxeMarkerList statistics{QStringLiteral("Marcadores de Estatísticas"), nullptr, nullptr, &legend, 0};
    SgAxeMarker *own = nullptr;

    // The script marker is added first, so it has index 0 and m1, m2 and m3 have 1, 2 and 3. m2 is
    // the only marker of kind 1, from 2.0 to 3.0; the kind 0 markers repeat their single position
    // as the end.
    TstMarkerPage()
    {
        // The range is fixed at 0..10, which holds the positions 1, 2 to 3, 4, 5 and 6 used by the
        // markers below.
        x->setAutoMode(false);
        x->setLimits(0, 10);
        own = new SgAxeMarker("mean", area.get(), x, 5.0);
        own->setNameExt("Média");
        own->style()->pen()->setColor(SgColor(255, 0, 0));
        vertical.addExistingMarker(own, 0, false);
        vertical.addMarker(QStringLiteral("m1"), 0, true, true, true, 1.0, 1.0);
        vertical.addMarker(QStringLiteral("m2"), 1, true, true, true, 2.0, 3.0);
        vertical.addMarker(QStringLiteral("m3"), 0, true, true, true, 4.0, 4.0);
        // The marker itself is made on the plot area and axis, although the list that takes it was
        // given neither.
        statistics.addExistingMarker(new SgAxeMarker("median", area.get(), x, 6.0), 0, false);
    }
};

// Both indices must exist: topLevelItem() returns null past the end and the result is dereferenced
// at once. The row equals the marker's index in the list only while no removal is pending on the
// page.
QTreeWidgetItem *leaf(PdmvAxeMarkerConfigWidget &page, int list, int i)
{
    return page.tree()->topLevelItem(list)->child(i);
}

// Makes the item the only selected one and the current one. The page may refuse the move, so a
// test that expects a refusal reads currentRecord() afterwards instead of trusting the tree.
void choose(PdmvAxeMarkerConfigWidget &page, QTreeWidgetItem *item)
{
    page.tree()->clearSelection();
    page.tree()->setCurrentItem(item);
    item->setSelected(true);
}

// Searches the whole widget tree below the page by object name and type. It returns null when
// either does not match, and the callers use the result unchecked, so an editor renamed in the
// page has to be renamed here too.
template <class T>
T *field(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

} // namespace

class TstPdmvAxeMarkerConfigWidget : public QObject
{
    Q_OBJECT

private slots:
    void treeAndFirstSelection();
    void noLists();
    void scriptAndUserMarkers();
    void scriptNamesShownTranslated();
    void kindChangeCarriesThePen();
    void emptyPositionIsRefused();
    void unreadPositionIsRefused_data();
    void unreadPositionIsRefused();
    void logarithmicAxisAsks_data();
    void logarithmicAxisAsks();
    void removals_data();
    void removals();
    void newMarkerApplied();
    void dialogsGetThePage();

private:
    // A member rather than a local of one test, so it exists before the first test function and
    // lasts until after the last.
    TestSettingsSandbox m_settings;
};

void TstPdmvAxeMarkerConfigWidget::treeAndFirstSelection()
{
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical, &c.statistics}, nullptr, true);
    QCOMPARE(page.tree()->topLevelItemCount(), 2);
    QCOMPARE(page.tree()->topLevelItem(0)->text(0), QStringLiteral("Marcadores Verticais"));
    // The script marker and the three user markers of the fixture.
    QCOMPARE(page.tree()->topLevelItem(0)->childCount(), 4);
    QCOMPARE(leaf(page, 0, 0)->text(0), QStringLiteral("Média"));
    // User markers in blue.
    QCOMPARE(leaf(page, 0, 1)->foreground(0).color(), QColor(Qt::blue));
    QVERIFY(leaf(page, 0, 0)->foreground(0).color() != QColor(Qt::blue));
    // The page picks the first marker of the first list by itself; nothing was chosen yet.
    QCOMPARE(page.currentRecord(), 0);
    // Compared with the list's own text, so the test does not fix how many decimals or which
    // separator a position is written with.
    QCOMPARE(field<QLineEdit>(&page, "markerStartPosLed")->text(), c.vertical.markerValueText(0, false));
    // The name typed shows in the tree at once.
    choose(page, leaf(page, 0, 1));
    field<QLineEdit>(&page, "markerNameLed")->setText(QStringLiteral(" novo "));
    // setText() does not emit textEdited(), which Qt keeps for typing by the user, so the signal
    // is sent by hand. The tree shows the name without its outer blanks.
    emit field<QLineEdit>(&page, "markerNameLed")->textEdited(QStringLiteral(" novo "));
    QCOMPARE(leaf(page, 0, 1)->text(0), QStringLiteral("novo"));
}

// With no list there is no record: the index is -1, the check has nothing to refuse and passes,
// and both adding and applying must leave the tree empty without touching a list.
void TstPdmvAxeMarkerConfigWidget::noLists()
{
    PdmvAxeMarkerConfigWidget page({}, nullptr, false);
    QCOMPARE(page.currentRecord(), -1);
    QVERIFY(page.checkCurrentMarker());
    page.addMarkerRequested();
    page.applyChanges();
    QCOMPARE(page.tree()->topLevelItemCount(), 0);
}

void TstPdmvAxeMarkerConfigWidget::scriptAndUserMarkers()
{
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical, &c.statistics}, nullptr, true);
    auto *remove = field<QToolButton>(&page, "removeUserMarkerBtn");
    auto *add = field<QToolButton>(&page, "addUserMarkerBtn");
    auto *name = field<QLineEdit>(&page, "markerNameLed");
    // The page starts on the script marker in row 0, which can be neither removed nor renamed, yet
    // its list takes new user markers, so only the add button is enabled.
    QVERIFY(!remove->isEnabled());
    QVERIFY(!name->isEnabled());
    QVERIFY(add->isEnabled());
    // Row 2 is m2, of kind 1, so its end position is shown as well. isVisibleTo() is used because
    // the page is never shown, and isVisible() would be false for every child.
    choose(page, leaf(page, 0, 2));
    QVERIFY(remove->isEnabled() && name->isEnabled());
    QVERIFY(field<QLineEdit>(&page, "markerEndPosLed")->isVisibleTo(&page));
    // The statistics list takes no user markers; its marker's style can still be edited.
    choose(page, leaf(page, 1, 0));
    QVERIFY(!add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(field<QWidget>(&page, "styleStack")->isVisibleTo(&page));
    // A script marker keeps its name, kind and value whatever the editors show.
    choose(page, leaf(page, 0, 0));
    // setText() works on a disabled field too, so the text really differs from the marker's name
    // when the page applies; the name must still not reach the list.
    name->setText(QStringLiteral("outro"));
    page.applyChanges();
    QCOMPARE(c.vertical.markerName(0), QStringLiteral("Média"));
    QCOMPARE(c.own->val(), 5.0);
    QCOMPARE(c.vertical.count(), 4);
}

// In the English interface the chart's own markers show their names in English (the display
// script's are Portuguese); the list keeps the script's name, which the saved state matches, and
// a user's marker shows as typed.
void TstPdmvAxeMarkerConfigWidget::scriptNamesShownTranslated()
{
    ContextTranslator english("luaContext");
    // The translator is present only while the page is built. The names compared after its removal
    // are therefore the ones the page took at construction.
    QCoreApplication::installTranslator(&english);
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical, &c.statistics}, nullptr, true);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(leaf(page, 0, 0)->text(0), QStringLiteral("EN Média"));
    QCOMPARE(field<QLineEdit>(&page, "markerNameLed")->text(), QStringLiteral("EN Média"));
    QCOMPARE(leaf(page, 1, 0)->text(0), QStringLiteral("EN median"));
    QCOMPARE(leaf(page, 0, 1)->text(0), QStringLiteral("m1"));
    choose(page, leaf(page, 0, 1));
    QCOMPARE(field<QLineEdit>(&page, "markerNameLed")->text(), QStringLiteral("m1"));
    choose(page, leaf(page, 0, 0));
    // The name field holds "EN Média" for the current record here, so an apply that wrote the
    // field back would put the translation in the list.
    page.applyChanges();
    QCOMPARE(c.vertical.markerName(0), QStringLiteral("Média"));
    QCOMPARE(c.statistics.markerName(0), QStringLiteral("median"));
    QVariantMap state;
    c.vertical.saveState(QStringLiteral("v"), state);
    // The keys are the prefix, the marker's index and the property, so "v" gives v_0_Name for the
    // script marker and v_1_Name for m1.
    QCOMPARE(state.value(QStringLiteral("v_0_Name")).toString(), QStringLiteral("Média"));
    QCOMPARE(state.value(QStringLiteral("v_1_Name")).toString(), QStringLiteral("m1"));
    QCOMPARE(leaf(page, 0, 0)->text(0), QStringLiteral("EN Média"));
}

void TstPdmvAxeMarkerConfigWidget::kindChangeCarriesThePen()
{
    TstMarkerPage c;
    // The colour is set before the page is built, so it is already the marker's pen when the page
    // reads it.
    c.vertical.marker(1)->style()->pen()->setColor(SgColor(0, 128, 0));
    PdmvAxeMarkerConfigWidget page({&c.vertical}, nullptr, false);
    choose(page, leaf(page, 0, 1));
    auto *kind = field<QComboBox>(&page, "markerTypeCmb");
    // m1 goes from kind 0 to kind 1 and, further down, back to 0; the green pen has to survive
    // both changes.
    kind->setCurrentIndex(1);
    auto editors = page.findChildren<SgStyleEditionWgt *>();
    // The editors are told apart by their order among the page's children, the second being the
    // one for areas. An editor added to the page would break this count first.
    QCOMPARE(editors.size(), 2);
    // The area editor now edits the record's style, pen included.
    SgStyleEditionWgt *area = editors.at(1);
    QVERIFY(area->style());
    QCOMPARE(area->style()->pen()->color(), SgColor(0, 128, 0));
    field<QLineEdit>(&page, "markerEndPosLed")->setText(QStringLiteral("3"));
    kind->setCurrentIndex(0);
    page.applyChanges();
    QCOMPARE(c.vertical.markerType(1), 0);
    QCOMPARE(c.vertical.marker(1)->style()->pen()->color(), SgColor(0, 128, 0));
    // Having passed through kind 1 leaves no fill behind: a marker applied as kind 0 has an
    // unfilled brush.
    QCOMPARE(c.vertical.marker(1)->style()->brush()->fillStyle(), int(FS_NOFILL));
}

void TstPdmvAxeMarkerConfigWidget::emptyPositionIsRefused()
{
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical}, nullptr, false);
    QSignalSpy changed(&page, &PdmvAxeMarkerPage::markerChanged);
    choose(page, leaf(page, 0, 1));
    // The new marker becomes the current record in row 4, after the four existing ones, with a
    // default name and an empty position.
    page.addMarkerRequested();
    QCOMPARE(page.tree()->topLevelItem(0)->childCount(), 5);
    QCOMPARE(leaf(page, 0, 4)->text(0), QStringLiteral("Marcador"));
    QCOMPARE(page.currentRecord(), 4);
    ModalAnswerer answerer;
    // Neither another marker nor a further new one while the position is empty.
    choose(page, leaf(page, 0, 1));
    QCOMPARE(page.currentRecord(), 4);
    page.addMarkerRequested();
    QCOMPARE(page.tree()->topLevelItem(0)->childCount(), 5);
    QVERIFY(!page.checkCurrentMarker());
    // One message for each attempt: choosing another marker, adding a further one, and the direct
    // check.
    QCOMPARE(answerer.texts, QStringList(3, QStringLiteral("Posição do marcador não foi preenchida.")));
    QCOMPARE(answerer.titles.value(0), QStringLiteral("Erro"));
    // The new marker lives only on the page so far; the list still has its four.
    QCOMPARE(c.vertical.count(), 4);
    // A decimal comma is read as a number here.
    field<QLineEdit>(&page, "markerStartPosLed")->setText(QStringLiteral("7,5"));
    QVERIFY(page.checkCurrentMarker());
}

void TstPdmvAxeMarkerConfigWidget::unreadPositionIsRefused_data()
{
    // 1e999 is well formed but beyond the largest double, about 1.8e308, so it cannot be taken as
    // a position either.
    QTest::addColumn<QString>("typed");
    // Texts the field lets through while a number is being typed, and one too large.
    QTest::newRow("a sign") << "-";
    QTest::newRow("no exponent yet") << "1e";
    QTest::newRow("a separator") << ",";
    QTest::newRow("too large") << "1e999";
}

// A position that is no number is told and the marker stays the page's current one, as an empty
// position does; it used to become a marker at 0.
void TstPdmvAxeMarkerConfigWidget::unreadPositionIsRefused()
{
    QFETCH(QString, typed);
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical}, nullptr, false);
    choose(page, leaf(page, 0, 1));
    page.addMarkerRequested();
    auto *start = field<QLineEdit>(&page, "markerStartPosLed");
    start->setText(typed);
    // Makes sure the field kept the text. Had it dropped it, the refusal below would be the one
    // for an empty position, which has another message.
    QCOMPARE(start->text(), typed);
    ModalAnswerer answerer;
    QVERIFY(!page.checkCurrentMarker());
    // Another marker is not chosen while this one's position is no number.
    choose(page, leaf(page, 0, 1));
    QCOMPARE(page.currentRecord(), 4);
    // Two messages, from the check and from the attempt to choose m1, each quoting the text as
    // typed.
    QCOMPARE(answerer.texts, QStringList(2, QStringLiteral("A posição do marcador \"%1\" não é um número.").arg(typed)));
    QCOMPARE(c.vertical.count(), 4);
}

void TstPdmvAxeMarkerConfigWidget::logarithmicAxisAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TstPdmvAxeMarkerConfigWidget::logarithmicAxisAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    TstMarkerPage c;
    // The limits are changed before the scale, because the fixture's range starts at 0, which has
    // no logarithm.
    c.x->setLimits(1, 1000);
    c.x->setLog(true);
    PdmvAxeMarkerConfigWidget page({&c.vertical}, nullptr, false);
    page.addMarkerRequested();
    field<QLineEdit>(&page, "markerStartPosLed")->setText(QStringLiteral("0"));
    ModalAnswerer answerer;
    // The answer is queued before the check, which opens the question and waits for it.
    answerer.push(answer);
    QCOMPARE(page.checkCurrentMarker(), accepted);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Atenção")});
    QVERIFY(answerer.texts.value(0).startsWith(QStringLiteral("A posição do marcador contém valor <= 0.0")));
    field<QLineEdit>(&page, "markerStartPosLed")->setText(QStringLiteral("10"));
    QVERIFY(page.checkCurrentMarker());
    // 10 is above zero and raises no question, so the count stays at one whichever answer was
    // given before.
    QCOMPARE(answerer.texts.size(), 1);
}

// Both orders matter because rows move up after a removal: once m1 is gone, m3 is in row 2 instead
// of 3. Removals kept as plain row numbers would hit the wrong marker in one of the orders.
void TstPdmvAxeMarkerConfigWidget::removals_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("1 then 3") << QList<int>{1, 3};
    QTest::newRow("3 then 1") << QList<int>{3, 1};
}

void TstPdmvAxeMarkerConfigWidget::removals()
{
    QFETCH(QList<int>, order);
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical}, nullptr, false);
    // Each marker is looked up by name on every pass, since its row depends on what was removed
    // before it.
    for (int position : order) {
        QTreeWidgetItem *item = nullptr;
        for (int i = 0; i < page.tree()->topLevelItem(0)->childCount(); ++i)
            if (leaf(page, 0, i)->text(0) == QStringLiteral("m%1").arg(position))
                item = leaf(page, 0, i);
        QVERIFY(item);
        choose(page, item);
        page.removeMarkerRequested();
    }
    // Removing only marks the change on the page; the list loses its markers in applyChanges().
    QCOMPARE(c.vertical.count(), 4);
    page.applyChanges();
    QCOMPARE(c.vertical.markerNames(), (QStringList{QStringLiteral("Média"), QStringLiteral("m2")}));
    // The legend is shared by both lists. Média, m2 and the median of the statistics list remain
    // in it.
    QCOMPARE(int(c.legend.items().size()), 3);
    // The page stays usable: its records match the lists again.
    choose(page, leaf(page, 0, 1));
    QCOMPARE(field<QLineEdit>(&page, "markerNameLed")->text(), QStringLiteral("m2"));
    page.applyChanges();
    QCOMPARE(c.vertical.count(), 2);
}

void TstPdmvAxeMarkerConfigWidget::newMarkerApplied()
{
    TstMarkerPage c;
    PdmvAxeMarkerConfigWidget page({&c.vertical}, nullptr, false);
    // The fields are filled in by setText(), which emits no textEdited(), so the values must reach
    // the list without that signal.
    page.addMarkerRequested();
    field<QLineEdit>(&page, "markerNameLed")->setText(QStringLiteral("corte"));
    field<QComboBox>(&page, "markerTypeCmb")->setCurrentIndex(1);
    field<QLineEdit>(&page, "markerStartPosLed")->setText(QStringLiteral("2"));
    field<QLineEdit>(&page, "markerEndPosLed")->setText(QStringLiteral("8"));
    QVERIFY(page.checkCurrentMarker());
    page.applyChanges();
    QCOMPARE(c.vertical.count(), 5);
    QCOMPARE(c.vertical.markerName(4), QStringLiteral("corte"));
    QCOMPARE(c.vertical.markerType(4), 1);
    QCOMPARE(c.vertical.marker(4)->values(), (std::vector<double>{2, 8}));
    QVERIFY(c.vertical.isUserDefined(4));
    // A second apply adds nothing more.
    page.applyChanges();
    // After the first apply the marker is an existing record of the list, no longer a pending new
    // one.
    QCOMPARE(c.vertical.count(), 5);
}

void TstPdmvAxeMarkerConfigWidget::dialogsGetThePage()
{
    // Registration comes before create(), which is then expected to build this widget for the
    // dialogs.
    PdmvAxeMarkerConfigWidget::install();
    TstMarkerPage c;
    std::unique_ptr<PdmvAxeMarkerPage> page(PdmvAxeMarkerPage::create({&c.vertical}, nullptr, true, nullptr));
    QVERIFY(qobject_cast<PdmvAxeMarkerConfigWidget *>(page.get()));
}

QTEST_MAIN(TstPdmvAxeMarkerConfigWidget)
#include "tst_pdmvAxeMarkerConfigWidget.moc"

// The datum chooser of the viewers' tool bars: its menu, the mode it shows, and the tool tip,
// icon and signal of every choice.
#include "pdmvDatumComboButton.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Both sides of each comparison are brought to ARGB32 so that pixels are compared and not storage
// formats. QIcon scales down but never up, so a match with the resource's own pixels needs
// pictures of at most 24 by 24.
QImage tstIconImage(const QIcon &icon)
{
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Finds an entry by the number in its data, not by its text or place, and returns null when no
// entry has it; the caller must check before triggering.
QAction *tstDatumAction(PdmvDatumComboButton &button, int kind)
{
    for (QAction *a : button.datumActions()) {
        if (a->data().toInt() == kind)
            return a;
    }
    return nullptr;
}

} // namespace

// Each test makes its own button, so no mode carries over from one row to the next.
class TstPdmvDatumComboButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuAndStart();
    void choices_data();
    void choices();
    void setDatumModeEmits_data();
    void setDatumModeEmits();
};

void TstPdmvDatumComboButton::initTestCase()
{
    // QSignalSpy keeps the signal's arguments as QVariants, which needs the type registered;
    // otherwise the mode could not be read back from the spy.
    qRegisterMetaType<PdmDepthVisualizationMode>();
}

void TstPdmvDatumComboButton::menuAndStart()
{
    QObject owner;
    // The button is on the heap because the test deletes it halfway to see what becomes of the
    // menu.
    auto *button = new PdmvDatumComboButton(&owner);
    QSignalSpy changed(button, &PdmvDatumComboButton::datumChanged);
    QMenu *menu = button->datumMenu();
    QCOMPARE(button->menu(), menu);
    QCOMPARE(menu->objectName(), QStringLiteral("datumMenu"));
    QCOMPARE(button->text(), QStringLiteral("Datum de visualização"));
    QStringList entries;
    // Every entry is written as text=number and the separator as a dash, so one comparison covers
    // texts, numbers and order.
    for (QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('=') + a->data().toString());
    QCOMPARE(entries, QStringList({"Dado medido=1", "Mesa Rotativa=8", "Nível do mar=4", "Soterramento=2", "-",
                                   "Profundidade verticalizada=-1"}));
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator()) {
            QVERIFY(a->isCheckable());
            QCOMPARE(a->statusTip(), a->text());
        }
    }
    QCOMPARE(button->datumMode(), PdmDepthVisualizationMode(1, false));
    // The starting tool tip is the bare name. The prefix for the vertical reference appears only
    // after a choice or a setDatumMode, even one that sets this same mode again.
    QCOMPARE(button->toolTip(), QStringLiteral("Dado medido"));
    QCOMPARE(tstIconImage(button->icon()), QPixmap(QStringLiteral(":/Pdmv/datum/images/datum_nd.png")).toImage()
                                               .convertToFormat(QImage::Format_ARGB32));
    // The spy was connected after the constructor, so this says only that reading the menu, mode,
    // tip and icon sends nothing.
    QCOMPARE(changed.count(), 0);
    // The menu has no parent and goes with the button.
    QPointer<QMenu> guard(menu);
    delete button;
    QVERIFY(!guard);
}

// The value -1 in chosen stands for the verticalised toggle; other values are datum numbers. Datum
// and toggle are independent: a choice changes one and must keep the other.
void TstPdmvDatumComboButton::choices_data()
{
    QTest::addColumn<int>("startKind");
    QTest::addColumn<bool>("startVertical");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("icon");
    QTest::newRow("sea level") << 1 << false << 4 << 4 << false << "Referência vertical: Nível do mar"
                               << "datum_sl";
    // The toggle keeps datum 8 and only sets the flag, which adds the ending to the tool tip and
    // _tvd to the icon's name.
    QTest::newRow("toggle on, rotary table") << 8 << false << -1 << 8 << true
                                             << "Referência vertical: Mesa Rotativa, profundidade verticalizada"
                                             << "datum_rt_tvd";
    // This works only if setDatumMode also ticks the entry: trigger flips the tick, so an entry
    // left unticked would turn the flag on instead of off.
    QTest::newRow("toggle off, burial") << 2 << true << -1 << 2 << false << "Referência vertical: Soterramento"
                                        << "datum_br";
    // Going from 4 to 1 while verticalised gives (1, true); picking a datum does not reset the
    // flag.
    QTest::newRow("measured while verticalised") << 4 << true << 1 << 1 << true
                                                 << "Referência vertical: Dado medido, profundidade verticalizada"
                                                 << "datum_nd_tvd";
}

void TstPdmvDatumComboButton::choices()
{
    QFETCH(int, startKind);
    QFETCH(bool, startVertical);
    QFETCH(int, chosen);
    QFETCH(int, kind);
    QFETCH(bool, vertical);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);
    PdmvDatumComboButton button(nullptr);
    button.setDatumMode(PdmDepthVisualizationMode(startKind, startVertical));
    // The spy comes after setDatumMode, which sends the signal itself; connected earlier it would
    // count 2.
    QSignalSpy changed(&button, &PdmvDatumComboButton::datumChanged);
    QAction *entry = chosen == -1 ? button.verticalAction() : tstDatumAction(button, chosen);
    QVERIFY(entry);
    // What a choice in the menu does: the entry toggles, then the menu reports it.
    entry->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<PdmDepthVisualizationMode>(), PdmDepthVisualizationMode(kind, vertical));
    // The signal's argument and the getter are both checked, since a listener may use either one.
    QCOMPARE(button.datumMode(), PdmDepthVisualizationMode(kind, vertical));
    QCOMPARE(button.toolTip(), toolTip);
    QCOMPARE(tstIconImage(button.icon()),
             QPixmap(QStringLiteral(":/Pdmv/datum/images/%1.png").arg(icon)).toImage().convertToFormat(QImage::Format_ARGB32));
}

void TstPdmvDatumComboButton::setDatumModeEmits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vertical");
    // A new button already shows (1, false), so this row pins down that setting an unchanged mode
    // still signals once.
    QTest::newRow("the mode already shown") << 1 << false;
    QTest::newRow("sea level, verticalised") << 4 << true;
    // The number 256 belongs to no menu entry, yet datumMode must give back the mode as it was
    // set.
    QTest::newRow("a user datum shows as measured") << 256 << false;
}

void TstPdmvDatumComboButton::setDatumModeEmits()
{
    QFETCH(int, kind);
    QFETCH(bool, vertical);
    PdmvDatumComboButton button(nullptr);
    QSignalSpy changed(&button, &PdmvDatumComboButton::datumChanged);
    const PdmDepthVisualizationMode mode(kind, vertical);
    button.setDatumMode(mode);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<PdmDepthVisualizationMode>(), mode);
    QCOMPARE(button.datumMode(), mode);
    // The expected path comes from iconPath itself, so this proves only that the button uses it;
    // the file names are pinned down in choices.
    QCOMPARE(tstIconImage(button.icon()), QPixmap(PdmvDatumComboButton::iconPath(mode)).toImage().convertToFormat(QImage::Format_ARGB32));
    // Only the prefix is compared, as the rows carry no text of their own.
    QVERIFY(button.toolTip().startsWith(QStringLiteral("Referência vertical: ")));
}

QTEST_MAIN(TstPdmvDatumComboButton)
#include "tst_pdmvDatumComboButton.moc"

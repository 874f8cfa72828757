// "Configuração de camadas" on the layer and marker columns of the column well (12 layers of the
// types A, B and C): single-column filters in sorted order with "" for every type, the refusal
// of no type, sub-columns appended in check order, the width cells (range, sum in tenths of a
// percent, one decimal), the SIT and SET overlap columns by place and key, a ":" inside a type
// name, the marker column's two tabs, and the apply-to-all question.
#include "goldenImage.h"
#include "modalAnswerer.h"
#include "pdmvColumnDisplay.h"
#include "zornaTestUnits.h"

#include "pdmvCatalogueRows.h"
#include "pdmvConfigLayerTypes.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvInit.h"
#include "qtColorPicker.h"
#include "qtOptionalMessageBox.h"
#include "qtTreeTableView.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgPalette.h"
#include "sgTextArea.h"
#include "sglDataSrc.h"
#include "sglInit.h"
#include "sglMultiColArea.h"
#include "sglMultiColTextArea.h"

#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// Lists the column filters from left to right. Columns placed before the first user column have
// negative indices, so with skipCount() 2 and numColumns() 1 the loop visits -2, -1 and 0.
QStringList tstFilters(SglMultiColArea *area)
{
    QStringList filters;
    for (int c = -area->skipCount(); c < area->numColumns(); ++c)
        filters << QString::fromStdString(area->columnFilter(c));
    return filters;
}

// Returns null when the list has no item with exactly this text. The callers dereference the
// result at once, so they must ask for a type the dialog lists.
QListWidgetItem *tstType(PdmvConfigLayerTypes *dialog, const QString &type)
{
    const QList<QListWidgetItem *> found = dialog->typesLst->findItems(type, Qt::MatchExactly);
    return found.value(0);
}

} // namespace

// Each test starts from a fresh well and a display with three tracks: 0 for depth, 1 for layers
// and 2 for markers. A test opens the dialog on one track, works its widgets, and then checks the
// track's plot or header area rather than the dialog alone, since the area is what gets drawn.
// Some tests open a second dialog to prove that the settings can be read back from the track. The
// dialogs are not shown, so visibility is tested with isHidden().
class TstPdmvConfigLayerTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void singleColumnFilters_data();
    void singleColumnFilters();
    void noTypeIsRefused();
    void subColumnsInCheckOrder();
    void widths_data();
    void widths();
    void overlapColumns();
    void escapedTypeNames_data();
    void escapedTypeNames();
    void markerColumn();
    void mainTitle();
    void applyToAll_data();
    void applyToAll();
    void subColumnsWithOverlapsRender();
    void headerSettingsShow_data();
    void headerSettingsShow();
    void fontDialogs_data();
    void fontDialogs();
    void columnTitlesRender();

private:
    std::unique_ptr<PdmvConfigLayerTypes> open(int track = 1);
    // Gives the plot area of a track as a multi-column area, or null when the track is missing or
    // has another kind of plot.
    SglMultiColArea *area(int track = 1) const;

    // Declared before m_d, so that the display, which is built from the well, is destroyed first.
    // cleanup() keeps the same order.
    std::unique_ptr<PdmvColumnWell> m_well;
    std::unique_ptr<PdmvColumnDisplay> m_d;
};

// Runs once, before the first test: units, then the configuration, then the drawing library. The
// message boxes get a settings group of this test's own, apart from other users of the same
// settings.
void TstPdmvConfigLayerTypes::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    SglInit();
    QtOptionalMessageBox::setSettingsGroup(QStringLiteral("tst_pdmvConfigLayerTypes"));
}

// Rebuilds everything for each test and each data row, because the tests change filters, columns
// and fonts directly on the display. The optional message boxes are reset here and in cleanup(),
// so that an answer kept from one test does not decide the next.
void TstPdmvConfigLayerTypes::init()
{
    QtOptionalMessageBox::resetMessage(QString());
    m_well = std::make_unique<PdmvColumnWell>();
    QVERIFY2(m_well->project.ok, qPrintable(m_well->project.message));
    pdmvColumnSynthetic(*m_well);
    m_d = std::make_unique<PdmvColumnDisplay>();
    QString error;
    // The order of the names fixes the track indices used in the rest of the tests.
    QVERIFY2(m_d->build(*m_well, {"DepthTrack", "LayerTrack", "MarkerTrack"}, 100, 400, QSize(400, 600), &error),
             qPrintable(error));
    // The tests use area() without a null check, so a layer track of the wrong kind has to fail
    // here.
    QVERIFY(area());
}

void TstPdmvConfigLayerTypes::cleanup()
{
    m_d.reset();
    m_well.reset();
    QtOptionalMessageBox::resetMessage(QString());
}

// The class is checked by name before the static_cast, which makes no check itself. A missing
// track, a track without a plot area and a plot of another class all give null.
SglMultiColArea *TstPdmvConfigLayerTypes::area(int track) const
{
    SgArea *plot = m_d->display->track(track) ? m_d->display->track(track)->plotArea() : nullptr;
    return plot && plot->inherits("SglMultiColArea") ? static_cast<SglMultiColArea *>(plot) : nullptr;
}

// Passes one well and one track, with well 0 as the current one. The types are handed over as C,
// A, B on purpose: the tests expect rows A, B, C, so the sorting has to come from the dialog.
std::unique_ptr<PdmvConfigLayerTypes> TstPdmvConfigLayerTypes::open(int track)
{
    return std::make_unique<PdmvConfigLayerTypes>(m_d->host.get(), QList<PdmSharedWell>{m_well->well}, 0,
                                                  QList<QSharedPointer<PdmvTrack>>{m_d->display->track(track)},
                                                  QStringList{"C", "A", "B"});
}

// "start" is the filter set before the dialog opens, and each change is a sign and a type: "-C"
// unchecks C, "+B" checks B.
void TstPdmvConfigLayerTypes::singleColumnFilters_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("every type") << QString() << QStringList{} << QString() << QStringList{"A", "B", "C"};
    QTest::newRow("one unchecked") << QString() << QStringList{"-C"} << "A:B" << QStringList{"A", "B"};
    // Joined in the list's order, whatever the order of checking.
    QTest::newRow("checked B then A") << "C" << QStringList{"+B", "+A"} << QString() << QStringList{"A", "B", "C"};
    QTest::newRow("checked A then nothing more") << "C" << QStringList{"+A"} << "A:C" << QStringList{"A", "C"};
    // Without a change the filter stays "B:A": opening the dialog must not rewrite the column into
    // sorted order.
    QTest::newRow("read from the column") << "B:A" << QStringList{} << "B:A" << QStringList{"A", "B"};
}

void TstPdmvConfigLayerTypes::singleColumnFilters()
{
    QFETCH(QString, start);
    QFETCH(QStringList, changes);
    QFETCH(QString, filter);
    QFETCH(QStringList, checked);
    // Set before open(), because the dialog reads its check marks from the column as it is built.
    area()->setColumnFilter(0, start.toStdString());
    const auto dialog = open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Configuração de camadas"));
    // With a single well there is nothing to choose, so the well selector is hidden; applyToAll()
    // covers the case of two wells.
    QVERIFY(dialog->wellFrame->isHidden());
    // Created after the dialog, so it counts the test's own changes and not signals from
    // construction.
    QSignalSpy status(dialog.get(), &PdmvConfigLayerTypes::statusChanged);
    // For "checked B then A" the column goes from "C" to B and C, and then to all three types,
    // which is written as the filter for every type instead of "A:B:C".
    for (const QString &change : std::as_const(changes))
        tstType(dialog.get(), change.mid(1))->setCheckState(change.startsWith('+') ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(QString::fromStdString(area()->columnFilter(0)), filter);
    QStringList shown;
    for (int row = 0; row < dialog->typesLst->count(); ++row) {
        if (dialog->typesLst->item(row)->checkState() == Qt::Checked)
            shown << dialog->typesLst->item(row)->text();
    }
    QCOMPARE(shown, checked);
    // One status report for each check mark changed, and none for merely opening the dialog.
    QCOMPARE(status.size(), int(changes.size()));
}

// Unchecking the last type would leave an empty filter, and an empty filter means every type. The
// dialog therefore warns, puts the check mark back and leaves the column as it was.
void TstPdmvConfigLayerTypes::noTypeIsRefused()
{
    area()->setColumnFilter(0, "B");
    const auto dialog = open();
    // Must exist before the change below, because the warning is modal and would otherwise wait
    // for a user.
    ModalAnswerer answerer;
    tstType(dialog.get(), QStringLiteral("B"))->setCheckState(Qt::Unchecked);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso:")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Pelo menos um tipo deve ester marcado.")});
    QCOMPARE(tstType(dialog.get(), QStringLiteral("B"))->checkState(), Qt::Checked);
    QCOMPARE(QString::fromStdString(area()->columnFilter(0)), QStringLiteral("B"));
    // Unselecting all keeps the current row's type only.
    dialog->typesLst->setCurrentRow(2);
    // Row 2 is C in the sorted list. B was the checked type until now, so the result shows that
    // the current row decides what is kept, not the earlier check mark.
    dialog->unselectAllTypesBtn->click();
    QCOMPARE(QString::fromStdString(area()->columnFilter(0)), QStringLiteral("C"));
}

// Follows one column through split, edit, merge and split again. Splitting gives one column per
// checked type in sorted order; a type checked later goes to the end, and an unchecked type takes
// its column away.
void TstPdmvConfigLayerTypes::subColumnsInCheckOrder()
{
    // Given in reverse order, so that the A, C expected after the split shows sorting and not a
    // copy of the filter's order.
    area()->setColumnFilter(0, "C:A");
    const auto dialog = open();
    const int before = area()->numColumns();
    QCOMPARE(before, 1);
    dialog->showSubcolumnsChk->setChecked(true);
    QCOMPARE(tstFilters(area()), (QStringList{"A", "C"}));
    QVERIFY(!dialog->subColumnsGroup->isHidden());
    QCOMPARE(dialog->columnsTable->rowCount(), 2);
    tstType(dialog.get(), QStringLiteral("B"))->setCheckState(Qt::Checked);
    QCOMPARE(tstFilters(area()), (QStringList{"A", "C", "B"}));
    tstType(dialog.get(), QStringLiteral("A"))->setCheckState(Qt::Unchecked);
    QCOMPARE(tstFilters(area()), (QStringList{"C", "B"}));
    // Each new column has a source of its own.
    QVERIFY(area()->columnData(0) && area()->columnData(1) && area()->columnData(0) != area()->columnData(1));
    // The remembered width comes back with its type.
    dialog->columnsTable->item(1, 3)->setText(QStringLiteral("40"));
    // Merging sorts the types again: the columns were C, B and the single filter becomes "B:C".
    // The width of 40 just typed was on row 1, which was B.
    dialog->showSubcolumnsChk->setChecked(false);
    QCOMPARE(tstFilters(area()), (QStringList{"B:C"}));
    dialog->showSubcolumnsChk->setChecked(true);
    QCOMPARE(tstFilters(area()), (QStringList{"B", "C"}));
    // Starts as true, the opposite of the expected result, so the check proves that columnSize()
    // wrote it.
    bool fixed = true;
    // B is now column 0 and has its 40% back as 0.4, a share of the width and not a fixed size.
    QCOMPARE(area()->columnSize(0, &fixed), 0.4);
    QVERIFY(!fixed);
}

// Each typed entry is "row:text", entered in order. "cells" is what the table shows afterwards,
// "sizes" the stored fractions with 0 for an automatic width, and "messages" the warnings raised,
// if there are any.
void TstPdmvConfigLayerTypes::widths_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<double>>("sizes");
    QTest::addColumn<QStringList>("messages");
    const QString range = QStringLiteral("Largura deve estar entre 0 e 100%");
    const QString sum = QStringLiteral("Soma das larguras deve ser menor ou igual a 100%");
    QTest::newRow("a width") << QStringList{"0:25"} << QStringList{"25.0", "", ""} << QList<double>{0.25, 0, 0}
                             << QStringList();
    // A plain sum of 0.33, 0.56 and 0.11 is above 1.
    QTest::newRow("33 + 56 + 11") << QStringList{"0:33", "1:56", "2:11"} << QStringList{"33.0", "56.0", "11.0"}
                                  << QList<double>{0.33, 0.56, 0.11} << QStringList();
    // Exactly 100% is the upper limit and is still accepted.
    QTest::newRow("60 + 40") << QStringList{"0:60", "1:40"} << QStringList{"60.0", "40.0", ""}
                             << QList<double>{0.6, 0.4, 0} << QStringList();
    // The second entry would make 110%, so its cell goes back to empty and its width stays
    // automatic. The 60% entered before it is kept.
    QTest::newRow("60 + 50 refused") << QStringList{"0:60", "1:50"} << QStringList{"60.0", "", ""}
                                     << QList<double>{0.6, 0, 0} << QStringList{sum};
    QTest::newRow("-1 refused") << QStringList{"0:-1"} << QStringList{"", "", ""} << QList<double>{0, 0, 0}
                                << QStringList{range};
    QTest::newRow("100.5 refused") << QStringList{"0:100.5"} << QStringList{"", "", ""} << QList<double>{0, 0, 0}
                                   << QStringList{range};
    // Text that is not a number brings back the last valid value without a message, unlike a
    // number out of range.
    QTest::newRow("not a number restores") << QStringList{"0:20", "0:abc"} << QStringList{"20.0", "", ""}
                                           << QList<double>{0.2, 0, 0} << QStringList();
    QTest::newRow("emptied is automatic") << QStringList{"0:20", "0:"} << QStringList{"", "", ""}
                                          << QList<double>{0, 0, 0} << QStringList();
    // Rounding is for display only: the cell shows 33.3 while the column keeps 0.33333.
    QTest::newRow("one decimal") << QStringList{"0:33.333"} << QStringList{"33.3", "", ""}
                                 << QList<double>{0.33333, 0, 0} << QStringList();
    QTest::newRow("decimal comma") << QStringList{"0:12,5"} << QStringList{"12.5", "", ""}
                                   << QList<double>{0.125, 0, 0} << QStringList();
}

// Types the entries into one dialog and reads the result through a second one, so the widths must
// have reached the column and not just the first dialog's table.
void TstPdmvConfigLayerTypes::widths()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, cells);
    QFETCH(QList<double>, sizes);
    QFETCH(QStringList, messages);
    const auto dialog = open();
    dialog->showSubcolumnsChk->setChecked(true);
    QCOMPARE(area()->numColumns(), 3);
    // Collects the texts of the warnings, and closes them so that typing can go on.
    ModalAnswerer answerer;
    for (const QString &entry : std::as_const(typed)) {
        // Splits at the first colon: the part before it is the row, the rest the text. "0:" gives
        // an empty text, which clears the cell.
        const int row = entry.section(QLatin1Char(':'), 0, 0).toInt();
        dialog->columnsTable->item(row, 3)->setText(entry.section(QLatin1Char(':'), 1));
    }
    // The widths read back by a dialog opened afresh.
    const auto reread = open();
    QStringList shown;
    QList<double> widths;
    for (int row = 0; row < 3; ++row) {
        shown << reread->columnsTable->item(row, 3)->text();
        bool fixed = false;
        widths << area()->columnSize(row, &fixed);
    }
    QCOMPARE(shown, cells);
    // Percentages turned into fractions are not exact in binary, so the stored widths are compared
    // with a tolerance.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(widths.at(i) - sizes.at(i)) < 1e-9, qPrintable(QString::number(widths.at(i))));
    QCOMPARE(answerer.texts, messages);
}

// The overlap columns stand to the left of the user columns at negative indices and are counted by
// skipCount(), not numColumns(). The inside check box controls SIT, overlaps within a type, and
// the outside one SET, overlaps between types.
void TstPdmvConfigLayerTypes::overlapColumns()
{
    const auto dialog = open();
    // The colour button can be used only while its column exists, but it already shows the default
    // colour.
    QVERIFY(!dialog->layerOverlapInsideStyleBtn->isEnabled());
    QCOMPARE(dialog->layerOverlapInsideStyleBtn->currentColor(), QColor(Qt::red));
    QCOMPARE(dialog->layerOverlapOutsideStyleBtn->currentColor(), QColor(Qt::yellow));
    dialog->layerOverlapInsideChk->setChecked(true);
    QCOMPARE(area()->skipCount(), 1);
    QCOMPARE(tstFilters(area()), (QStringList{"__INTRA_TYPE_OVERLAP__", ""}));
    // SIT is alone here, so it takes -1, the place next to user column 0.
    QCOMPARE(dialog->overlapColumn(PdmvConfigLayerTypes::Sit), -1);
    dialog->layerOverlapOutsideChk->setChecked(true);
    // SET outermost, SIT next to the first user column.
    QCOMPARE(area()->skipCount(), 2);
    QCOMPARE(tstFilters(area()), (QStringList{"__INTER_TYPE_OVERLAP__", "__INTRA_TYPE_OVERLAP__", ""}));
    // Adding SET puts it at -2 and leaves SIT at -1.
    QCOMPARE(dialog->overlapColumn(PdmvConfigLayerTypes::Set), -2);
    // Both overlap columns have a fixed width of 3.5, unlike the user columns, whose widths are
    // shares of the track.
    for (int c : {-2, -1}) {
        bool fixed = false;
        QCOMPARE(area()->columnSize(c, &fixed), 3.5);
        QVERIFY(fixed);
    }
    // The colours come from the palettes of the columns' data sources, so this checks what will be
    // drawn and not the buttons.
    const SgColor sit = area()->columnData(-1)->palette()->fixedColor();
    const SgColor set = area()->columnData(-2)->palette()->fixedColor();
    QCOMPARE(QColor(sit.r(), sit.g(), sit.b()), QColor(Qt::red));
    QCOMPARE(QColor(set.r(), set.g(), set.b()), QColor(Qt::yellow));
    // Narrowing the visible types also narrows the overlaps: the key stays first and the types
    // follow it, so "__INTRA_TYPE_OVERLAP__" becomes "__INTRA_TYPE_OVERLAP__:A:B".
    tstType(dialog.get(), QStringLiteral("C"))->setCheckState(Qt::Unchecked);
    QCOMPARE(tstFilters(area()), (QStringList{"__INTER_TYPE_OVERLAP__:A:B", "__INTRA_TYPE_OVERLAP__:A:B", "A:B"}));
    // Removing SIT moves SET from -2 to -1. An overlap column's index is therefore valid only
    // until the next change and has to be looked up again.
    dialog->layerOverlapInsideChk->setChecked(false);
    QCOMPARE(area()->skipCount(), 1);
    QCOMPARE(tstFilters(area()), (QStringList{"__INTER_TYPE_OVERLAP__:A:B", "A:B"}));
    QCOMPARE(dialog->overlapColumn(PdmvConfigLayerTypes::Set), -1);
    // A user column named like a key is no overlap column.
    dialog->layerOverlapOutsideChk->setChecked(false);
    area()->setColumnFilter(0, "__INTRA_TYPE_OVERLAP__");
    // 0 is the answer for "no such column", since overlap columns have negative indices. Column 0
    // carries the key as its filter here and still does not count.
    QCOMPARE(dialog->overlapColumn(PdmvConfigLayerTypes::Sit), 0);
}

// The filters are C++ literals: "X\\:Y:B" is the text X\:Y:B, where the backslash makes the first
// colon part of the name. A doubled backslash stands for one backslash in the name, so the colon
// after it separates again.
void TstPdmvConfigLayerTypes::escapedTypeNames_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("plain") << "A:B" << QStringList{"A", "B"};
    QTest::newRow("empty parts dropped") << ":A::B:" << QStringList{"A", "B"};
    QTest::newRow("a colon inside a name") << "X\\:Y:B" << QStringList{"X:Y", "B"};
    QTest::newRow("a backslash inside a name") << "X\\\\:B" << QStringList{"X\\", "B"};
}

// Checks the parser, then the round trip through filterEntry(), which escapes one type. The round
// trip is compared as a list of types and not as text, because ":A::B:" comes back as "A:B".
void TstPdmvConfigLayerTypes::escapedTypeNames()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, types);
    QCOMPARE(PdmvCatalogueRows::filterTypes(filter), types);
    QStringList entries;
    for (const QString &type : std::as_const(types))
        entries << PdmvConfigLayerTypes::filterEntry(type);
    QCOMPARE(PdmvCatalogueRows::filterTypes(entries.join(QLatin1Char(':'))), types);
}

// Markers have no overlap columns to configure, so this dialog has two tabs, while the layer
// dialog has a further one at index 2.
void TstPdmvConfigLayerTypes::markerColumn()
{
    const auto dialog = open(2);
    QCOMPARE(dialog->tabWidget->count(), 2);
    QCOMPARE(dialog->tabWidget->tabText(0), QStringLiteral("Tipos"));
    QCOMPARE(dialog->tabWidget->tabText(1), QStringLiteral("Títulos / Colunas"));
    QCOMPARE(dialog->typesGroupBox->title(), QStringLiteral(" Tipos de marcadores visíveis: "));
}

// The main title belongs to the track's header area. The dialog reads it when opened and writes it
// back when editing ends, without the spaces around it.
void TstPdmvConfigLayerTypes::mainTitle()
{
    const auto dialog = open();
    SgTextArea *head = static_cast<SgTextArea *>(m_d->display->track(1)->headerArea());
    QVERIFY(head && head->inherits("SgTextArea"));
    QCOMPARE(dialog->titleLed->text(), QString::fromStdString(head->text()));
    QSignalSpy status(dialog.get(), &PdmvConfigLayerTypes::statusChanged);
    dialog->titleLed->setText(QStringLiteral("  Zonas  "));
    // setText() does not emit editingFinished, which QLineEdit sends when the user presses Enter
    // or leaves the field, so it is raised by hand.
    QMetaObject::invokeMethod(dialog->titleLed, "editingFinished");
    QCOMPARE(QString::fromStdString(head->text()), QStringLiteral("Zonas"));
    dialog->titleVerticalChk->setChecked(true);
    QCOMPARE(head->angle(), 90.0);
    dialog->titleVerticalChk->setChecked(false);
    QCOMPARE(head->angle(), 0.0);
    // One report for the text and one for each of the two changes of direction.
    QCOMPARE(status.size(), 3);
    // Read again by a new dialog.
    const auto again = open();
    QCOMPARE(again->titleLed->text(), QStringLiteral("Zonas"));
}

void TstPdmvConfigLayerTypes::applyToAll_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("synced");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

// Edits the first well alone, ticks apply-to-all, answers the question, and compares the two layer
// columns. The locals are declared in the order well, display, dialog, so each is destroyed before
// what it was built from.
void TstPdmvConfigLayerTypes::applyToAll()
{
    QFETCH(int, answer);
    QFETCH(bool, synced);
    // A second well with its own layer column.
    PdmvColumnWell second;
    QVERIFY2(second.project.ok, qPrintable(second.project.message));
    pdmvColumnSynthetic(second);
    PdmvColumnDisplay other;
    QString error;
    QVERIFY2(other.build(second, {"LayerTrack"}, 100, 400, QSize(200, 600), &error), qPrintable(error));
    // This display was built with the layer track alone, so its layer column is track 0, not 1.
    auto *otherArea = static_cast<SglMultiColArea *>(other.display->track(0)->plotArea());
    PdmvConfigLayerTypes dialog(m_d->host.get(), {m_well->well, second.well}, 0,
                                {m_d->display->track(1), other.display->track(0)}, {"A", "B", "C"});
    QVERIFY(!dialog.wellFrame->isHidden());
    QCOMPARE(dialog.wellCmb->count(), 2);
    // These edits come before the synchronisation and must stay in the current well, which is why
    // the other column still has one column below.
    dialog.showSubcolumnsChk->setChecked(true);
    dialog.layerOverlapOutsideChk->setChecked(true);
    dialog.columnsTable->item(0, 3)->setText(QStringLiteral("30"));
    QCOMPARE(otherArea->numColumns(), 1);
    ModalAnswerer answerer;
    // The answer is queued first, since setChecked() opens the question and returns only after it
    // is answered.
    answerer.push(answer);
    dialog.applyToAllChk->setChecked(true);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Atenção")});
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("Todas as colunas de camadas serão sincronizadas com a coluna do poço "
                                        "corrente.\nDeseja continuar?")});
    // Answering No also takes the tick off the check box, so that it does not claim a
    // synchronisation that was refused.
    QCOMPARE(dialog.applyToAllChk->isChecked(), synced);
    if (!synced) {
        QCOMPARE(otherArea->numColumns(), 1);
        QCOMPARE(otherArea->skipCount(), 0);
        return;
    }
    // Answering Yes copies the settings made earlier as well: the overlap column, the split into
    // sub-columns and the 30% width of the first one.
    QCOMPARE(otherArea->skipCount(), area()->skipCount());
    QCOMPARE(tstFilters(otherArea), tstFilters(area()));
    bool fixed = false;
    QCOMPARE(otherArea->columnSize(0, &fixed), 0.3);
    // Later edits reach both wells.
    tstType(&dialog, QStringLiteral("B"))->setCheckState(Qt::Unchecked);
    QCOMPARE(tstFilters(otherArea), tstFilters(area()));
    // Three sub-columns less B. The overlap column is not part of this count.
    QCOMPARE(area()->numColumns(), 2);
}

// Draws sub-columns together with both overlap columns and compares the picture with a stored
// image.
void TstPdmvConfigLayerTypes::subColumnsWithOverlapsRender()
{
    // Overlaps: a second A layer over L1 (105-125 m, A), and a B layer over both.
    m_well->layer(QStringLiteral("OV1"), QStringLiteral("A"), 115, 140, pdmvColumnFill(200, 200, 250));
    // OV1 (115-140 m) meets L1 from 115 to 125 m, both of type A, which gives the overlap within a
    // type. OV2 is B and meets those A layers from 120 to 140 m, which gives the overlap between
    // types.
    m_well->layer(QStringLiteral("OV2"), QStringLiteral("B"), 120, 150, pdmvColumnFill(250, 200, 200));
    // The display made in init() was built before these two layers were added, so a new one is
    // built from the changed well.
    m_d = std::make_unique<PdmvColumnDisplay>();
    QString error;
    QVERIFY2(m_d->build(*m_well, {"DepthTrack", "LayerTrack", "MarkerTrack"}, 100, 400, QSize(400, 600), &error),
             qPrintable(error));
    // Set after the rebuild, because the size belongs to the new display.
    m_d->display->setTrackSize(1, 60);
    const auto dialog = open();
    dialog->showSubcolumnsChk->setChecked(true);
    dialog->tabWidget->setCurrentIndex(2);
    dialog->verticalNamesSelectAllBtn->click();
    dialog->layerOverlapInsideChk->setChecked(true);
    dialog->layerOverlapOutsideChk->setChecked(true);
    QCOMPARE(tstFilters(area()), (QStringList{"__INTER_TYPE_OVERLAP__", "__INTRA_TYPE_OVERLAP__", "A", "B", "C"}));
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(m_d->render(), QStringLiteral(ZORNA_TEST_DATA "/pdmv/configLayerTypesSubColumns.png"),
                                          &message),
             qPrintable(message));
}

// Each title setting of the dialog changes what the real layer and marker scripts draw; the
// column titles start hidden, the header drawn as a plain title.
void TstPdmvConfigLayerTypes::headerSettingsShow_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<QString>("setting");
    // Two tracks by four settings give eight rows. The track's name goes into the row name only;
    // the test itself uses the index.
    for (const auto &[track, name] : {std::pair{1, "layers"}, std::pair{2, "markers"}}) {
        for (const char *setting : {"sub-titles shown", "sub-title text", "vertical sub-title", "title height"})
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(name, setting))) << track << QString::fromLatin1(setting);
    }
}

// Opens the dialog on the given track, changes one setting and expects the rendered picture to
// differ. The setting is also read from the header area, so a failure shows whether the value or
// the drawing is missing.
void TstPdmvConfigLayerTypes::headerSettingsShow()
{
    QFETCH(int, track);
    QFETCH(QString, setting);
    auto *multi = dynamic_cast<SglMultiColTextArea *>(m_d->display->track(track)->headerArea());
    QVERIFY(multi);
    QVERIFY(!multi->showColumnTitles());
    const auto dialog = open(track);
    QVERIFY(!dialog->showSubtitlesChk->isChecked());
    // Splitting into sub-columns also turns their titles on, which the check further down relies
    // on.
    dialog->showSubcolumnsChk->setChecked(true);
    QVERIFY(area(track)->numColumns() > 1);
    // For this row the titles are switched off again, so that the picture taken next lacks them
    // and switching them on makes the difference.
    if (setting == QLatin1String("sub-titles shown"))
        dialog->showSubtitlesChk->setChecked(false);
    QVERIFY(dialog->showSubtitlesChk->isChecked() == (setting != QLatin1String("sub-titles shown")));
    // Taken after the split, so that the split itself cannot account for the change in the
    // picture.
    const QImage before = m_d->render();
    if (setting == QLatin1String("sub-titles shown")) {
        dialog->showSubtitlesChk->setChecked(true);
        QVERIFY(multi->showColumnTitles());
    } else if (setting == QLatin1String("sub-title text")) {
        // Column 1 of the table holds the title text, column 2 the check box for a vertical title
        // and column 3 the width.
        dialog->columnsTable->item(0, 1)->setText(QStringLiteral("Zona"));
        QCOMPARE(QString::fromStdString(multi->columnTitle(0)), QStringLiteral("Zona"));
    } else if (setting == QLatin1String("vertical sub-title")) {
        QCheckBox *vertical = cellCheckBox(dialog->columnsTable, 0, 2);
        QVERIFY(vertical && !vertical->isChecked());
        vertical->setChecked(true);
        QVERIFY(multi->columnVerticalTitle(0));
    } else {
        // The spin box is in percent and the header keeps a fraction: 60 becomes 0.6.
        dialog->titleHeightSpb->setValue(60);
        QCOMPARE(multi->globalTitleHeight(), 0.6);
    }
    QVERIFY2(m_d->render() != before, qPrintable(setting));
}

// The font buttons open the font dialog on the title's or the column titles' font; its Ok
// writes the font and the text sizes, which the header then draws.
void TstPdmvConfigLayerTypes::fontDialogs_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<bool>("columnFont");
    QTest::addColumn<bool>("accept");
    QTest::newRow("layers: title font") << 1 << false << true;
    QTest::newRow("layers: column title font") << 1 << true << true;
    QTest::newRow("markers: column title font") << 2 << true << true;
    // The cancelled row makes the same changes in the font dialog but rejects it; font, text size
    // and picture must then all stay as they were.
    QTest::newRow("layers: column title font cancelled") << 1 << true << false;
}

// The same steps serve both font buttons: "columnFont" picks the button and the font to check,
// "accept" how the font dialog is closed.
void TstPdmvConfigLayerTypes::fontDialogs()
{
    QFETCH(int, track);
    QFETCH(bool, columnFont);
    QFETCH(bool, accept);
    auto *multi = dynamic_cast<SglMultiColTextArea *>(m_d->display->track(track)->headerArea());
    QVERIFY(multi);
    const auto dialog = open(track);
    // Needed for the title font rows too, so that all rows start alike. Without visible column
    // titles a change of their font would not alter the picture.
    dialog->showSubcolumnsChk->setChecked(true);
    QVERIFY(multi->showColumnTitles());
    const QImage before = m_d->render();
    SgFont *font = columnFont ? multi->columnFont() : multi->style()->font();
    QVERIFY(font && font->style() == TS_PLAIN);
    ModalAnswerer answerer;
    int opened = 0;
    // Installed before the click, because the button runs a modal dialog and click() returns only
    // once that is closed.
    answerer.dialogHandler = [&](QDialog *d) {
        auto *fonts = qobject_cast<PdmvFontConfigDlg *>(d);
        // A failed QVERIFY leaves only the lambda. "opened" then stays 0, and the check after the
        // click fails in the test function itself.
        QVERIFY(fonts);
        ++opened;
        fonts->boldCheckBox()->setChecked(true);
        fonts->desiredSizeSpinBox()->setValue(14);
        accept ? fonts->accept() : fonts->reject();
    };
    (columnFont ? dialog->subtitlesFontBtn : dialog->titleFontBtn)->click();
    QCOMPARE(opened, 1);
    // Fetched again instead of reusing the earlier pointer, so the check holds whether the font
    // was changed in place or replaced.
    font = columnFont ? multi->columnFont() : multi->style()->font();
    QCOMPARE(font->style() == TS_BOLD, accept);
    // The title style is the track's own: the depth track's title keeps its font.
    QCOMPARE(m_d->display->track(0)->headerArea()->style()->font()->style(), int(TS_PLAIN));
    // 14 is the size chosen in the handler; 0 is the value before any size is set, and cancelling
    // has to keep it.
    QCOMPARE(columnFont ? multi->columnDesiredTextSize() : multi->desiredTextSize(), accept ? 14 : 0);
    QCOMPARE(m_d->render() != before, accept);
}

// Both columns in sub-columns with their titles: the layers' first title renamed, B's title
// vertical and a taller main title; the markers' column titles in bold 10.
void TstPdmvConfigLayerTypes::columnTitlesRender()
{
    m_d->display->setTrackSize(1, 40);
    m_d->display->setTrackSize(2, 30);
    const auto layers = open(1);
    layers->showSubcolumnsChk->setChecked(true);
    layers->columnsTable->item(0, 1)->setText(QStringLiteral("Zona"));
    // Row 1 is B, as the sub-columns are in the order A, B, C.
    QCheckBox *vertical = cellCheckBox(layers->columnsTable, 1, 2);
    QVERIFY(vertical);
    vertical->setChecked(true);
    layers->titleHeightSpb->setValue(50);
    const auto markers = open(2);
    markers->showSubcolumnsChk->setChecked(true);
    ModalAnswerer answerer;
    // Accepts the font dialog with bold and size 10. The handler has to be in place before the
    // button is clicked.
    answerer.dialogHandler = [](QDialog *d) {
        auto *fonts = qobject_cast<PdmvFontConfigDlg *>(d);
        QVERIFY(fonts);
        fonts->boldCheckBox()->setChecked(true);
        fonts->desiredSizeSpinBox()->setValue(10);
        fonts->accept();
    };
    markers->subtitlesFontBtn->click();
    QString message;
    // One picture covers both headers, so a change in how either is drawn shows up here.
    QVERIFY2(ZornaTest::compareWithGolden(m_d->render(), QStringLiteral(ZORNA_TEST_DATA "/pdmv/configLayerTypesColumnTitles.png"),
                                          &message),
             qPrintable(message));
}

QTEST_MAIN(TstPdmvConfigLayerTypes)
#include "tst_pdmvConfigLayerTypes.moc"

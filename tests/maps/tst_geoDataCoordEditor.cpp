// The coordinate editor: decimal and degree-minute-second entry with the texts kept across
// toggles, the sign of values between -1 and 0, the checks and their messages, the reference
// codes and the resulting WKT.
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "modalAnswerer.h"
#include "projectionDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// An editor for a single point. Code 0 gives an empty reference, which stands for "no projection".
// The pointer is the sole owner, as the editor is not placed in another widget.
std::unique_ptr<GeoDataCoordEditorWidget> editorOf(int epsg, double x, double y)
{
    QList<OGRSpatialReference> references{epsg ? spatialReferenceFromEpsg(epsg) : OGRSpatialReference()};
    return std::make_unique<GeoDataCoordEditorWidget>(nullptr, nullptr, references, nullptr,
                                                      QList<QPair<double, double>>{{x, y}});
}

// Finds the entry by its stored type value, not by its position, so the order of the combo box
// does not matter. A type the box does not offer gives -1, which clears the selection.
void setType(GeoDataCoordEditorWidget *editor, int type)
{
    editor->typeCombo()->setCurrentIndex(editor->typeCombo()->findData(type));
}

} // namespace

class TstGeoDataCoordEditor : public QObject
{
    Q_OBJECT

private slots:
    void degMinSecToggle_data();
    void degMinSecToggle();
    void degMinSecChecks_data();
    void degMinSecChecks();
    void decimalChecks_data();
    void decimalChecks();
    void formatRowOnlyForGeographic();
    void noProjectionCodes();
    void typeButtons_data();
    void typeButtons();
    void defineButtonOpensDialog_data();
    void defineButtonOpensDialog();
};

void TstGeoDataCoordEditor::typeButtons_data()
{
    QTest::addColumn<QList<int>>("codes"); // 0: no reference
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("multiVisible");
    QTest::addColumn<bool>("defineEnabled");
    using E = GeoDataCoordEditorWidget;
    QTest::newRow("one projected") << QList<int>{31983} << int(E::Projected) << false << true;
    QTest::newRow("one geographic") << QList<int>{4674} << int(E::LatLong) << false << true;
    QTest::newRow("none") << QList<int>{0} << int(E::NoProjection) << false << false;
    // One projected and one geographic reference: only this mix makes the extra "different types"
    // button appear. A system cannot be defined in that state, nor without a projection.
    QTest::newRow("types differ") << QList<int>{31983, 4674} << int(E::DifferentTypes) << true << false;
}

void TstGeoDataCoordEditor::typeButtons()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, checked);
    QFETCH(bool, multiVisible);
    QFETCH(bool, defineEnabled);
    QList<OGRSpatialReference> references;
    for (int code : codes) {
        // A new reference is empty, and code 0 leaves it so. Importing code 0 would be an error
        // and not "no projection".
        OGRSpatialReference reference;
        if (code)
            reference.importFromEPSG(code);
        references << reference;
    }
    GeoDataCoordEditorWidget editor(nullptr, nullptr, references);
    // isVisible() is false for every child of a hidden window, so the editor must be shown before
    // the visibility checks mean anything.
    editor.show();
    QCOMPARE(editor.type(), checked);
    QVERIFY(editor.typeButton(checked)->isChecked());
    QCOMPARE(editor.typeButton(GeoDataCoordEditorWidget::DifferentTypes)->isVisible(), multiVisible);
    QCOMPARE(editor.defineButton()->isEnabled(), defineEnabled);
    // Choosing another type by its button changes the type; "Tipos diferentes" stays offered.
    editor.typeButton(GeoDataCoordEditorWidget::LatLong)->click();
    QCOMPARE(editor.type(), int(GeoDataCoordEditorWidget::LatLong));
    QVERIFY(editor.defineButton()->isEnabled());
    QCOMPARE(editor.typeButton(GeoDataCoordEditorWidget::DifferentTypes)->isVisible(), multiVisible);
    // Without a projection there is nothing to define, so the button has to go back to disabled
    // after having been enabled by "Lat/Long".
    editor.typeButton(GeoDataCoordEditorWidget::NoProjection)->click();
    QCOMPARE(editor.type(), int(GeoDataCoordEditorWidget::NoProjection));
    QVERIFY(!editor.defineButton()->isEnabled());
}

void TstGeoDataCoordEditor::defineButtonOpensDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pages"); // pages the dialog offers: datum only for geographic
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expectedCode");
    QTest::newRow("geographic, datum chosen") << int(GeoDataCoordEditorWidget::LatLong) << 1 << true << 4674;
    // The code is 0 because a cancelled dialog is compared with the earlier WKT and not with a
    // code.
    QTest::newRow("projected, cancelled") << int(GeoDataCoordEditorWidget::Projected) << 2 << false << 0;
}

// The click on the define button returns only after the dialog closes, so the handler that answers
// the dialog has to be in place before it. The handler notes the page count, then picks a datum or
// cancels.
void TstGeoDataCoordEditor::defineButtonOpensDialog()
{
    QFETCH(int, type);
    QFETCH(int, pages);
    QFETCH(bool, accept);
    QFETCH(int, expectedCode);
    GeoDataCoordEditorWidget editor(nullptr, nullptr, QList<OGRSpatialReference>{});
    editor.typeButton(type)->click();
    QCOMPARE(editor.type(), type);
    // Taken after the type is chosen, since the cancelled case must leave the projection as it was
    // just before the dialog.
    const QString before = editor.projectionWkt();
    ModalAnswerer answerer;
    // Stays -1 if no projection dialog comes up, which the comparison of pages then reports.
    int seenPages = -1;
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *projectionDlg = qobject_cast<ProjectionDlg *>(dialog);
        if (!projectionDlg) {
            // A dialog of another kind is closed as well; left open, it would block the test.
            dialog->reject();
            return;
        }
        seenPages = projectionDlg->projectionDlgTab->count();
        if (!accept) {
            projectionDlg->cancelBtn->click();
            return;
        }
        QTableView *table = projectionDlg->datumEPSGTable;
        // The row is searched in the model the view itself uses, so the row number suits selectRow
        // even if the view is sorted or filtered.
        for (int row = 0; row < table->model()->rowCount(); ++row)
            if (table->model()->index(row, 0).data().toString() == QString::number(expectedCode))
                table->selectRow(row);
        projectionDlg->okBtn->click();
    };
    editor.defineButton()->click();
    QCOMPARE(seenPages, pages);
    if (!accept) {
        QCOMPARE(editor.projectionWkt(), before);
        return;
    }
    const OGRSpatialReference chosen = editor.spatialReference();
    QVERIFY(chosen.IsGeographic());
    // The code is read back from the resulting system, which shows that the chosen row was taken
    // over and not merely some geographic system.
    QCOMPARE(QString::fromLatin1(chosen.GetAuthorityCode(nullptr)), QString::number(expectedCode));
}

void TstGeoDataCoordEditor::degMinSecToggle_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    // The well of Brazil's coast between -1 and 0: the sign stays with the "-0" degrees.
    QTest::newRow("-0.5 -0.25") << -0.5 << -0.25 << "-0" << "30" << "0.000000";
    QTest::newRow("10.5") << 10.5 << 1.0 << "10" << "30" << "0.000000";
    QTest::newRow("-45.5") << -45.5 << -23.0 << "-45" << "30" << "0.000000";
    // 0.0001 degrees are 0.006 minutes, so 0 whole minutes, and 0.36 seconds. Degrees and minutes
    // are both zero here and the sign survives only in the text "-0".
    QTest::newRow("-0.0001") << -0.0001 << 0.0 << "-0" << "0" << "0.360000";
    // Seconds that would round to 60 show 59.999999.
    QTest::newRow("seconds near 60") << 10.0 + 59.0 / 60 + 59.9999999 / 3600 << 0.0 << "10" << "59" << "59.999999";
}

void TstGeoDataCoordEditor::degMinSecToggle()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    auto editor = editorOf(4326, x, y);
    QCOMPARE(editor->type(), int(GeoDataCoordEditorWidget::LatLong));
    // Kept before the first toggle: going back to decimal must restore this very text and not one
    // computed again from the seconds.
    const QString initial = editor->coordinateEdit(false)->text();
    editor->degMinSecButton()->setChecked(true);
    QVERIFY(editor->showsDegMinSec());
    QCOMPARE(editor->coordinateEdit(false)->text(), degrees);
    QCOMPARE(editor->minutesEdit(false)->text(), minutes);
    QCOMPARE(editor->secondsEdit(false)->text(), seconds);
    // Changing the format is not an edit, although the field now holds other text.
    QVERIFY(!editor->isCoordinateModified(false));
    QVERIFY(!editor->isCoordinateModified(true));
    // The seconds show six decimals, so the value read back may differ slightly from the one
    // given, yet a lost sign would exceed this tolerance even for -0.0001.
    QVERIFY(std::fabs(editor->coordinateValue(false) - x) < 1e-6);
    QCOMPARE(editor->coordinateValue(false) < 0, x < 0);
    editor->decimalButton()->setChecked(true);
    QCOMPARE(editor->coordinateEdit(false)->text(), initial);
    // A second round trip, which would reveal rounding that builds up from one toggle to the next.
    editor->degMinSecButton()->setChecked(true);
    editor->decimalButton()->setChecked(true);
    QCOMPARE(editor->coordinateEdit(false)->text(), initial);
    // Applied as it stands: nothing moves.
    editor->degMinSecButton()->setChecked(true);
    QString error;
    QVERIFY2(editor->checkCoordinates(error), qPrintable(error));
    // No new value is offered for an untouched coordinate, so the rounding of the seconds cannot
    // move a point when the editor is applied.
    QVERIFY(!editor->hasCoordinateValue(false));
    QVERIFY(!editor->hasCoordinateValue(true));
    // A typed change in minutes is a new value with the sign kept.
    editor->minutesEdit(false)->setText(QStringLiteral("15"));
    QVERIFY(editor->isCoordinateModified(false));
    // For "-0" degrees, 30 minutes becoming 15 gives -0.25. Taking the sign from the number would
    // lose it, as minus zero is not less than zero.
    QCOMPARE(editor->coordinateValue(false) < 0, x < 0);
}

void TstGeoDataCoordEditor::degMinSecChecks_data()
{
    QTest::addColumn<QString>("xd");
    QTest::addColumn<QString>("xm");
    QTest::addColumn<QString>("xs");
    QTest::addColumn<QString>("yd");
    QTest::addColumn<QString>("ym");
    QTest::addColumn<QString>("ys");
    QTest::addColumn<QString>("message");
    // The largest values that still pass: seconds just below 60 and latitude degrees of -89. In
    // this format the degree limits themselves are refused, as the next cases show.
    QTest::newRow("fine") << "-45" << "30" << "59.999999" << "-89" << "0" << "0" << "";
    QTest::newRow("latitude 90") << "10" << "0" << "0" << "90" << "0" << "0"
                                 << "Latitude inválida: \"graus\" deve ser um inteiro maior que -90 e menor que 90.";
    QTest::newRow("latitude -90") << "10" << "0" << "0" << "-90" << "0" << "0"
                                  << "Latitude inválida: \"graus\" deve ser um inteiro maior que -90 e menor que 90.";
    QTest::newRow("longitude 180") << "180" << "0" << "0" << "0" << "0" << "0"
                                   << "Longitude inválida: \"graus\" deve ser um inteiro maior que -180 e menor que 180.";
    QTest::newRow("minutes 60") << "10" << "60" << "0" << "0" << "0" << "0"
                                << "Longitude inválida: \"minutos\" deve ser um inteiro positivo menor que 60.";
    // Here the wrong seconds are in the y fields, so the message must name the latitude.
    QTest::newRow("seconds 60") << "10" << "0" << "0" << "0" << "0" << "60"
                                << "Latitude inválida: \"segundos\" deve ser um real positivo menor que 60.";
    QTest::newRow("seconds comma") << "10" << "0" << "12,5" << "0" << "0" << "0" << "";
    // An empty field gets the general message that a value is missing, ahead of any range message.
    QTest::newRow("empty seconds") << "10" << "0" << "" << "0" << "0" << "0"
                                   << "O valor das coordenadas deve ser definido.";
}

void TstGeoDataCoordEditor::degMinSecChecks()
{
    QFETCH(QString, xd);
    QFETCH(QString, xm);
    QFETCH(QString, xs);
    QFETCH(QString, yd);
    QFETCH(QString, ym);
    QFETCH(QString, ys);
    QFETCH(QString, message);
    auto editor = editorOf(4326, 1, 1);
    // Switched before any text is set: only in this format does the coordinate field hold whole
    // degrees.
    editor->degMinSecButton()->setChecked(true);
    editor->coordinateEdit(false)->setText(xd);
    editor->minutesEdit(false)->setText(xm);
    editor->secondsEdit(false)->setText(xs);
    editor->coordinateEdit(true)->setText(yd);
    editor->minutesEdit(true)->setText(ym);
    editor->secondsEdit(true)->setText(ys);
    QString error;
    // The result and the message must agree: true goes with an empty text, and false with the
    // reason.
    QCOMPARE(editor->checkCoordinates(error), message.isEmpty());
    QCOMPARE(error, message);
    // A comma counts as the decimal mark: 10 degrees and 12,5 seconds are 10 + 12.5 / 3600, about
    // 10.003472.
    if (xs == QLatin1String("12,5"))
        QVERIFY(std::fabs(editor->coordinateValue(false) - (10 + 12.5 / 3600)) < 1e-12);
}

void TstGeoDataCoordEditor::decimalChecks_data()
{
    QTest::addColumn<int>("epsg");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("xValue");
    // The decimal limits are inclusive, so 180 and -90 pass here although the degree fields refuse
    // them.
    QTest::newRow("longitude 180") << 4326 << "180" << "-90" << "" << 180.0;
    QTest::newRow("longitude 180.000001") << 4326 << "180.000001" << "0" << "Longitude deve estar entre -180 e 180."
                                          << 180.000001;
    QTest::newRow("latitude 90.5") << 4326 << "0" << "90.5" << "Latitude deve estar entre -90 e 90." << 0.0;
    QTest::newRow("decimal comma") << 4326 << "12,5" << "0" << "" << 12.5;
    QTest::newRow("empty") << 4326 << "" << "0" << "O valor das coordenadas deve ser definido." << 0.0;
    // A half-typed projected value never becomes 0.
    QTest::newRow("projected minus only") << 31983 << "-" << "7400000" << "O valor das coordenadas deve ser definido."
                                          << 0.0;
    QTest::newRow("projected exponent half") << 31983 << "1e" << "7400000"
                                             << "O valor das coordenadas deve ser definido." << 0.0;
    // Projected coordinates are not held to the longitude and latitude limits, and the decimal
    // comma works for them too: the value is 500000.5.
    QTest::newRow("projected large") << 31983 << "500000,5" << "7400000" << "" << 500000.5;
}

void TstGeoDataCoordEditor::decimalChecks()
{
    QFETCH(int, epsg);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    QFETCH(double, xValue);
    auto editor = editorOf(epsg, 1, 1);
    editor->coordinateEdit(false)->setText(x);
    editor->coordinateEdit(true)->setText(y);
    QString error;
    QCOMPARE(editor->checkCoordinates(error), message.isEmpty());
    QCOMPARE(error, message);
    // The number is compared only for accepted input; in the refused cases xValue just fills its
    // column.
    if (message.isEmpty())
        QCOMPARE(editor->coordinateValue(false), xValue);
}

void TstGeoDataCoordEditor::formatRowOnlyForGeographic()
{
    auto editor = editorOf(31983, 500000, 7400000);
    // A projected editor has to be shown too, or the two checks below would pass for any child of
    // a hidden window.
    editor->show();
    QVERIFY(!editor->decimalButton()->isVisible());
    QVERIFY(!editor->minutesEdit(false)->isVisible());
    auto geographic = editorOf(4326, -45, -23);
    geographic->show();
    QVERIFY(geographic->decimalButton()->isVisible());
    // Showing the format buttons does not yet show the minutes; those appear once degrees, minutes
    // and seconds are chosen.
    QVERIFY(!geographic->minutesEdit(false)->isVisible());
    geographic->degMinSecButton()->setChecked(true);
    QVERIFY(geographic->minutesEdit(true)->isVisible());
    // Leaving "Lat/Long" shows the decimal value again.
    setType(geographic.get(), GeoDataCoordEditorWidget::NoProjection);
    QVERIFY(!geographic->minutesEdit(false)->isVisible());
    // The editor was still in degrees, minutes and seconds when the type changed, so this also
    // checks that the field went back from whole degrees to the decimal text.
    QCOMPARE(geographic->coordinateEdit(false)->text(), QString("-45"));
}

void TstGeoDataCoordEditor::noProjectionCodes()
{
    auto editor = editorOf(4326, -45, -23);
    QVERIFY(!editor->resultingProjectionWkt().isEmpty());
    setType(editor.get(), GeoDataCoordEditorWidget::NoProjection);
    // The point had a reference and the user chose none, so the stored one is to be cleared.
    // Below, a point that had none from the start gives "keep" instead, as nothing was changed.
    QCOMPARE(editor->referenceCodes(), QList<int>{GeoDataCoordEditorWidget::ClearReference});
    QVERIFY(editor->resultingProjectionWkt().isNull());
    auto none = editorOf(0, 1, 2);
    QCOMPARE(none->referenceCodes(), QList<int>{GeoDataCoordEditorWidget::KeepReference});
    // Both cases give a null text, which isNull() tells apart from one that is merely empty. The
    // WKT alone therefore cannot separate "clear" from "keep"; the codes do.
    QVERIFY(none->resultingProjectionWkt().isNull());
}

// Widgets need a full application object, so the variant without a GUI used by the other tests
// would not do here.
QTEST_MAIN(TstGeoDataCoordEditor)
#include "tst_geoDataCoordEditor.moc"

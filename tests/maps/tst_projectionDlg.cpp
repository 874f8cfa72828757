// "Projeção e Datum": the catalogue's forms, their checks and messages, the definitions they
// write read back as references, and the preselection from the current references.
#include "geoData.h"
#include "modalAnswerer.h"
#include "projectionDlg.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {
// Distinct values per field, so a value landing in another parameter shows.
const QMap<QString, QString> &typedValues()
{
    // The values are built once, and the returned reference stays valid for the whole run. The
    // numbers also sit inside the dialog's own limits (latitudes within 90, longitudes within 180,
    // zone within 1 to 60), so a fully filled form is normally accepted. Mercator is the
    // exception: origin 10 with scale 0.9996 breaks its rule, so its rows override one of them.
    static const QMap<QString, QString> values = {
        {"latorigLed", "10"},   {"meridianoLed", "-45"},   {"scaleLed", "0.9996"},   {"firstParLed", "-5"},
        {"secParLed", "-25"},   {"xoffsetLed", "500000"},  {"yoffsetLed", "1000000"}, {"variationLed", "3"},
        {"lat1Led", "-10"},     {"long1Led", "-50"},       {"lat2Led", "-20"},       {"long2Led", "-40"},
        {"azimuteLed", "30"},   {"rectLed", "78.5"},       {"zoneLed", "23"},
    };
    return values;
}

// Splits "a=1,b=2" into a map. An empty text gives an empty map, and a repeated key keeps its last
// value. "latorigLed=" stores an empty string under the key, which differs from a missing key:
// fillShown then blanks the field instead of typing the default. Values cannot contain a comma.
QMap<QString, QString> pairs(const QString &text)
{
    QMap<QString, QString> map;
    for (const QString &pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        map.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return map;
}

// Compares the whole text of column 0, so 4326 does not match a longer code that starts with it.
// The search runs over the table's current model, so a row removed by a filter is not found.
void selectCode(QTableView *table, const QString &code)
{
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, 0).data().toString() == code) {
            table->selectRow(row);
            return;
        }
    // QFAIL records the failure and leaves this helper, but the calling test goes on with its next
    // line. A missing row may therefore show up as several failures, of which this one is the
    // first.
    QFAIL(qPrintable(QStringLiteral("no row %1").arg(code)));
}

// Must run before fillShown, because the chosen entry decides which fields are shown. The match is
// exact since names contain each other: "Mercator" is also part of "Transverse Mercator".
void chooseEntry(ProjectionDlg &dialog, const QString &entry)
{
    const QList<QListWidgetItem *> items = dialog.projectionLsw->findItems(entry, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    dialog.projectionLsw->setCurrentItem(items.first());
}

// Fills every shown field with its typed value, then the row's own texts.
void fillShown(ProjectionDlg &dialog, const QMap<QString, QString> &overrides)
{
    // Each key must name an existing field even when the current form hides it, so a renamed field
    // fails here. Override keys that are absent from typedValues, or that name a hidden field, are
    // ignored without a message.
    for (auto it = typedValues().cbegin(); it != typedValues().cend(); ++it) {
        QLineEdit *edit = dialog.field(it.key());
        QVERIFY2(edit, qPrintable(it.key()));
        // isHidden tells whether the form hid the field itself. isVisible would not do here, as it
        // is false for all children of a dialog that has not been shown, and nothing would be
        // filled.
        if (!edit->isHidden())
            edit->setText(overrides.value(it.key(), it.value()));
    }
}

OGRSpatialReference utm(int code)
{
    // Accepts any EPSG code, not just UTM ones: preselection also passes 4674 and 4326 through it.
    return spatialReferenceFromEpsg(code);
}

// A projected reference on SIRGAS 2000 without an EPSG code, from "utm:zone:N|S",
// "tm:origin:meridian:scale:easting:northing" or "albers:first:second:origin:meridian:easting:northing".
OGRSpatialReference referenceWithoutCode(const QString &text)
{
    // "tm:0:-45:1:200000:0" gives the head "tm" and the numbers 0, -45, 1, 200000, 0, in the order
    // SetTM takes them. For "utm:23:S" the letter converts to 0, which does no harm because the
    // UTM branch reads the text parts instead.
    const QStringList parts = text.split(QLatin1Char(':'));
    QList<double> numbers;
    for (int i = 1; i < parts.size(); ++i)
        numbers << parts.at(i).toDouble();
    // The geographic system comes first and SetProjCS then makes it the base of a projected one.
    // The projection method set below belongs to that projected system.
    OGRSpatialReference reference = spatialReferenceFromEpsg(4674);
    reference.SetProjCS("hand-made");
    if (parts.first() == QLatin1String("utm"))
        reference.SetUTM(parts.at(1).toInt(), parts.at(2) == QLatin1String("N"));
    else if (parts.first() == QLatin1String("tm"))
        reference.SetTM(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]);
    else
        reference.SetACEA(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    return reference;
}
} // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a matching "_data"
// slot runs once for each of its rows. Each run builds its own ProjectionDlg, so no selection or
// typed text passes from one test to the next.
class TestProjectionDlg : public QObject
{
    Q_OBJECT

private slots:
    void definitionReadBack_data();
    void definitionReadBack();
    void transverseMercatorKeepsTypedTexts();
    void checkMessages_data();
    void checkMessages();
    void warnings_data();
    void warnings();
    void kindTwoWritesDatum();
    void epsgModeWritesRow();
    void preselection_data();
    void preselection();
    void preselectionWithoutCode_data();
    void preselectionWithoutCode();
    void filteredTablesAreSound();
    void catalogueNumbersAndTexts();
    void helpTexts_data();
    void helpTexts();
};

void TestProjectionDlg::definitionReadBack_data()
{
    // The parameters column checks the written text in full, while the expected column may list
    // just some of the OGR parameters. Where a row leaves one out, such as the northing in
    // "Cylindrical", the text comparison still covers it. There is one row for each of the 33
    // catalogue entries, so a new entry needs a row here too.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("overrides");
    QTest::addColumn<QString>("parameters"); // the definition's parameter text
    QTest::addColumn<QString>("expected");   // OGR parameters read back
    // These four texts are shared by projections whose references use the same OGR parameter
    // names. The names vary by method: the conics below have latitude_of_center, whereas Lambert
    // 2SP has latitude_of_origin and so spells out its own list.
    const QString tm = "latitude_of_origin=10,central_meridian=-45,scale_factor=0.9996,false_easting=500000,"
                       "false_northing=1000000";
    const QString conic = "standard_parallel_1=-5,standard_parallel_2=-25,latitude_of_center=10,"
                          "longitude_of_center=-45,false_easting=500000,false_northing=1000000";
    const QString simple = "latitude_of_origin=10,central_meridian=-45,false_easting=500000,false_northing=1000000";
    const QString meridianOnly = "central_meridian=-45,false_easting=500000,false_northing=1000000";
    // Traced through typedValues: first parallel -5, second -25, origin 10, meridian -45, then the
    // two offsets. This is the order of the definition, which differs from the order in which the
    // form's messages name the fields.
    QTest::newRow("Albers") << "Albers" << "" << "-5|-25|10|-45|500000|1000000" << conic;
    QTest::newRow("Cylindrical") << "Cylindrical" << "" << "-5|-45|500000|1000000"
                                 << "standard_parallel_1=-5,central_meridian=-45,false_easting=500000";
    QTest::newRow("Lambert 1SP") << "Lambert 1SP" << "" << "10|-45|0.9996|500000|1000000" << tm;
    QTest::newRow("Lambert 2SP") << "Lambert 2SP" << "" << "-5|-25|10|-45|500000|1000000"
                                 << "standard_parallel_1=-5,standard_parallel_2=-25,latitude_of_origin=10,"
                                    "central_meridian=-45,false_easting=500000,false_northing=1000000";
    // The origin is overridden with 0 because the default 10 together with scale 0.9996 would be
    // refused by the Mercator rule tested in checkMessages_data.
    QTest::newRow("Mercator") << "Mercator" << "latorigLed=0" << "0|-45|0.9996|500000|1000000"
                              << "central_meridian=-45,scale_factor=0.9996,false_easting=500000";
    QTest::newRow("Polyconic") << "Polyconic" << "" << "10|-45|500000|1000000" << simple;
    // Zone 23 has its central meridian at 23 * 6 - 183 = -45. The 0 after the zone goes with the
    // south button that definitionReadBack presses, and the southern false northing of 10000000
    // confirms it in the reference.
    QTest::newRow("UTM") << "UTM" << "" << "23|0" << "central_meridian=-45,false_northing=10000000";
    QTest::newRow("Azimuthal") << "Azimuthal" << "" << "10|-45|500000|1000000"
                               << "latitude_of_center=10,longitude_of_center=-45,false_easting=500000";
    QTest::newRow("Bonne") << "Bonne" << "" << "-5|-45|500000|1000000"
                           << "standard_parallel_1=-5,central_meridian=-45,false_easting=500000";
    QTest::newRow("Cassini") << "Cassini" << "" << "10|-45|500000|1000000" << simple;
    // The variation 3 is written before the meridian. It is checked in the text alone, as the
    // values read back cover just the meridian and the offsets.
    QTest::newRow("Eckert") << "Eckert" << "" << "3|-45|500000|1000000" << meridianOnly;
    QTest::newRow("Equidistant Conic") << "Equidistant Conic" << "" << "-5|-25|10|-45|500000|1000000" << conic;
    QTest::newRow("Gall Stereograpic") << "Gall Stereograpic" << "" << "-45|500000|1000000" << meridianOnly;
    QTest::newRow("Gauss") << "Gauss" << "" << "10|-45|0.9996|500000|1000000" << tm;
    // variationLed serves as the satellite height on this form, so the row replaces 3 with a
    // height in metres. The height comes second in the definition, after the meridian.
    QTest::newRow("Geostationary Satellite") << "Geostationary Satellite" << "variationLed=35785831"
                                             << "-45|35785831|500000|1000000"
                                             << "central_meridian=-45,satellite_height=35785831";
    QTest::newRow("Gnomonic") << "Gnomonic" << "" << "10|-45|500000|1000000"
                              << "latitude_of_origin=10,central_meridian=-45,false_easting=500000";
    QTest::newRow("Goode Homolosine") << "Goode Homolosine" << "" << "-45|500000|1000000" << meridianOnly;
    // The form supplies two latitudes, from lat1Led and lat2Led, and the meridian. The matching
    // longitudes -50 and -40 must not appear, and the distinct values would show it if they did.
    QTest::newRow("IMW Polyconic") << "International Map of the World Polyconic" << ""
                                   << "-10|-20|-45|500000|1000000" << meridianOnly;
    // The longest parameter list: azimuth 30 and the pseudo parallel 78.5 from rectLed stand
    // between the meridian and the scale. Swapping them would change both the text and the values
    // read back.
    QTest::newRow("Krovak") << "Krovak Oblique Conic Conformal" << "" << "10|-45|30|78.5|0.9996|500000|1000000"
                            << "latitude_of_center=10,longitude_of_center=-45,azimuth=30,"
                               "pseudo_standard_parallel_1=78.5,scale_factor=0.9996,false_easting=500000";
    // The origin latitude 10 is written first, but it is checked in the text alone. Miller,
    // Robinson and Sinusoidal are read back through longitude_of_center instead of
    // central_meridian.
    QTest::newRow("Miller") << "Miller" << "" << "10|-45|500000|1000000"
                            << "longitude_of_center=-45,false_easting=500000,false_northing=1000000";
    QTest::newRow("Mollweide") << "Mollweide" << "" << "-45|500000|1000000" << meridianOnly;
    QTest::newRow("Oblique Stereographic") << "Oblique Stereographic" << "" << "10|-45|0.9996|500000|1000000" << tm;
    QTest::newRow("Orthographic") << "Orthographic" << "" << "10|-45|500000|1000000" << simple;
    // The origin is moved to the south pole, -90, which is also the lowest latitude the dialog's
    // check lets through.
    QTest::newRow("Polar Stereographic") << "Polar Stereographic" << "latorigLed=-90"
                                         << "-90|-45|0.9996|500000|1000000"
                                         << "central_meridian=-45,scale_factor=0.9996,false_easting=500000";
    QTest::newRow("Robinson") << "Robinson" << "" << "-45|500000|1000000"
                              << "longitude_of_center=-45,false_easting=500000,false_northing=1000000";
    QTest::newRow("Sinusoidal") << "Sinusoidal" << "" << "-45|500000|1000000"
                                << "longitude_of_center=-45,false_easting=500000,false_northing=1000000";
    QTest::newRow("Stereographic") << "Stereographic" << "" << "10|-45|0.9996|500000|1000000" << tm;
    // The reference is checked for its offsets alone. Origin and meridian are held by the text
    // comparison, as for the Tunisia Mining Grid and Two Point Equidistant rows.
    QTest::newRow("Swiss Oblique Cylindrical") << "Swiss Oblique Cylindrical" << "" << "10|-45|500000|1000000"
                                               << "false_easting=500000,false_northing=1000000";
    QTest::newRow("Transverse Mercator") << "Transverse Mercator" << "" << "10|-45|0.9996|500000|1000000" << tm;
    QTest::newRow("Tunisia Mining Grid") << "Tunisia Mining Grid" << "" << "10|-45|500000|1000000"
                                         << "false_easting=500000,false_northing=1000000";
    // The points are written one after the other, each as latitude then longitude: -10|-50 and
    // then -20|-40.
    QTest::newRow("Two Point Equidistant") << "Two Point Equidistant" << "" << "-10|-50|-20|-40|500000|1000000"
                                           << "false_easting=500000,false_northing=1000000";
    QTest::newRow("VanDerGrinten") << "VanDerGrinten" << "" << "-45|500000|1000000"
                                   << "central_meridian=-45,false_easting=500000,false_northing=1000000";
    // The form has no meridian field, so the variation 3 is followed directly by the origin
    // latitude 10. catalogueNumbersAndTexts checks that the meridian is hidden.
    QTest::newRow("Wagner") << "Wagner" << "" << "3|10|500000|1000000" << "false_easting=500000";
}

void TestProjectionDlg::definitionReadBack()
{
    QFETCH(QString, entry);
    QFETCH(QString, overrides);
    QFETCH(QString, parameters);
    QFETCH(QString, expected);
    // Created before the click so that it is in place when OK raises a message. The texts it
    // collects are what the test inspects afterwards.
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    ProjectionDlg dialog(nullptr, {}, 1);
    chooseEntry(dialog, entry);
    fillShown(dialog, pairs(overrides));
    // The hemisphere is a radio button, which fillShown cannot set because it handles line edits
    // alone.
    if (entry == QLatin1String("UTM"))
        dialog.southRdb->setChecked(true);
    // In manual mode OK also needs a datum row. Without this selection the click would end in the
    // datum warning and no definition would be written.
    selectCode(dialog.datumEPSGTable, QStringLiteral("4326"));
    dialog.okBtn->click();
    // Checked ahead of the result, so that a refused form fails with the dialog's own message
    // instead of a bare result code.
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString definition = dialog.projectionDefinition();
    // The definition is separated by semicolons: section 1 is the EPSG code of the datum, section
    // 3 the projection identifier, and section 4 the parameters, joined by "|". Taking everything
    // from section 4 on also catches extra text at the end.
    QCOMPARE(definition.section(';', 4), parameters);
    QCOMPARE(definition.section(';', 3, 3), dialog.projectionIdentifier());
    // The identifier written in the definition must lead GeoData back to the same number the
    // dialog uses for the entry.
    QCOMPARE(GeoData::defineProjectionNumber(dialog.projectionIdentifier()), dialog.projectionNumber());
    const OGRSpatialReference reference = dialog.spatialReference();
    QVERIFY2(!reference.IsEmpty(), qPrintable(definition));
    const QMap<QString, QString> wanted = pairs(expected);
    // Walks the expected parameters, not those of the reference, so parameters the row does not
    // list are not looked at. The tolerance absorbs rounding when the text becomes a double, and a
    // failure prints the whole WKT.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const double value = projectionParameter(reference, it.key());
        QVERIFY2(qAbs(value - it.value().toDouble()) < 1e-6,
                 qPrintable(QStringLiteral("%1 = %2, expected %3\n%4")
                                .arg(it.key()).arg(value).arg(it.value(), spatialReferenceToWkt(reference))));
    }
}

void TestProjectionDlg::transverseMercatorKeepsTypedTexts()
{
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    ProjectionDlg dialog(nullptr, {}, 1);
    chooseEntry(dialog, QStringLiteral("Transverse Mercator"));
    // "-45.0" is the telling value: had the dialog converted the text to a number and back, the
    // definition would normally hold "-45". definitionReadBack cannot show this for the meridian,
    // because its typed value has no trailing zero.
    fillShown(dialog, pairs("latorigLed=0,meridianoLed=-45.0,scaleLed=0.9996,xoffsetLed=500,yoffsetLed=0"));
    selectCode(dialog.datumEPSGTable, QStringLiteral("4674"));
    dialog.okBtn->click();
    QCOMPARE(dialog.projectionDefinition().section(';', 3), QStringLiteral("Proj_Transverse_Mercator;0|-45.0|0.9996|500|0"));
    QCOMPARE(dialog.projectionDefinition().section(';', 1, 1), QStringLiteral("4674"));
}

void TestProjectionDlg::checkMessages_data()
{
    QTest::addColumn<QString>("entry");
    // Overrides for fillShown, so fields not named here keep their valid default and the message
    // is about the named ones.
    QTest::addColumn<QString>("typed");
    // Set for the UTM zone rows, which gives them a hemisphere and leaves the zone as the value
    // under test.
    QTest::addColumn<bool>("north");
    QTest::addColumn<QString>("message"); // empty: accepted
    // Messages are compared whole, so line breaks and spacing count, including the two spaces
    // after "Lat:" for an empty field.
    const QString head = QStringLiteral("Falha ao validar os seguintes campos da aba \"Projeção\":\n\n");
    // Each "name=" blanks a field. All six empty fields must be reported in a single message, one
    // line each, with no line break after the last.
    QTest::newRow("Albers empty") << "Albers" << "latorigLed=,meridianoLed=,firstParLed=,secParLed=,xoffsetLed=,yoffsetLed="
                                  << false
                                  << head + "Lat:  campo não preenchido!\nMeridiano: campo não preenchido!\n"
                                            "Prim: campo não preenchido!\nSeg: campo não preenchido!\n"
                                            "Easting: campo não preenchido!\nNorthing: campo não preenchido!";
    // The limits are inclusive on both sides: -90, 90 and 180 are accepted, while the next two
    // rows go just beyond them by half a degree.
    QTest::newRow("latitude limits pass") << "Albers" << "latorigLed=-90,firstParLed=90,meridianoLed=180" << false << "";
    QTest::newRow("latitude over") << "Albers" << "latorigLed=90.5" << false
                                   << head + "Lat:  \"90.5\" excede o limite de \"90\"!";
    // The limit applies to the absolute value. -180.5 is refused, and the message quotes the limit
    // as "180" without a sign.
    QTest::newRow("longitude over") << "Albers" << "meridianoLed=-180.5" << false
                                    << head + "Meridiano: \"-180.5\" excede o limite de \"180\"!";
    // The azimuth 100 is beyond 90, so it is held to the same limit as a latitude and not to that
    // of a longitude.
    QTest::newRow("Krovak azimuth") << "Krovak Oblique Conic Conformal" << "azimuteLed=100" << false
                                    << head + "Azimute: \"100\" excede o limite de \"90\"!";
    // 0 and 61 are the nearest whole numbers outside the range. Text that is not a number gets a
    // different message, as the row "zone text" shows.
    QTest::newRow("zone 0") << "UTM" << "zoneLed=0" << true << head + "Zona: valor \"0\" da zona excede o limite(1 a 60)!";
    QTest::newRow("zone 61") << "UTM" << "zoneLed=61" << true << head + "Zona: valor \"61\" da zona excede o limite(1 a 60)!";
    QTest::newRow("zone text") << "UTM" << "zoneLed=abc" << true << head + "Zona: \"abc\" não é um valor válido!";
    // This is the text the preselection puts into a field when the references disagree. Pressing
    // OK without replacing it must be refused, so that it does not reach the definition.
    QTest::newRow("different values") << "Transverse Mercator" << "scaleLed=(valores diferentes)" << false
                                      << head + "Escala: \"(valores diferentes)\" não é um valor válido!";
    // Both values pass their own range checks, so this rule spans two fields. The two rows after
    // the Satellite and Krovak style of single-field checks differ from it: "Mercator origin 0"
    // and "Mercator scale 1" show that meeting either condition is enough.
    QTest::newRow("Mercator rule") << "Mercator" << "latorigLed=10,scaleLed=0.9996" << false
                                   << head + "Para definir uma projeção Mercator válida, a Latitude de Origem deve ser "
                                             "igual a zero ou a Escala igual 1.";
    QTest::newRow("Mercator origin 0") << "Mercator" << "latorigLed=0,scaleLed=0.9996" << false << "";
    QTest::newRow("Mercator scale 1") << "Mercator" << "latorigLed=10,scaleLed=1" << false << "";
    // The same field carries another label on this form: the message must name variationLed
    // "SatelliteH". The next row does likewise for rectLed, named "Pseudo Lat".
    QTest::newRow("Geostationary label") << "Geostationary Satellite" << "variationLed=x" << false
                                         << head + "SatelliteH: \"x\" não é um valor válido!";
    QTest::newRow("Krovak label") << "Krovak Oblique Conic Conformal" << "rectLed=" << false
                                  << head + "Pseudo Lat: campo não preenchido!";
}

void TestProjectionDlg::checkMessages()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(bool, north);
    QFETCH(QString, message);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    ProjectionDlg dialog(nullptr, {}, 1);
    chooseEntry(dialog, entry);
    fillShown(dialog, pairs(typed));
    if (north)
        dialog.northRdb->setChecked(true);
    // A datum is chosen for the refused rows as well, so a missing datum cannot be the reason for
    // the message.
    selectCode(dialog.datumEPSGTable, QStringLiteral("4326"));
    dialog.okBtn->click();
    // An empty message stands for a form that must be accepted, and the checks for a refusal below
    // are skipped.
    if (message.isEmpty()) {
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        return;
    }
    // Comparing the whole list requires exactly one message box. value(0) gives an empty string if
    // no text was collected, where at(0) would assert.
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Atenção")});
    QCOMPARE(answerer.texts.value(0), message);
    // A refused form must leave no definition behind, not even a partial one.
    QVERIFY(dialog.projectionDefinition().isEmpty());
}

void TestProjectionDlg::warnings_data()
{
    // Kind 1 offers projection and datum, kind 2 the datum alone. The last row checks that 0 gives
    // the same warning as 2.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("epsgMode");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::newRow("no projection") << 1 << false << "" << "Selecione uma projeção!";
    // UTM is chosen but its fields stay empty, and still the one expected message is about the
    // datum. The missing datum therefore has to be reported without the field messages.
    QTest::newRow("no datum row") << 1 << false << "UTM" << "Selecione um Datum na aba de Datum!";
    QTest::newRow("no projected row") << 1 << true << "" << "Selecione uma projeção da tabela de projeção e datum!";
    QTest::newRow("geographic") << 2 << false << "" << "Selecione um datum!";
    QTest::newRow("other kind") << 0 << false << "" << "Selecione um datum!";
}

void TestProjectionDlg::warnings()
{
    QFETCH(int, kind);
    QFETCH(bool, epsgMode);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    ProjectionDlg dialog(nullptr, {}, kind);
    // Switching mode comes before the click because OK asks for different things: a list entry and
    // a datum row in manual mode, a row of the projected table in this one.
    if (epsgMode)
        dialog.autoRdb->setChecked(true);
    if (!entry.isEmpty())
        chooseEntry(dialog, entry);
    dialog.okBtn->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Atenção")});
    // The list must hold this single text, so a second warning raised by the same click fails the
    // test.
    QCOMPARE(answerer.texts, QStringList{message});
    QVERIFY(dialog.projectionDefinition().isEmpty());
    QVERIFY(dialog.spatialReference().IsEmpty());
}

void TestProjectionDlg::kindTwoWritesDatum()
{
    ProjectionDlg dialog(nullptr, {}, 2);
    // The dialog is not shown in this test, so the group's own hidden state is checked, which does
    // not depend on the window.
    QVERIFY(dialog.projectionGrb->isHidden());
    QCOMPARE(dialog.projectionDlgTab->count(), 1);
    QCOMPARE(dialog.projectionDlgTab->tabText(0), QStringLiteral("Datum"));
    selectCode(dialog.datumEPSGTable, QStringLiteral("4674"));
    dialog.okBtn->click();
    // Here the third section is "LatLong" where a projected definition has the projection's name.
    // Only the start is compared, so anything after the datum name is left open.
    QVERIFY(dialog.projectionDefinition().startsWith(QStringLiteral("1;4674;LatLong;SIRGAS 2000")));
    QVERIFY(dialog.spatialReference().IsGeographic());
}

void TestProjectionDlg::epsgModeWritesRow()
{
    ProjectionDlg dialog(nullptr, {}, 1);
    QCOMPARE(dialog.projectionDlgTab->count(), 2);
    // isVisible is true only when all parents are shown too, so the page checks below need a shown
    // dialog.
    dialog.show();
    // Only the pages of the mode are shown; the others do not lie over them.
    QVERIFY(dialog.projectionTab->isVisible());
    QVERIFY(!dialog.projectionDatumTab->isVisible());
    // This switch replaces the two manual pages with one combined page. The checks cover both the
    // tab count and the visibility of the page widgets, since a page taken out of the tabs could
    // still be visible.
    dialog.autoRdb->setChecked(true);
    QVERIFY(dialog.projectionDatumTab->isVisible());
    QVERIFY(!dialog.projectionTab->isVisible());
    QVERIFY(!dialog.datumTab->isVisible());
    QCOMPARE(dialog.projectionDlgTab->count(), 1);
    QCOMPARE(dialog.projectionDlgTab->tabText(0), QStringLiteral("Projeção / Datum"));
    // Name and code filters are set together before the row is looked up. 31983 contains "319" and
    // its name contains "zone 23", so it must survive both; otherwise selectCode fails.
    dialog.projNameLed->setText(QStringLiteral("zone 23"));
    dialog.projEpsgLed->setText(QStringLiteral("319"));
    selectCode(dialog.projectionEPSGTable, QStringLiteral("31983"));
    dialog.okBtn->click();
    // In this mode the definition has four sections: the code and name come from the projected
    // row, followed by its datum, with no identifier or parameter list.
    QCOMPARE(dialog.projectionDefinition(), QStringLiteral("1;31983;UTM zone 23S;SIRGAS 2000"));
    QCOMPARE(dialog.spatialReference().GetUTMZone(), 23);
}

void TestProjectionDlg::preselection_data()
{
    // The current entry is empty in all these rows: references with a code are matched in the
    // tables, and the projection list is left alone. Lists of references without a code are
    // covered by preselectionWithoutCode_data.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("epsgMode");
    QTest::addColumn<QString>("projectedRow"); // selected code in the projected table
    QTest::addColumn<QString>("datumRow");     // selected code in the datum table
    QTest::addColumn<QString>("current");      // current list entry
    // The same code twice counts as one shared code, which switches to the EPSG mode and selects
    // its row. The datum table gets 4674, the geographic system of 31983.
    QTest::newRow("one projected code") << QList<int>{31983, 31983} << 1 << true << "31983" << "4674" << "";
    // Zones 23S and 24S share no projected code, so the dialog stays in manual mode, but both rest
    // on 4674 and that datum is still selected.
    QTest::newRow("two projected codes") << QList<int>{31983, 31984} << 1 << false << "" << "4674" << "";
    // A projected and a geographic reference have no selection in common, although both are on
    // SIRGAS 2000.
    QTest::newRow("kinds differ") << QList<int>{31983, 4674} << 1 << false << "" << "" << "";
    // The reference is geographic while kind 1 asks for a projected one, so it is not used, not
    // even for the datum.
    QTest::newRow("other kind than given") << QList<int>{4674} << 1 << false << "" << "" << "";
    QTest::newRow("geographic") << QList<int>{4674} << 2 << false << "" << "4674" << "";
    // 4326 is a prefix of longer codes: only the exact row is chosen.
    QTest::newRow("exact code") << QList<int>{4326} << 2 << false << "" << "4326" << "";
}

void TestProjectionDlg::preselection()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, kind);
    QFETCH(bool, epsgMode);
    QFETCH(QString, projectedRow);
    QFETCH(QString, datumRow);
    QFETCH(QString, current);
    QList<OGRSpatialReference> references;
    for (int code : codes)
        references << utm(code);
    // The constructor does the whole preselection. The test presses nothing and reads the state
    // straight away.
    ProjectionDlg dialog(nullptr, references, kind);
    QCOMPARE(dialog.autoRdb->isChecked(), epsgMode);
    // selectedRows gives the index in column 0, which holds the code. No selection gives an empty
    // string, matching the empty cells of the data table.
    auto selectedCode = [](QTableView *table) {
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    };
    QCOMPARE(selectedCode(dialog.projectionEPSGTable), projectedRow);
    QCOMPARE(selectedCode(dialog.datumEPSGTable), datumRow);
    QCOMPARE(dialog.projectionLsw->currentItem() ? dialog.projectionLsw->currentItem()->text() : QString(), current);
}

void TestProjectionDlg::preselectionWithoutCode_data()
{
    QTest::addColumn<QString>("references"); // comma-separated, see referenceWithoutCode
    QTest::addColumn<QString>("current");    // current list entry
    QTest::addColumn<QString>("fields");     // field=text of the filled form
    QTest::addColumn<QString>("hemisphere"); // N, S or none
    // The zones disagree, so the field gets the placeholder text, while the shared southern
    // hemisphere is still selected. The third row is the reverse: zone 23 is kept and neither
    // button is pressed.
    QTest::newRow("UTM zones differ") << "utm:23:S,utm:24:S" << "UTM" << "zoneLed=(valores diferentes)" << "S";
    QTest::newRow("UTM one zone") << "utm:23:S,utm:23:S" << "UTM" << "zoneLed=23" << "S";
    QTest::newRow("UTM hemispheres differ") << "utm:23:N,utm:23:S" << "UTM" << "zoneLed=23" << "none";
    // Scale 1 and easting 200000 differ from UTM's 0.9996 and 500000, so the pair must be
    // recognised as plain Transverse Mercator. The northings 0 and 5000000 differ, and that field
    // alone gets the placeholder.
    QTest::newRow("Transverse Mercator")
        << "tm:0:-45:1:200000:0,tm:0:-45:1:200000:5000000" << "Transverse Mercator"
        << "latorigLed=0,meridianoLed=-45,scaleLed=1,xoffsetLed=200000,yoffsetLed=(valores diferentes)" << "none";
    // Just the second parallel differs, -25 against -20. The comparison goes field by field, so
    // the other five values are still filled in.
    QTest::newRow("Albers") << "albers:-5:-25:-10:-50:0:0,albers:-5:-20:-10:-50:0:0" << "Albers"
                            << "firstParLed=-5,secParLed=(valores diferentes),latorigLed=-10,meridianoLed=-50,"
                               "xoffsetLed=0,yoffsetLed=0"
                            << "none";
}

// References without a code open the manual form filled with what they share.
void TestProjectionDlg::preselectionWithoutCode()
{
    QFETCH(QString, references);
    QFETCH(QString, current);
    QFETCH(QString, fields);
    QFETCH(QString, hemisphere);
    QList<OGRSpatialReference> list;
    // Commas separate the references and colons the values inside each, which is why the two
    // splits do not interfere.
    for (const QString &text : references.split(QLatin1Char(',')))
        list << referenceWithoutCode(text);
    ProjectionDlg dialog(nullptr, list, 1);
    QVERIFY(dialog.manualRdb->isChecked());
    // Checked before the next line reads the item's text, since no selection would give a null
    // pointer.
    QVERIFY(dialog.projectionLsw->currentItem());
    QCOMPARE(dialog.projectionLsw->currentItem()->text(), current);
    const QMap<QString, QString> expected = pairs(fields);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QLineEdit *edit = dialog.field(it.key());
        QVERIFY2(edit && !edit->isHidden(), qPrintable(it.key()));
        // Compared as text, so the number format matters too: the form must show "-45" and "1",
        // not "-45.0" or "1.0".
        QCOMPARE(edit->text(), it.value());
    }
    // "none" equals neither letter, so both lines then require their button to be unchecked.
    QCOMPARE(dialog.northRdb->isChecked(), hemisphere == QLatin1String("N"));
    QCOMPARE(dialog.southRdb->isChecked(), hemisphere == QLatin1String("S"));
}

void TestProjectionDlg::filteredTablesAreSound()
{
    ProjectionDlg dialog(nullptr, {}, 1);
    // The testers listen to the model's signals and check its consistency on each change, so they
    // must exist before the filters are typed. Declared after the dialog, they are also destroyed
    // before it and its models.
    QAbstractItemModelTester datumTester(dialog.datumEPSGTable->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester projectedTester(dialog.projectionEPSGTable->model(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Each text typed narrows a table while a tester watches. Name and datum filters are combined
    // on the projected table, and rows must remain, so the check is not passed by an empty table.
    dialog.datumNameLed->setText(QStringLiteral("SIRGAS"));
    dialog.datumEpsgLed->setText(QStringLiteral("46"));
    dialog.projNameLed->setText(QStringLiteral("zone 23"));
    dialog.projDatumLed->setText(QStringLiteral("SAD69"));
    QVERIFY(dialog.projectionEPSGTable->model()->rowCount() > 0);
    // Clearing the filters brings rows back, so the testers see the tables grow as well as shrink.
    dialog.projDatumLed->clear();
    dialog.datumNameLed->clear();
}

void TestProjectionDlg::catalogueNumbersAndTexts()
{
    ProjectionDlg dialog(nullptr, {}, 1);
    QCOMPARE(dialog.projectionLsw->count(), 33);
    // The form's group stays hidden until an entry is chosen; after the loop below it must be
    // shown.
    QVERIFY(dialog.projectionPropertiesGrb->isHidden());
    for (const QString &entry : ProjectionDlg::catalogueEntries()) {
        chooseEntry(dialog, entry);
        // Numbers of real entries are above 0. The value 0 belongs to no entry, and helpText(0) is
        // expected to be empty at the end of this test.
        QVERIFY2(dialog.projectionNumber() > 0, qPrintable(entry));
        QCOMPARE(GeoData::defineProjectionNumber(dialog.projectionIdentifier()), dialog.projectionNumber());
        QVERIFY2(dialog.helpText(dialog.projectionNumber()).startsWith(QStringLiteral("<strong>Projeção:</strong>")),
                 qPrintable(entry));
    }
    QVERIFY(!dialog.projectionPropertiesGrb->isHidden());
    // Every picture is among the resources at its size; entries without one show the default.
    for (const QString &entry : ProjectionDlg::catalogueEntries()) {
        chooseEntry(dialog, entry);
        const QString resource = dialog.imageResource().isEmpty()
                                     ? QStringLiteral(":/projection/geoData_icons/projectionImg/defaultProjectionImage.png")
                                     : dialog.imageResource();
        // An image missing from the resources loads as a null image of size 0 by 0, so the size
        // check also proves that the file is there. The next line checks that the label shows a
        // picture of the same size.
        QCOMPARE(QImage(resource).size(), QSize(242, 156));
        QCOMPARE(dialog.imageLbl->pixmap().size(), QSize(242, 156));
    }
    // Wagner is the form without a meridian and with a variation. By now the loop has visited the
    // other entries, so this also checks that their fields are hidden again.
    chooseEntry(dialog, QStringLiteral("Wagner"));
    QVERIFY(dialog.field("meridianoLed")->isHidden());
    QVERIFY(!dialog.field("variationLed")->isHidden());
    QCOMPARE(dialog.helpText(0), QString());
}

void TestProjectionDlg::helpTexts_data()
{
    // As in definitionReadBack_data, there is one row per catalogue entry. Surface and property
    // are compared exactly, so a final full stop counts: the Albers row has one and the Lambert
    // rows do not.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("property");
    // name: only the first line; classification: up to the property; sources: no characteristics; full: all.
    QTest::addColumn<QString>("form");
    // "full" stands for eight lines: name, author, classification heading, surface, property, an
    // empty separator, characteristics and source.
    QTest::newRow("Albers") << QStringLiteral("Albers") << QStringLiteral("Albers Conic Equal Area") << QStringLiteral("Cônica.") << QStringLiteral("Equivalente (Equal-area).") << QStringLiteral("full");
    QTest::newRow("Cylindrical") << QStringLiteral("Cylindrical") << QStringLiteral("Cylindrical Equal Area") << QStringLiteral("Cilíndrica.") << QStringLiteral("Equivalente (Equal-area).") << QStringLiteral("full");
    QTest::newRow("Lambert 1SP") << QStringLiteral("Lambert 1SP") << QStringLiteral("Lambert Conformal Conic") << QStringLiteral("Cônica") << QStringLiteral("Conforme") << QStringLiteral("full");
    QTest::newRow("Lambert 2SP") << QStringLiteral("Lambert 2SP") << QStringLiteral("Lambert Conformal Conic") << QStringLiteral("Cônica") << QStringLiteral("Conforme") << QStringLiteral("full");
    QTest::newRow("Mercator") << QStringLiteral("Mercator") << QStringLiteral("Mercator") << QStringLiteral("Cilíndrica.") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Polyconic") << QStringLiteral("Polyconic") << QStringLiteral("Polyconic") << QStringLiteral("Diversos cones (Pseudo conic).") << QStringLiteral("Afilática (não se encaixa em Conforme ou Equivalente).") << QStringLiteral("full");
    QTest::newRow("UTM") << QStringLiteral("UTM") << QStringLiteral("UTM - Universal Transversa de Mercator") << QStringLiteral("Cilíndrica.") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Azimuthal") << QStringLiteral("Azimuthal") << QStringLiteral("Azimuthal Equidistant") << QStringLiteral("Plana (Azimuthal).") << QStringLiteral("Equidistante.") << QStringLiteral("full");
    // "sources" drops the characteristics and leaves seven lines; the separator stays in front of
    // the source.
    QTest::newRow("Bonne") << QStringLiteral("Bonne") << QStringLiteral("Bonne") << QStringLiteral("Diversos cones (Pseudoconic).") << QStringLiteral("Equivalente (Equal-area).") << QStringLiteral("sources");
    QTest::newRow("Cassini") << QStringLiteral("Cassini") << QStringLiteral("Cassini Soldner") << QStringLiteral("Cilíndrica.") << QStringLiteral("Equidistante.") << QStringLiteral("full");
    // "classification" ends after the property, so this text has five lines and no separator.
    QTest::newRow("Eckert") << QStringLiteral("Eckert") << QStringLiteral("Ecket I-VI") << QStringLiteral("Vários cilindros (Pseudocylindrical).") << QStringLiteral("Equidistante.") << QStringLiteral("classification");
    QTest::newRow("Equidistant Conic") << QStringLiteral("Equidistant Conic") << QStringLiteral("Equidistant Conic") << QStringLiteral("Cônica.") << QStringLiteral("Equidistante.") << QStringLiteral("full");
    QTest::newRow("Gall Stereograpic") << QStringLiteral("Gall Stereograpic") << QStringLiteral("Gall Stereograpic") << QStringLiteral("Cilíndrica.") << QStringLiteral("Equidistante.") << QStringLiteral("full");
    QTest::newRow("Gauss") << QStringLiteral("Gauss") << QStringLiteral("Gauss Schreiber Transverse Mercator") << QStringLiteral("Cilíndrica") << QStringLiteral("Conforme") << QStringLiteral("full");
    QTest::newRow("Gnomonic") << QStringLiteral("Gnomonic") << QStringLiteral("Gnomonic") << QStringLiteral("Plana (Azimuthal)") << QStringLiteral("Perspectiva (a partir do centro da Terra num plano tangente)") << QStringLiteral("full");
    QTest::newRow("Goode Homolosine") << QStringLiteral("Goode Homolosine") << QStringLiteral("Goode Homolosine") << QStringLiteral("Vários cilindros (Pseudocylindrical).") << QStringLiteral("Equivalente.") << QStringLiteral("full");
    QTest::newRow("International Map of the World Polyconic") << QStringLiteral("International Map of the World Polyconic") << QStringLiteral("International Map of the World Polyconic") << QStringLiteral("Diversos cones (Pseudo conic).") << QStringLiteral("Afilática (não se encaixa em Conforme ou Equivalente).") << QStringLiteral("full");
    QTest::newRow("Krovak Oblique Conic Conformal") << QStringLiteral("Krovak Oblique Conic Conformal") << QStringLiteral("Krovak Oblique Conic Conformal") << QStringLiteral("Cônica.") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Miller") << QStringLiteral("Miller") << QStringLiteral("Miller Cylindrical") << QStringLiteral("Cilíndrica.") << QStringLiteral("Afilática.") << QStringLiteral("sources");
    QTest::newRow("Mollweide") << QStringLiteral("Mollweide") << QStringLiteral("Mollweide") << QStringLiteral("Pseudocilíndrica.") << QStringLiteral("Equivalente (Equal-area).") << QStringLiteral("full");
    QTest::newRow("Oblique Stereographic") << QStringLiteral("Oblique Stereographic") << QStringLiteral("Oblique Stereographic") << QStringLiteral("Plana (Azimuthal).") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Orthographic") << QStringLiteral("Orthographic") << QStringLiteral("Orthographic") << QStringLiteral("Plana (Azimuthal).") << QStringLiteral("Afilática.") << QStringLiteral("full");
    QTest::newRow("Polar Stereographic") << QStringLiteral("Polar Stereographic") << QStringLiteral("Polar Stereographic") << QStringLiteral("Plana (Azimuthal).") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Robinson") << QStringLiteral("Robinson") << QStringLiteral("Robinson") << QStringLiteral("Pseudocilíndrica.") << QStringLiteral("Afilática.") << QStringLiteral("full");
    QTest::newRow("Sinusoidal") << QStringLiteral("Sinusoidal") << QStringLiteral("Sinusoidal") << QStringLiteral("Pseudocilíndrica.") << QStringLiteral("Equivalente (Equal-area).") << QStringLiteral("full");
    QTest::newRow("Stereographic") << QStringLiteral("Stereographic") << QStringLiteral("Stereographic") << QStringLiteral("Plana (Azimuthal).") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Transverse Mercator") << QStringLiteral("Transverse Mercator") << QStringLiteral("Transverse Mercator (ou Gauss-Krüger Transversa de Mercator)") << QStringLiteral("Cilíndrica.") << QStringLiteral("Conforme.") << QStringLiteral("full");
    QTest::newRow("Two Point Equidistant") << QStringLiteral("Two Point Equidistant") << QStringLiteral("Two Point Equidistant") << QStringLiteral("Plana modificada.") << QStringLiteral("Equidistante.") << QStringLiteral("full");
    QTest::newRow("VanDerGrinten") << QStringLiteral("VanDerGrinten") << QStringLiteral("Van Der Grinten") << QStringLiteral("Outro / Círculo.") << QStringLiteral("Afilática.") << QStringLiteral("full");
    // For "name" the help text is a single line, and the empty surface and property are not used.
    QTest::newRow("Geostationary Satellite") << QStringLiteral("Geostationary Satellite") << QStringLiteral("Geostationary Satellite") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("name");
    QTest::newRow("Swiss Oblique Cylindrical") << QStringLiteral("Swiss Oblique Cylindrical") << QStringLiteral("Swiss Oblique Cylindrical") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("name");
    QTest::newRow("Tunisia Mining Grid") << QStringLiteral("Tunisia Mining Grid") << QStringLiteral("Tunisia Mining Grid") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("name");
    QTest::newRow("Wagner") << QStringLiteral("Wagner") << QStringLiteral("Wagner") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("name");
}

// The labelled lines of each entry's help text, in order, with no line left empty but the separator.
void TestProjectionDlg::helpTexts()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, surface);
    QFETCH(QString, property);
    QFETCH(QString, form);
    ProjectionDlg dialog(nullptr, {}, 1);
    chooseEntry(dialog, entry);
    const QStringList lines = dialog.helpText(dialog.projectionNumber()).split(QStringLiteral("<br />"));
    QStringList expected{QStringLiteral("<strong>Projeção:</strong> ") + name};
    if (form != QLatin1String("name")) {
        expected << QStringLiteral("<strong>Autor/Ano:</strong> ") << QStringLiteral("<strong>Classificação</strong>")
                 << QStringLiteral("<strong>Superfície de Projeção:</strong> ") + surface
                 << QStringLiteral("<strong>Propriedades:</strong> ") + property;
        // The empty string is the separator between the classification and what follows. It is
        // compared for equality below, so exactly one blank line must stand there.
        if (form != QLatin1String("classification"))
            expected << QString();
        if (form == QLatin1String("full"))
            expected << QStringLiteral("<strong>Características:</strong> ");
        if (form != QLatin1String("classification"))
            expected << QStringLiteral("<strong>Fonte:</strong> ");
    }
    // The sizes must agree before the loop, which indexes both lists by the same position.
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Labels ending in ":</strong> " have free text after them, so just their start is fixed
        // and at least two more characters are required. Lines with a known ending, such as the
        // surface "Cônica.", must match in full, as must the classification heading, which has no
        // colon.
        QVERIFY2(lines.at(i).startsWith(expected.at(i)), qPrintable(lines.at(i)));
        // The prose lines carry text after their label.
        if (expected.at(i).endsWith(QLatin1String(":</strong> ")))
            QVERIFY2(lines.at(i).size() > expected.at(i).size() + 1, qPrintable(lines.at(i)));
        else
            QCOMPARE(lines.at(i), expected.at(i));
    }
}

// Provides a main with a QApplication, which the widgets need. The moc output is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestProjectionDlg)
#include "tst_projectionDlg.moc"

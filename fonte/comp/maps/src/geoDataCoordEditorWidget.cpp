/*
 * Edits the spatial reference of one or more objects and, when coordinates are given, their x and
 * y. One combo holds the type and another the projection, while m_choices runs parallel to the
 * second and holds the reference behind each entry. A change in either combo can change the other
 * through typeChosen() and projectionChosen(), with m_updating stopping the echo.
 * checkCoordinates() judges the form before its results are read, and referenceCodes() then tells
 * for each reference whether it is kept, cleared or replaced. When GIS support is refused the form
 * turns read-only and the references are reported as given.
 */
#include "geoDataCoordEditorWidget.h"

#include "callStack.h"
#include "epsgCrsList.h"
#include "geoData.h"
#include "projectionDlg.h"
#include "qtNumberText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>

#include <cmath>

namespace {

// Enter in a field with its own action does that action and stays in the form: a dialog would
// otherwise take the same Enter for its default button (the New project's Ok).
class MapsEnterRunsAction : public QObject
{
public:
    // The field is the parent as well as the watched object, so the filter lives exactly as long
    // as the field and nobody has to store or delete it.
    MapsEnterRunsAction(QLineEdit *field, std::function<void()> action)
        : QObject(field), m_field(field), m_action(std::move(action))
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Both the main and the keypad Enter count. An empty field has nothing to run, so
            // there Enter goes on its normal way and can still reach the dialog's default button.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_field->text().trimmed().isEmpty()) {
                m_action();
                // Returning true ends the event here: neither the field nor the dialog sees the
                // key, so Enter runs the action once and does not also raise the field's
                // editingFinished.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_field;
    std::function<void()> m_action;
};
// The empty test comes first because an empty reference is not geographic either and would
// otherwise count as projected. Whatever is neither empty nor geographic is Projected: EPSG 4326
// gives LatLong, EPSG 31983 gives Projected.
int geoDataTypeOf(const OGRSpatialReference &reference)
{
    if (reference.IsEmpty())
        return GeoDataCoordEditorWidget::NoProjection;
    return reference.IsGeographic() ? GeoDataCoordEditorWidget::LatLong : GeoDataCoordEditorWidget::Projected;
}

// Gives one reference for each text, in the same order, so that the positions in referenceCodes()
// match the texts the caller passed.
QList<OGRSpatialReference> geoDataFromTexts(const QList<QString> &texts)
{
    QList<OGRSpatialReference> references;
    for (const QString &text : texts)
        references.append(spatialReferenceFromWkt(text));
    return references;
}
} // namespace

// Takes references that already exist as OGR objects, so it goes straight to build() without
// asking gisAvailable().
GeoDataCoordEditorWidget::GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *,
                                                   const QList<OGRSpatialReference> &spatialReferences,
                                                   QWidget *parent, const QList<QPair<double, double>> &coordinates,
                                                   Qt::WindowFlags flags)
    : QWidget(parent, flags), m_references(spatialReferences)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::GeoDataCoordEditorWidget");
    build(previousInTabOrder, coordinates);
}

GeoDataCoordEditorWidget::GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *,
                                                   const QList<QString> &spatialReferences, QWidget *parent,
                                                   const QList<QPair<double, double>> &coordinates,
                                                   Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::GeoDataCoordEditorWidget");
    QString refusal;
    // Asked before any text is turned into a reference, so the refused path builds its form
    // without parsing a projection.
    if (!gisAvailable(&refusal)) {
        m_gisRefused = true;
        // The texts are kept as received, since resultingProjectionWkt() must be able to hand the
        // same text back when nothing can be parsed.
        m_referenceTexts = spatialReferences;
        buildRefused(previousInTabOrder, coordinates, refusal);
        return;
    }
    m_references = geoDataFromTexts(spatialReferences);
    build(previousInTabOrder, coordinates);
}

GeoDataCoordEditorWidget::~GeoDataCoordEditorWidget()
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::~GeoDataCoordEditorWidget");
}

// Creates the widgets, then sets their first state, then connects the signals. The order matters:
// the slots use fields of both axes and the format buttons, which do not exist until late in this
// method.
void GeoDataCoordEditorWidget::build(QWidget *previousInTabOrder, const QList<QPair<double, double>> &coordinates)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::build");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("typeCmb"));
    m_type->addItem(tr("Projetada"), int(Projected));
    m_type->addItem(tr("Lat/Long"), int(LatLong));
    m_type->addItem(tr("Sem projeção"), int(NoProjection));
    m_projection = new QComboBox(this);
    m_projection->setObjectName(QStringLiteral("projectionCmb"));
    // The data of an entry tells its kind: 0 is no projection, a positive number is an EPSG code,
    // -1 is a reference held only in m_choices, and -2 stands for several different references.
    // Every item added here needs a matching append to m_choices, or later indexes point at the
    // wrong reference.
    m_projection->addItem(tr("Nenhuma"), 0);
    m_choices.append(OGRSpatialReference());
    const QList<QPair<int, QString>> systems = {
        {4326, QStringLiteral("WGS 84")},
        {4674, QStringLiteral("SIRGAS 2000")},
        {4618, QStringLiteral("SAD69")},
        {31983, QStringLiteral("SIRGAS 2000 / UTM 23S")},
        {31984, QStringLiteral("SIRGAS 2000 / UTM 24S")},
        {31985, QStringLiteral("SIRGAS 2000 / UTM 25S")},
        {29193, QStringLiteral("SAD69 / UTM 23S")},
        {29194, QStringLiteral("SAD69 / UTM 24S")},
    };
    // The listed systems are built when chosen; the combo's data is the EPSG code.
    for (const auto &system : systems) {
        m_projection->addItem(QStringLiteral("%1 (EPSG:%2)").arg(system.second).arg(system.first), system.first);
        // An empty reference holds the place until spatialReference() needs it, so opening the
        // form does not build all eight systems.
        m_choices.append(OGRSpatialReference());
    }
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("projectionSearchLed"));
    m_search->setPlaceholderText(tr("Código EPSG ou nome"));
    m_datum = new QLabel(this);
    m_datum->setObjectName(QStringLiteral("datumLbl"));
    // The type is chosen with radio buttons; the combo behind them stays the one state.
    m_type->hide();
    auto *typeGroup = new QGroupBox(tr("Tipo:"), this);
    typeGroup->setObjectName(QStringLiteral("typeGrb"));
    auto *typeRow = new QHBoxLayout(typeGroup);
    const QList<QPair<int, QString>> typeButtons = {{int(DifferentTypes), tr("Tipos diferentes")},
                                                    {int(Projected), tr("Projetada")},
                                                    {int(LatLong), tr("Lat/Long")},
                                                    {int(NoProjection), tr("Sem projeção")}};
    // Object names by position: the order must be that of typeButtons above, as the loop reads
    // both with the same index.
    static const char *const typeNames[] = {"multiTypesRdb", "projectedRdb", "latlongRdb", "noProjectionRdb"};
    for (int i = 0; i < typeButtons.size(); ++i) {
        auto *button = new QRadioButton(typeButtons.at(i).second, typeGroup);
        button->setObjectName(QString::fromLatin1(typeNames[i]));
        typeRow->addWidget(button);
        const int code = typeButtons.at(i).first;
        m_typeButtons.insert(code, button);
        // Only the button being switched on acts. The combo is left alone when it already has this
        // type, and the findData() test covers "Tipos diferentes", which is in the combo only when
        // the given types differ.
        connect(button, &QRadioButton::toggled, this, [this, code](bool on) {
            if (on && type() != code && m_type->findData(code) >= 0)
                m_type->setCurrentIndex(m_type->findData(code));
        });
    }
    layout->addWidget(typeGroup, 0, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Projeção:"), this), 1, 0);
    layout->addWidget(m_projection, 1, 1);
    m_define = new QPushButton(tr("Definir Projeção/Datum"), this);
    m_define->setObjectName(QStringLiteral("projectionBtn"));
    layout->addWidget(m_define, 1, 2);
    layout->addWidget(m_search, 2, 1);
    layout->addWidget(m_datum, 3, 1);

    // The common type and projection of the references given.
    int commonType = -1;
    bool sameReference = true;
    for (int i = 0; i < m_references.size(); ++i) {
        const int t = geoDataTypeOf(m_references.at(i));
        // The first reference sets the type and a different one turns it into DifferentTypes,
        // which no later reference can undo: Projected, LatLong, LatLong gives Projected, then
        // DifferentTypes, and stays there.
        commonType = i == 0 ? t : (commonType == t ? t : int(DifferentTypes));
        if (i > 0 && sameReference && !spatialReferencesSame(m_references.first(), m_references.at(i)))
            sameReference = false;
    }
    // The entry exists only in this case, and updateWidgets() shows the matching radio button by
    // looking for it in the combo.
    if (commonType == DifferentTypes)
        m_type->addItem(tr("(valores diferentes)"), int(DifferentTypes));
    m_updating = true;
    m_type->setCurrentIndex(m_type->findData(commonType < 0 ? int(NoProjection) : commonType));
    // Differing references get an entry of their own, marked -2, so that leaving it selected means
    // each object keeps what it has. Their types may still be equal, for example two different UTM
    // zones.
    if (!m_references.isEmpty() && !sameReference) {
        m_projection->addItem(tr("(valores diferentes)"), -2);
        m_choices.append(OGRSpatialReference());
        m_projection->setCurrentIndex(m_projection->count() - 1);
    } else if (!m_references.isEmpty() && !m_references.first().IsEmpty()) {
        const OGRSpatialReference &given = m_references.first();
        const char *code = given.GetAuthorityCode(nullptr);
        // A code that is not a number reads as 0 and finds "Nenhuma" at index 0. The test for an
        // index above 0 sends that case, like a code that is not listed, to addProjection().
        const int listed = code ? m_projection->findData(QByteArray(code).toInt()) : -1;
        if (listed > 0) {
            // The object's own definition takes the placeholder's seat, so spatialReference()
            // returns it and does not build another from the code.
            m_choices[listed] = given;
            m_projection->setCurrentIndex(listed);
        } else {
            // OGR returns a null name for a reference that has none, so the label falls back to an
            // empty text.
            const char *name = given.GetName();
            m_projection->setCurrentIndex(addProjection(given, QString::fromUtf8(name ? name : "")));
        }
    }
    m_updating = false;
    // Called by hand because the combo is not connected yet. It fills the datum label and, as
    // m_updating is off again, sets the type from the projection, except for the -2 entry, where
    // the type found above stands.
    projectionChosen(m_projection->currentIndex());

    m_hasCoordinates = !coordinates.isEmpty();
    // Degrees, minutes and seconds are offered for exactly one pair. With several pairs a field
    // may hold the "(valores diferentes)" text, which cannot be split.
    m_singlePair = coordinates.size() == 1;
    m_x = new QLineEdit(this);
    m_x->setObjectName(QStringLiteral("xLed"));
    m_y = new QLineEdit(this);
    m_y->setObjectName(QStringLiteral("yLed"));
    m_xLabel = new QLabel(this);
    m_yLabel = new QLabel(this);
    for (int i = 0; i < 2; ++i) {
        Axis &axis = m_axes[i];
        // The degrees field is m_x or m_y itself: the same field shows the whole decimal value or
        // just the degrees, depending on the format.
        axis.degrees = i ? m_y : m_x;
        axis.minutes = new QLineEdit(this);
        axis.minutes->setObjectName(i ? QStringLiteral("yCoordMinLed") : QStringLiteral("xCoordMinLed"));
        axis.minutes->setToolTip(tr("Minutos: informar um inteiro positivo menor que 60"));
        axis.seconds = new QLineEdit(this);
        axis.seconds->setObjectName(i ? QStringLiteral("yCoordSecLed") : QStringLiteral("xCoordSecLed"));
        axis.seconds->setToolTip(tr("Segundos: informar um real positivo menor que 60"));
        auto *row = new QHBoxLayout;
        row->addWidget(axis.degrees);
        // The marks, minutes and seconds are gathered in one list so that updateWidgets() shows or
        // hides them together; convertAxis() relies on the minutes field standing for the whole
        // group.
        axis.dmsWidgets << new QLabel(QStringLiteral("<b>º</b>"), this) << axis.minutes
                        << new QLabel(QStringLiteral("<b>'</b>"), this) << axis.seconds
                        << new QLabel(QStringLiteral("<b>''</b>"), this);
        for (QWidget *w : axis.dmsWidgets) {
            row->addWidget(w);
            if (auto *label = qobject_cast<QLabel *>(w))
                label->setMaximumWidth(15);
        }
        for (QLineEdit *edit : {axis.degrees, axis.minutes, axis.seconds})
            edit->setValidator(new QtNumberValidator(edit));
        layout->addWidget(i ? m_yLabel : m_xLabel, 4 + i, 0);
        layout->addLayout(row, 4 + i, 1);
    }
    m_formatLabel = new QLabel(tr("Formato:"), this);
    m_decimal = new QRadioButton(tr("Graus decimais"), this);
    m_decimal->setObjectName(QStringLiteral("decimalRdb"));
    m_degMinSec = new QRadioButton(tr("Graus, minutos e segundos"), this);
    m_degMinSec->setObjectName(QStringLiteral("degMinSecRdb"));
    m_decimal->setChecked(true);
    auto *formats = new QButtonGroup(this);
    formats->addButton(m_decimal);
    formats->addButton(m_degMinSec);
    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(m_decimal);
    formatRow->addWidget(m_degMinSec);
    layout->addWidget(m_formatLabel, 6, 0);
    layout->addLayout(formatRow, 6, 1);
    // setCoordinateText() reads the first value of its list, so it must not be called when no
    // coordinates were given.
    if (m_hasCoordinates) {
        QList<double> xs, ys;
        for (const auto &pair : coordinates) {
            xs.append(pair.first);
            ys.append(pair.second);
        }
        setCoordinateText(m_x, xs);
        setCoordinateText(m_y, ys);
    }
    // The starting texts are read back from the fields and serve as the baseline for telling
    // whether a coordinate was changed. For several objects with unequal values the baseline is
    // the "(valores diferentes)" text itself.
    m_initialX = m_x->text();
    m_initialY = m_y->text();
    for (QWidget *w : {static_cast<QWidget *>(m_xLabel), static_cast<QWidget *>(m_yLabel),
                       static_cast<QWidget *>(m_x), static_cast<QWidget *>(m_y)})
        w->setVisible(m_hasCoordinates);
    // Hides the minutes and seconds before any conversion can run, which gives convertAxis() a
    // true starting state: decimal degrees shown.
    updateWidgets();
    connect(m_decimal, &QRadioButton::toggled, this, &GeoDataCoordEditorWidget::geoCoordFormatChanged);
    connect(m_degMinSec, &QRadioButton::toggled, this, &GeoDataCoordEditorWidget::geoCoordFormatChanged);

    // Connected only now. An earlier connection would have let the index changes above reach
    // typeChosen(), and through it updateWidgets(), before the format label and the axis fields
    // were created.
    connect(m_projection, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeoDataCoordEditorWidget::projectionChosen);
    connect(m_type, qOverload<int>(&QComboBox::currentIndexChanged), this, &GeoDataCoordEditorWidget::typeChosen);
    connect(m_search, &QLineEdit::editingFinished, this, &GeoDataCoordEditorWidget::searchProjection);
    // Enter is caught by the filter, while leaving the field comes through editingFinished. Both
    // end in the same search, which changes nothing if its result is already selected.
    new MapsEnterRunsAction(m_search, [this]() { searchProjection(); });
    connect(m_define, &QPushButton::clicked, this, &GeoDataCoordEditorWidget::defineProjection);
    if (previousInTabOrder)
        QWidget::setTabOrder(previousInTabOrder, m_type);
    QWidget::setTabOrder(m_type, m_projection);
    QWidget::setTabOrder(m_projection, m_search);
    QWidget::setTabOrder(m_search, m_x);
    QWidget::setTabOrder(m_x, m_axes[0].minutes);
    QWidget::setTabOrder(m_axes[0].minutes, m_axes[0].seconds);
    QWidget::setTabOrder(m_axes[0].seconds, m_y);
    QWidget::setTabOrder(m_y, m_axes[1].minutes);
    QWidget::setTabOrder(m_axes[1].minutes, m_axes[1].seconds);
    QWidget::setTabOrder(m_axes[1].seconds, m_decimal);
    QWidget::setTabOrder(m_decimal, m_degMinSec);
}

// Builds the form used when GIS support is missing: the reason, and the coordinates as read-only
// texts. No signal is connected, since updateWidgets() and convertAxis() need the type buttons and
// the minutes fields, which are not created here.
void GeoDataCoordEditorWidget::buildRefused(QWidget *previousInTabOrder,
                                            const QList<QPair<double, double>> &coordinates, const QString &refusal)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::buildRefused");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Lines of their own, not wrapped: a dialog's fixed first size does not follow a wrapped
    // label's height, and the reason (a library's path) would be cut.
    QString lines = refusal;
    const int colon = lines.indexOf(QLatin1String(": "));
    // Only the first ": " becomes a line break, so "a: b: c" is shown as "a:" above "b: c".
    if (colon > 0)
        lines.replace(colon, 2, QStringLiteral(":\n"));
    auto *told = new QLabel(lines + QLatin1Char('\n') + tr("Sem elas, a projeção e as coordenadas ficam como estão."),
                            this);
    told->setObjectName(QStringLiteral("gisRefusedLbl"));
    told->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(told, 0, 0, 1, 2);
    // The accessors' widgets, never shown: nothing here can change a reference.
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("typeCmb"));
    m_projection = new QComboBox(this);
    m_projection->setObjectName(QStringLiteral("projectionCmb"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("projectionSearchLed"));
    m_define = new QPushButton(tr("Definir Projeção/Datum"), this);
    m_define->setObjectName(QStringLiteral("projectionBtn"));
    m_decimal = new QRadioButton(tr("Graus decimais"), this);
    m_degMinSec = new QRadioButton(tr("Graus, minutos e segundos"), this);
    for (QWidget *w : {static_cast<QWidget *>(m_type), static_cast<QWidget *>(m_projection),
                       static_cast<QWidget *>(m_search), static_cast<QWidget *>(m_define),
                       static_cast<QWidget *>(m_decimal), static_cast<QWidget *>(m_degMinSec)}) {
        w->setEnabled(false);
        w->hide();
    }
    m_x = new QLineEdit(this);
    m_x->setObjectName(QStringLiteral("xLed"));
    m_y = new QLineEdit(this);
    m_y->setObjectName(QStringLiteral("yLed"));
    m_xLabel = new QLabel(tr("Coord. X:"), this);
    m_yLabel = new QLabel(tr("Coord. Y:"), this);
    QList<double> xs, ys;
    for (const auto &pair : coordinates) {
        xs.append(pair.first);
        ys.append(pair.second);
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit *edit = i ? m_y : m_x;
        edit->setReadOnly(true);
        if (!coordinates.isEmpty())
            setCoordinateText(edit, i ? ys : xs);
        // The axis points at its field here too, so that code reading a coordinate through m_axes
        // finds one.
        m_axes[i].degrees = edit;
        layout->addWidget(i ? m_yLabel : m_xLabel, 1 + i, 0);
        layout->addWidget(edit, 1 + i, 1);
        edit->setVisible(!coordinates.isEmpty());
        (i ? m_yLabel : m_xLabel)->setVisible(!coordinates.isEmpty());
    }
    m_initialX = m_x->text();
    m_initialY = m_y->text();
    if (previousInTabOrder)
        QWidget::setTabOrder(previousInTabOrder, m_x);
    QWidget::setTabOrder(m_x, m_y);
}

bool GeoDataCoordEditorWidget::showsDegMinSec() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::showsDegMinSec");
    // All three conditions are needed. The format button stays checked when the type leaves
    // LatLong, so its state alone would report minutes and seconds for a projected coordinate.
    return m_singlePair && type() == LatLong && m_degMinSec->isChecked();
}

void GeoDataCoordEditorWidget::splitDecimal(const QString &decimal, QString *degrees, QString *minutes,
                                            QString *seconds)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::splitDecimal");
    double value = 0;
    // A text that is no number is moved whole into the degrees, with the other parts empty, so
    // what was typed stays visible and checkCoordinates() can refuse it.
    if (!qtReadNumber(decimal, &value)) {
        *degrees = decimal;
        minutes->clear();
        seconds->clear();
        return;
    }
    int d = 0, m = 0;
    double sec = 0;
    bool negative = false;
    decimalToDms(value, &d, &m, &sec, &negative);
    // Between -1 and 0 the degrees are 0: the field keeps the sign as "-0".
    *degrees = negative && d == 0 ? QStringLiteral("-0") : QString::number(d);
    *minutes = QString::number(m);
    *seconds = QString::number(sec, 'f', 6);
    // Six decimals can round up to a full minute: 59.9999996 prints as "60.000000", which
    // checkDegMinSec() would refuse. It is held just below 60 instead of being carried into the
    // minutes.
    if (*seconds == QLatin1String("60.000000"))
        *seconds = QStringLiteral("59.999999");
}

double GeoDataCoordEditorWidget::degMinSecValue(const QString &degrees, const QString &minutes,
                                                const QString &seconds)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::degMinSecValue");
    const QString d = degrees.trimmed();
    double sec = 0;
    qtReadNumber(seconds, &sec);
    // The sign comes from the text, not from the number: "-0" converts to 0, and without the flag
    // "-0", "30", "0" could not be told from "0", "30", "0".
    return dmsToDecimal(d.toInt(), minutes.trimmed().toInt(), sec, d.startsWith(QLatin1Char('-')));
}

// Moves an axis between the two formats when the one shown is not the one wanted, and otherwise
// does nothing, so it may be called freely. It must run before updateWidgets(), which changes the
// visibility that tells which format is shown.
void GeoDataCoordEditorWidget::convertAxis(Axis &axis)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::convertAxis");
    // The minutes field is hidden while the axis shows decimal degrees.
    const bool shownAsDms = !axis.minutes->isHidden();
    // The test above uses isHidden(), which is about the field itself; isVisible() would also be
    // false while the window has not been shown yet.
    const bool wantDms = showsDegMinSec();
    if (wantDms && !shownAsDms) {
        const QString decimal = axis.degrees->text();
        // The last texts of both formats are remembered. If the decimal text is the one already
        // split, its parts are reused and nothing is computed again.
        if (decimal != axis.decimalText) {
            axis.decimalText = decimal;
            splitDecimal(decimal, &axis.degreesText, &axis.minutesText, &axis.secondsText);
        }
        axis.degrees->setText(axis.degreesText);
        axis.minutes->setText(axis.minutesText);
        axis.seconds->setText(axis.secondsText);
    } else if (!wantDms && shownAsDms) {
        const QString d = axis.degrees->text(), m = axis.minutes->text(), sec = axis.seconds->text();
        // Only an edit in one of the three fields causes a new decimal value, which has six
        // decimals. Without this test, switching back and forth would shorten an untouched
        // "12.3456789012345" to "12.345679".
        if (d != axis.degreesText || m != axis.minutesText || sec != axis.secondsText) {
            axis.degreesText = d;
            axis.minutesText = m;
            axis.secondsText = sec;
            axis.decimalText = QString::number(degMinSecValue(d, m, sec), 'f', 6);
        }
        axis.degrees->setText(axis.decimalText);
    }
}

void GeoDataCoordEditorWidget::updateWidgets()
{
    const int current = type();
    for (auto it = m_typeButtons.cbegin(); it != m_typeButtons.cend(); ++it) {
        // Setting the checks must not write back to the combo they are read from. A button that
        // loses its check because another gained it may still emit toggled(false), which the
        // connected slot ignores.
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(it.key() == current);
    }
    // "Tipos diferentes" only for objects whose types differ, and it stays once shown.
    m_typeButtons.value(int(DifferentTypes))->setVisible(m_type->findData(int(DifferentTypes)) >= 0);
    // The dialog needs to know whether to ask for a datum or a projected system, and these two
    // types do not tell.
    m_define->setEnabled(current != DifferentTypes && current != NoProjection);
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::updateWidgets");
    const bool latLong = type() == LatLong;
    const bool formatShown = m_singlePair && latLong;
    m_formatLabel->setVisible(formatShown);
    m_decimal->setVisible(formatShown);
    m_degMinSec->setVisible(formatShown);
    const bool dms = showsDegMinSec();
    // The parts of both axes change together, in step with showsDegMinSec(). After this the hidden
    // state of the minutes records the format for the next convertAxis().
    for (const Axis &axis : m_axes)
        for (QWidget *w : axis.dmsWidgets)
            w->setVisible(dms);
    m_xLabel->setText(latLong ? tr("Longitude:") : tr("Coord. X:"));
    m_yLabel->setText(latLong ? tr("Latitude:") : tr("Coord. Y:"));
    const QString east = tr("\n\nO sinal deste campo indica o hemisfério:\n  * Positivo: Leste\n  * Negativo: Oeste");
    const QString north = tr("\n\nO sinal deste campo indica o hemisfério:\n  * Positivo: Norte\n  * Negativo: Sul");
    // The ranges told here are those enforced later: whole degrees strictly inside the limit in
    // checkDegMinSec(), and decimal values up to and including it in checkCoordinates().
    if (formatShown && dms) {
        m_x->setToolTip(tr("Graus: informar um inteiro maior que -180 e menor que 180") + east);
        m_y->setToolTip(tr("Graus: informar um inteiro maior que -90 e menor que 90") + north);
    } else if (formatShown) {
        m_x->setToolTip(tr("Longitude: informar um real entre -180 e 180") + east);
        m_y->setToolTip(tr("Latitude: informar um real entre -90 e 90") + north);
    } else {
        m_x->setToolTip(QString());
        m_y->setToolTip(QString());
    }
}

void GeoDataCoordEditorWidget::geoCoordFormatChanged(bool checked)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::geoCoordFormatChanged");
    // One change of format makes two signals, off for one button and on for the other. Only the
    // second is handled, so each change converts the axes once.
    if (!checked || !m_singlePair)
        return;
    convertAxis(m_axes[0]);
    convertAxis(m_axes[1]);
    updateWidgets();
}

void GeoDataCoordEditorWidget::setCoordinateText(QLineEdit *edit, const QList<double> &values)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::setCoordinateText");
    // The list must not be empty. Values are compared exactly, so the smallest difference between
    // two objects already shows the "(valores diferentes)" text.
    for (double v : values) {
        if (v != values.first()) {
            edit->setText(tr("(valores diferentes)"));
            return;
        }
    }
    // Fifteen significant digits keep nearly all of a double and still print 0.1 as "0.1";
    // seventeen would give 0.10000000000000001.
    edit->setText(QString::number(values.first(), 'g', 15));
}

// Adds to the combo and to m_choices together and leaves the selection to the caller. Selecting
// before both are filled would make projectionChosen() look up a reference that is not there yet.
int GeoDataCoordEditorWidget::addProjection(const OGRSpatialReference &reference, const QString &label)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::addProjection");
    m_projection->addItem(label, -1);
    m_choices.append(reference);
    return m_projection->count() - 1;
}

QString GeoDataCoordEditorWidget::wktOfEpsg(int code)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::wktOfEpsg");
    return spatialReferenceToWkt(spatialReferenceFromEpsg(code));
}

// Returns the code of the first list entry that matches, or 0 when the text is empty or nothing
// matches; *name is written only on a match.
int GeoDataCoordEditorWidget::findEpsgCode(const QString &codeOrName, QString *name)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::findEpsgCode");
    QString text = codeOrName.trimmed();
    if (text.startsWith(QLatin1String("EPSG:"), Qt::CaseInsensitive))
        text = text.mid(5).trimmed();
    if (text.isEmpty())
        return 0;
    bool isCode = false;
    const int code = text.toInt(&isCode);
    for (const EpsgCrsEntry &entry : epsgCrsList()) {
        // A text that is a whole number is compared with codes alone, so "2000" looks for code
        // 2000 and does not find "SIRGAS 2000". Other texts match any part of a name, in either
        // case.
        if (isCode ? entry.code == code : entry.name.contains(text, Qt::CaseInsensitive)) {
            if (name)
                *name = entry.name;
            return entry.code;
        }
    }
    return 0;
}

void GeoDataCoordEditorWidget::searchProjection()
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::searchProjection");
    QString name;
    const int code = findEpsgCode(m_search->text(), &name);
    if (code <= 0)
        return;
    // A system already in the combo, listed from the start or added by an earlier search, is
    // reused and not added twice.
    int index = m_projection->findData(code);
    if (index < 0) {
        m_projection->addItem(QStringLiteral("%1 (EPSG:%2)").arg(name).arg(code), code);
        // The place is held by an empty reference, as for the listed systems; the positive code in
        // the item's data lets spatialReference() build it. It must be in m_choices before the
        // selection below.
        m_choices.append(OGRSpatialReference());
        index = m_projection->count() - 1;
    }
    m_projection->setCurrentIndex(index);
}

void GeoDataCoordEditorWidget::defineProjection()
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::defineProjection");
    // A geographic type asks for a datum alone; any other for a projected system.
    ProjectionDlg dialog(nullptr, m_references, type() == LatLong ? 2 : 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const OGRSpatialReference chosen = dialog.spatialReference();
    if (chosen.IsEmpty())
        return;
    int kind = 0;
    QString projection, datum;
    spatialReferenceDisplayNames(chosen, &kind, &projection, &datum);
    // A geographic system is named by its datum alone. A projected one reads "datum / projection",
    // unless it has no projection name, when the datum again stands alone.
    const QString label = kind == SpatialReferenceGeographic || projection.isEmpty()
                              ? datum
                              : QStringLiteral("%1 / %2").arg(datum, projection);
    // Every accepted dialog adds an entry of its own. Selecting it runs projectionChosen(), which
    // brings the datum label and the type into line.
    m_projection->setCurrentIndex(addProjection(chosen, label));
}

void GeoDataCoordEditorWidget::projectionChosen(int index)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::projectionChosen");
    // Read from the combo's current entry, so the index argument must be the selected one, as it
    // is in both the signal and the direct calls.
    const OGRSpatialReference chosen = spatialReference();
    int kind = 0;
    QString projection, datum;
    spatialReferenceDisplayNames(chosen, &kind, &projection, &datum);
    m_datum->setText(datum.isEmpty() ? QString() : tr("Datum: %1").arg(datum));
    // The datum label is refreshed even during an update, but the type is not touched then. The -2
    // entry leaves the type as it is too, because its empty reference would otherwise read as "Sem
    // projeção".
    if (m_updating || index < 0 || m_projection->itemData(index).toInt() == -2)
        return;
    // The type follows the projection chosen.
    m_updating = true;
    // This change of type runs typeChosen(), which converts and shows the axes for the new type.
    // With m_updating set it stops there and does not reset the projection just chosen.
    m_type->setCurrentIndex(m_type->findData(geoDataTypeOf(chosen)));
    m_updating = false;
}

void GeoDataCoordEditorWidget::typeChosen(int)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::typeChosen");
    // Leaving or entering LatLong can change the format shown, so the texts are converted while
    // the old visibility still tells what they hold.
    if (m_singlePair) {
        convertAxis(m_axes[0]);
        convertAxis(m_axes[1]);
    }
    updateWidgets();
    // Only "Sem projeção" forces a projection. Changing to another type leaves the selected one in
    // place, and checkCoordinates() refuses the pair if they do not agree.
    if (m_updating || type() != NoProjection)
        return;
    m_updating = true;
    m_projection->setCurrentIndex(0);
    m_updating = false;
    // Needed when the projection was already at index 0: the combo then emits nothing, and the
    // datum label would not be refreshed.
    projectionChosen(0);
}

int GeoDataCoordEditorWidget::type() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::type");
    return m_type->currentData().toInt();
}

OGRSpatialReference GeoDataCoordEditorWidget::spatialReference() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::spatialReference");
    const int index = m_projection->currentIndex();
    // Nothing selected (-1) and "Nenhuma" (0) both mean an empty reference.
    if (index <= 0 || index >= m_choices.size())
        return OGRSpatialReference();
    const int code = m_projection->itemData(index).toInt();
    // A system known only by its code is built on first use and kept in m_choices. If it comes out
    // empty the entry stays empty, so the next call tries again. The -2 entry is never built and
    // returns empty.
    if (m_choices.at(index).IsEmpty() && code > 0)
        const_cast<GeoDataCoordEditorWidget *>(this)->m_choices[index] = spatialReferenceFromEpsg(code);
    return m_choices.at(index);
}

QString GeoDataCoordEditorWidget::projectionWkt() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::projectionWkt");
    if (m_gisRefused)
        return QString();
    return spatialReferenceToWkt(spatialReference());
}

bool GeoDataCoordEditorWidget::checkCoordinates(QString &error) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::checkCoordinates");
    // Nothing could be edited, so there is nothing to refuse.
    if (m_gisRefused)
        return true;
    const int t = type();
    if (t == LatLong || t == Projected) {
        const int code = m_projection->currentData().toInt();
        const OGRSpatialReference chosen = code == -2 ? OGRSpatialReference() : spatialReference();
        // Several objects left with their own projections keep them.
        const bool mixed = code == -2;
        // The type and the projection must agree: LatLong with EPSG 31983 selected is refused,
        // since that system is projected, and so is LatLong with "Nenhuma". "Sem projeção" and
        // "Tipos diferentes" are not tested.
        if (!mixed && (t == LatLong ? !chosen.IsGeographic() : !chosen.IsProjected())) {
            error = tr("Uma projeção deve ser definida para o tipo de coordenadas \"%1\"").arg(m_type->currentText());
            return false;
        }
    }
    if (!m_hasCoordinates)
        return true;
    const bool dms = showsDegMinSec();
    for (const Axis &axis : m_axes) {
        QList<const QLineEdit *> fields{axis.degrees};
        if (dms)
            fields << axis.minutes << axis.seconds;
        for (const QLineEdit *edit : fields) {
            if (edit->text().trimmed().isEmpty()) {
                error = tr("O valor das coordenadas deve ser definido.");
                return false;
            }
        }
    }
    if (dms) {
        // The longitude is checked first and a failure ends the check, so the message is about the
        // first wrong axis.
        return checkDegMinSec(m_axes[0], 180, error) && checkDegMinSec(m_axes[1], 90, error);
    }
    for (int i = 0; i < 2; ++i) {
        const QLineEdit *edit = m_axes[i].degrees;
        // With several objects an untouched field may hold "(valores diferentes)". It has to be
        // let through before the number test below, which would refuse it.
        const QString text = edit->text().trimmed();
        // Several objects keep their values unless one is typed over them.
        if (!m_singlePair && text == (i ? m_initialY : m_initialX))
            continue;
        // Never a silent 0: a half-typed text such as "-" is refused.
        double value = 0;
        if (!qtReadNumber(text, &value)) {
            error = tr("O valor das coordenadas deve ser definido.");
            return false;
        }
        // The limits themselves are allowed: a longitude of 180 passes and 180.5 is refused.
        // Projected coordinates have no range here.
        if (t == LatLong && std::fabs(value) > (i ? 90.0 : 180.0)) {
            error = i ? tr("Latitude deve estar entre -90 e 90.") : tr("Longitude deve estar entre -180 e 180.");
            return false;
        }
    }
    return true;
}

bool GeoDataCoordEditorWidget::checkDegMinSec(const Axis &axis, double limit, QString &error) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::checkDegMinSec");
    // The limit also tells the axes apart: 180 is passed for the longitude and 90 for the
    // latitude.
    const QString prefix = limit > 90 ? tr("Longitude inválida: ") : tr("Latitude inválida: ");
    bool ok = false;
    const int degrees = axis.degrees->text().trimmed().toInt(&ok);
    // Strict on both sides, so that minutes and seconds cannot carry the value past the limit: the
    // largest longitude is 179 degrees, 59 minutes and just under 60 seconds. A text such as
    // "12.5" is refused as no integer.
    if (!ok || degrees <= -limit || degrees >= limit) {
        error = prefix + tr("\"graus\" deve ser um inteiro maior que -%1 e menor que %1.").arg(limit);
        return false;
    }
    const int minutes = axis.minutes->text().trimmed().toInt(&ok);
    if (!ok || minutes < 0 || minutes > 59) {
        error = prefix + tr("\"minutos\" deve ser um inteiro positivo menor que 60.");
        return false;
    }
    double seconds = 0;
    if (!qtReadNumber(axis.seconds->text(), &seconds) || seconds < 0 || seconds >= 60) {
        error = prefix + tr("\"segundos\" deve ser um real positivo menor que 60.");
        return false;
    }
    return true;
}

// Tells whether a coordinate holds a new, readable number. With several objects, typing over x
// alone gives true for x and false for y, so y can be left as it is in each object.
bool GeoDataCoordEditorWidget::hasCoordinateValue(bool second) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::hasCoordinateValue");
    if (m_gisRefused)
        return false;
    if (!m_hasCoordinates)
        return false;
    // In this format the field holds the degrees only, and comparing it with the decimal starting
    // text would report a change that nobody made.
    if (showsDegMinSec())
        return isCoordinateModified(second);
    const QLineEdit *edit = second ? m_y : m_x;
    return edit->text() != (second ? m_initialY : m_initialX) && qtReadNumber(edit->text(), nullptr);
}

bool GeoDataCoordEditorWidget::isCoordinateModified(bool second) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::isCoordinateModified");
    // For several objects there is no single starting value, so this answers false whatever was
    // typed; hasCoordinateValue() is the one that covers them.
    if (!m_singlePair)
        return false;
    const Axis &axis = m_axes[second ? 1 : 0];
    const QString &initial = second ? m_initialY : m_initialX;
    if (showsDegMinSec()) {
        QString d, m, sec;
        // The starting text is split the same way as the one shown, so rounding the seconds does
        // not count as a change.
        splitDecimal(initial, &d, &m, &sec);
        return d != axis.degrees->text() || m != axis.minutes->text() || sec != axis.seconds->text();
    }
    // Texts are compared, not numbers: "10.0" typed over "10" counts as modified.
    return axis.degrees->text().trimmed() != initial;
}

// Converts what is shown, without reporting a text it cannot read; hasCoordinateValue() and
// checkCoordinates() are the ones that tell.
double GeoDataCoordEditorWidget::coordinateValue(bool second) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::coordinateValue");
    const Axis &axis = m_axes[second ? 1 : 0];
    if (showsDegMinSec())
        return degMinSecValue(axis.degrees->text(), axis.minutes->text(), axis.seconds->text());
    double value = 0;
    qtReadNumber(axis.degrees->text(), &value);
    return value;
}

// Answers for exactly one object. An empty text can mean that the reference was cleared, that it
// was empty already, or that there is not one single reference to speak of.
QString GeoDataCoordEditorWidget::resultingProjectionWkt() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::resultingProjectionWkt");
    if (m_gisRefused)
        return m_referenceTexts.size() == 1 ? m_referenceTexts.first() : QString();
    const QList<int> codes = referenceCodes();
    if (codes.size() != 1)
        return QString();
    if (codes.first() == KeepReference)
        return spatialReferenceToWkt(m_references.first());
    if (codes.first() == ClearReference)
        return QString();
    return projectionWkt();
}

// Gives one code for each reference, in the order received. With references A and B, and A chosen
// under its own type, the result is KeepReference for A and SetReference for B.
QList<int> GeoDataCoordEditorWidget::referenceCodes() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::referenceCodes");
    if (m_gisRefused)
        return QList<int>(m_referenceTexts.size(), int(KeepReference));
    QList<int> codes;
    const int t = type();
    const int data = m_projection->currentData().toInt();
    const OGRSpatialReference chosen = data == -2 ? OGRSpatialReference() : spatialReference();
    for (const OGRSpatialReference &reference : m_references) {
        int code = KeepReference;
        // A reference that is already empty is kept, not cleared, so an object without projection
        // is not reported as changed.
        if (t == NoProjection && !reference.IsEmpty())
            code = ClearReference;
        else if ((t == Projected || t == LatLong) && !chosen.IsEmpty() && !spatialReferencesSame(chosen, reference))
            code = SetReference;
        // "Tipos diferentes", the -2 entry and an empty choice under a real type match neither
        // case above, so the code stays KeepReference.
        codes.append(code);
    }
    return codes;
}

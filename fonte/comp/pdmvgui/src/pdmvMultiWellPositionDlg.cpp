/*
 * Lets the user place the wells of a multi-well display along an axis: proportionally to distance,
 * evenly spaced or by hand. The constructor copies positions, limits and mode from the display,
 * has two Lua scripts draw a position graph and a map, and only then connects the controls. The
 * slots change this working copy and refresh markers, axes and fields from it; applyPositions
 * alone writes it to the display. Wells are addressed by one index throughout: list row, position,
 * marker and map point, so these sequences have to stay parallel. Edits keep a well between its
 * neighbours, which the slider arithmetic and the uniqueness check rely on.
 */
#include "pdmvMultiWellPositionDlg.h"

#include "geoData.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "luaSandbox.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuWellSymbol.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvToolkitLua.h"
#include "qtNumberText.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgLineSeries.h"
#include "sgLuaModule.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "sgtTaskManagerBase.h"
#include "wellMapPointSeriesMultiWellPosition.h"
#include "wellMapTipTask.h"

#include <memory>
#include <optional>
#include <QCoreApplication>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include <lua.hpp>

namespace {
// One sink for all dialogs of this class, created on first use. While it is empty, messages go to
// a message box.
PdmvMultiWellPositionDlg::MessageSink &pdmvMwpSink()
{
    static PdmvMultiWellPositionDlg::MessageSink sink;
    return sink;
}

// Equal within 1e-12, or within 1e-8 of the larger magnitude. Thus 1000000 and 1000000.001 count
// as equal, since 0.001 is below 0.01, while 1 and 1.001 do not. The absolute part is needed near
// zero, where the relative bound shrinks to nothing.
bool pdmvMwpEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= qMax(std::fabs(a), std::fabs(b)) * 1e-8;
}

// Six significant digits: 1234.5678 shows as 1234.57. The members keep full precision; only the
// fields show this rounded text.
QString pdmvMwpText(double value)
{
    return QString::number(value, 'g', 6);
}

// Scripts are small drawings: a loop in one stops in well under a second.
const qint64 kPdmvMwpInstructionLimit = 20000000;
const size_t kPdmvMwpMemoryLimit = size_t(64) * 1024 * 1024;

const SgColor kPdmvMwpSelected(255, 0, 0);
const SgColor kPdmvMwpOther(0, 0, 255);

// Accepts a null marker and one without a style or pen; these simply keep their look.
void pdmvMwpMarkerColor(SgAxeMarker *marker, const SgColor &color)
{
    SgStyle *style = marker ? marker->style() : nullptr;
    if (style && style->pen())
        style->pen()->setColor(color);
}
} // namespace

// The order of the calls counts. initPositions has to run before the graphs, because the position
// script is given the number of wells and their values. The controls get their first state before
// the connections are made, so filling them does not run the slots.
PdmvMultiWellPositionDlg::PdmvMultiWellPositionDlg(PdmvMultiWellDisplay *display, QWidget *parent,
                                                   Qt::WindowFlags flags)
    : QDialog(parent, flags), m_display(display)
{
    buildForm();
    for (QLineEdit *edit : {m_xposLed, m_yposLed, m_distanceLed})
        edit->setValidator(new QtNumberValidator(edit));
    // The typed limits and position have no validator: it would keep Return and the focus leaving
    // from ending a text that is not yet a number ("-", "1e"), which was then dropped without a
    // word; their checks tell it.
    fillWellList();
    initPositions();
    QString error;
    if (!setupPositionGraph(&error) || !setupMapGraph(&error)) {
        message(tr("Erro carregando script..."), error);
        return;
    }
    switch (m_mode) {
    case PdmvMultiWellDisplay::Proportional:
        m_proportionalRdb->setChecked(true);
        break;
    case PdmvMultiWellDisplay::User:
        m_userRdb->setChecked(true);
        break;
    default:
        m_regularRdb->setChecked(true);
    }
    // The slider has no unit of its own: it is the percentage of the gap between the current
    // well's two neighbours.
    m_positionSld->setRange(0, 100);
    m_positionSld->setSingleStep(1);
    m_positionSld->setPageStep(10);
    showLimits();
    showAxisLimits();
    updateEnabledState();
    connect(m_okBtn, &QPushButton::clicked, this, &PdmvMultiWellPositionDlg::okPressed);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PdmvMultiWellPositionDlg::cancelPressed);
    connect(m_applyBtn, &QPushButton::clicked, this, &PdmvMultiWellPositionDlg::applyPressed);
    connect(m_wellLst, &QListWidget::currentRowChanged, this, &PdmvMultiWellPositionDlg::wellChanged);
    for (QRadioButton *button : {m_proportionalRdb, m_regularRdb, m_userRdb})
        connect(button, &QRadioButton::clicked, this, &PdmvMultiWellPositionDlg::typeChanged);
    connect(m_positionSld, &QSlider::valueChanged, this, &PdmvMultiWellPositionDlg::sliderPositionChanged);
    connect(m_leftLed, &QLineEdit::editingFinished, this, &PdmvMultiWellPositionDlg::limitsChanged);
    connect(m_rightLed, &QLineEdit::editingFinished, this, &PdmvMultiWellPositionDlg::limitsChanged);
    connect(m_wellPosLed, &QLineEdit::editingFinished, this, &PdmvMultiWellPositionDlg::positionChanged);
    // Wells at one point cannot be told apart by distance.
    for (int i = 1; i < m_proportional.size(); ++i) {
        if (pdmvMwpEqual(m_proportional.at(i), m_proportional.at(i - 1))) {
            // For example 0, 500, 500 turns the choice off. The mode itself is not changed here,
            // so a display already in proportional mode still opens in it.
            m_proportionalRdb->setEnabled(false);
            break;
        }
    }
    // No well is current until the list says so. The row signal is connected by now, so selecting
    // the first row runs wellChanged, which fills the fields and colours the markers.
    m_currentWell = -1;
    if (m_wellLst->count() > 0)
        m_wellLst->setCurrentRow(0);
}

PdmvMultiWellPositionDlg::~PdmvMultiWellPositionDlg()
{
    // The focused edit finishes its editing while the children go, after these members.
    for (QLineEdit *edit : {m_leftLed, m_rightLed, m_wellPosLed})
        disconnect(edit, nullptr, this, nullptr);
    // The graphics go first: their areas draw the series and sources kept here.
    m_mapCanvas->setGraphic(nullptr);
    m_positionCanvas->setGraphic(nullptr);
    // The series were built with plain pointers to the data sources, so they are destroyed before
    // them.
    m_mapSeries.reset();
    m_lineSeries.reset();
    m_posDataSrc.reset();
    m_wellDataSrc.reset();
    m_sectionDataSrc.reset();
    m_positionEnv.reset();
    m_mapEnv.reset();
}

// Redirects the messages of all these dialogs; an empty sink brings the message box back.
void PdmvMultiWellPositionDlg::setMessageSink(const MessageSink &sink)
{
    pdmvMwpSink() = sink;
}

// Creates the widgets and layouts only. Values and connections come later in the constructor,
// which needs all of these members set.
void PdmvMultiWellPositionDlg::buildForm()
{
    setWindowTitle(tr("Posicionamento dos Poços"));
    resize(644, 516);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);

    auto *wells = new QGroupBox(tr(" Poços: "), this);
    auto *wellGrid = new QGridLayout(wells);
    m_wellLst = new QListWidget(wells);
    m_wellLst->setObjectName(QStringLiteral("wellLst"));
    wellGrid->addWidget(m_wellLst, 0, 0, 2, 1);
    m_mapCanvas = new PdmvCanvas(wells);
    m_mapCanvas->setObjectName(QStringLiteral("wellDisplayWidget"));
    m_mapCanvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    wellGrid->addWidget(m_mapCanvas, 0, 1);
    wellGrid->setColumnStretch(1, 1);
    auto *coordinates = new QHBoxLayout;
    m_xposLed = new QLineEdit(wells);
    m_yposLed = new QLineEdit(wells);
    m_distanceLed = new QLineEdit(wells);
    m_xposLed->setObjectName(QStringLiteral("xposLed"));
    m_yposLed->setObjectName(QStringLiteral("yposLed"));
    m_distanceLed->setObjectName(QStringLiteral("distanceLed"));
    const QList<QPair<QString, QLineEdit *>> shown{
        {tr("X: "), m_xposLed}, {tr("Y : "), m_yposLed}, {tr("Distância: "), m_distanceLed}};
    for (const auto &entry : shown) {
        coordinates->addWidget(new QLabel(entry.first, wells));
        coordinates->addWidget(entry.second);
        // These fields only report the selected well's coordinates and distance; wellChanged
        // writes them.
        entry.second->setEnabled(false);
    }
    wellGrid->addLayout(coordinates, 1, 1);
    layout->addWidget(wells);

    auto *placing = new QGroupBox(tr(" Posicionamento: "), this);
    auto *placingGrid = new QGridLayout(placing);
    auto *modes = new QVBoxLayout;
    m_proportionalRdb = new QRadioButton(tr("Proporcional"), placing);
    m_proportionalRdb->setObjectName(QStringLiteral("proportionalRdb"));
    m_proportionalRdb->setToolTip(tr("Poços serão posicionados de acordo com suas coordenadas X,Y"));
    m_regularRdb = new QRadioButton(tr("Regular"), placing);
    m_regularRdb->setObjectName(QStringLiteral("regularRdb"));
    m_regularRdb->setToolTip(tr("Poços serão posicionados de maneira regularmente espaçada"));
    m_userRdb = new QRadioButton(tr("Usuário"), placing);
    m_userRdb->setObjectName(QStringLiteral("userRdb"));
    m_userRdb->setToolTip(tr("Poços serão posicionados de acordo com a definição do usuário"));
    modes->addWidget(m_proportionalRdb);
    modes->addWidget(m_regularRdb);
    modes->addWidget(m_userRdb);
    modes->addStretch();
    auto *edits = new QGridLayout;
    m_leftLed = new QLineEdit(placing);
    m_rightLed = new QLineEdit(placing);
    m_wellPosLed = new QLineEdit(placing);
    m_leftLed->setObjectName(QStringLiteral("leftLed"));
    m_rightLed->setObjectName(QStringLiteral("rightLed"));
    m_wellPosLed->setObjectName(QStringLiteral("wellPosLed"));
    edits->addWidget(new QLabel(tr("Esq.: "), placing), 0, 0);
    edits->addWidget(m_leftLed, 0, 1);
    edits->addWidget(new QLabel(tr("Dir.: "), placing), 1, 0);
    edits->addWidget(m_rightLed, 1, 1);
    edits->addWidget(new QLabel(tr("Poço: "), placing), 2, 0);
    edits->addWidget(m_wellPosLed, 2, 1);
    modes->addLayout(edits);
    placingGrid->addLayout(modes, 0, 0, 2, 1);
    m_positionCanvas = new PdmvCanvas(placing);
    m_positionCanvas->setObjectName(QStringLiteral("positionDisplayWidget"));
    m_positionCanvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    placingGrid->addWidget(m_positionCanvas, 0, 1);
    m_positionSld = new QSlider(Qt::Horizontal, placing);
    m_positionSld->setObjectName(QStringLiteral("positionSld"));
    m_positionSld->setToolTip(
        tr("Use a barra para controlar o posicionamento do poço quando em modo \"Usuário\""));
    placingGrid->addWidget(m_positionSld, 1, 1);
    placingGrid->setColumnStretch(1, 1);
    layout->addWidget(placing);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_applyBtn = new QPushButton(tr("Aplicar"), this);
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_applyBtn->setObjectName(QStringLiteral("applyBtn"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    // Return in a number field finishes that field only; it does not press Ok.
    for (QPushButton *button : {m_okBtn, m_applyBtn, m_cancelBtn})
        button->setAutoDefault(false);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_applyBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);
}

// Adds a row for every index of the display, with an empty name for a null well. Skipping one
// would shift the rows against the well indexes that wellChanged takes from the list.
void PdmvMultiWellPositionDlg::fillWellList()
{
    const int count = m_display ? m_display->numWells() : 0;
    for (int i = 0; i < count; ++i) {
        const PdmSharedWell well = m_display->well(i);
        const QString reclassification = well ? well->reclassification() : QString();
        m_wellLst->addItem(new QListWidgetItem(
            QIcon(PdmuWellSymbol::pixmap(PdmuWellSymbol::symbolIndex(reclassification), Qt::black, 22)),
            well ? well->name() : QString()));
    }
}

// Works out the distance positions in any mode, because switching to Proportional or User later
// starts from them. Distances follow the sections when the display has some, otherwise the wells
// themselves. Without a display the members keep their initial values.
void PdmvMultiWellPositionDlg::initPositions()
{
    if (!m_display)
        return;
    if (m_display->sections().isEmpty())
        m_display->wellDistancePositions(m_display->wellList(), &m_proportional, &m_defaultLeft, &m_defaultRight);
    else
        m_display->sectionDistancePositions(m_display->sections(), &m_proportional, &m_defaultLeft,
                                            &m_defaultRight);
    m_mode = m_display->displayPositions(&m_positions);
    // Positions that do not fit the wells are placed again by the mode.
    if (m_positions.size() != m_display->numWells()) {
        // Required by the call only; the limits of both cases are set below.
        double left = 0, right = 0;
        if (m_mode == PdmvMultiWellDisplay::Proportional)
            m_positions = m_proportional;
        else
            PdmvMultiWellDisplay::regularPositions(m_display->numWells(), &m_positions, &left, &right);
    }
    // Proportional positions are distances and take the limits computed with them, while the other
    // modes use a scale from 0 to 100.
    m_left = m_mode == PdmvMultiWellDisplay::Proportional ? m_defaultLeft : 0.0;
    m_right = m_mode == PdmvMultiWellDisplay::Proportional ? m_defaultRight : 100.0;
}

// Runs a script in a fresh sandboxed Lua state together with a new graphic for the canvas. On
// success the caller owns both and has to keep the state, since the setup function it calls next
// lives there. On failure both pointers are null and errorText tells why.
bool PdmvMultiWellPositionDlg::loadScript(PdmvCanvas *canvas, const QString &scriptName, SgGraphic **graphic,
                                          LuaEnv **env, QString *errorText)
{
    *graphic = nullptr;
    *env = nullptr;
    // Only the configuration folder: a file of that name in the working folder never runs.
    const QString path = pdmvFindConfigFile(scriptName);
    if (path.isEmpty()) {
        *errorText = tr("Script '%1' não encontrado!").arg(scriptName);
        return false;
    }
    // The opener is registered for the profile as a whole, not for this state, so one that is
    // already there is left alone. It has to be in place before newState opens the profile.
    if (!SandboxedLuaEnv::profileOpener(LuaSandboxProfile::Template))
        SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Template, sgLuaOpenTemplateProfile);
    auto lua = std::make_unique<SandboxedLuaEnv>();
    if (!lua->newState(LuaSandboxProfile::Template)) {
        *errorText = LuaEnv::outOfMemoryText();
        return false;
    }
    // The limits are set before doFile, so they already hold for the code that runs while the
    // script loads.
    lua->setInstructionLimit(kPdmvMwpInstructionLimit);
    lua->setMemoryLimit(kPdmvMwpMemoryLimit);
    lua->setProcessEvents(false);
    std::unique_ptr<SgGraphic> made(new SgGraphic("display", canvas));
    const int top = lua->top();
    const bool ok = lua->doFile(path, QString(), errorText);
    // Drops whatever the script returned. Its global functions stay in the state and are looked up
    // by name later.
    lua->setTop(top);
    if (!ok)
        return false;
    *graphic = made.release();
    *env = lua.release();
    return true;
}

// Calls the global setup function with the graphic and pushed arguments; the results stay on
// the stack on success, nothing is left on failure.
static bool pdmvMwpCallSetup(LuaEnv *env, const char *function, SgGraphic *graphic, int nArgs,
                             const std::function<void(lua_State *)> &pushArgs, int nResults, QString *errorText)
{
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    lua_getglobal(L, function);
    // A script without the function, or with another kind of value under that name, is reported
    // here instead of failing inside the call.
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, top);
        *errorText = QCoreApplication::translate("LuaEnv", "Função %1 não encontrada").arg(QLatin1String(function));
        return false;
    }
    pdmvPushToolkit(L, graphic, "SgGraphic");
    pushArgs(L);
    // The graphic pushed above is the first argument, hence the added one: with nArgs 2 the script
    // function receives three.
    if (!luaProtectedCall(env, 1 + nArgs, nResults, errorText)) {
        lua_settop(L, top);
        return false;
    }
    return true;
}

// Draws the wells' positions through SetupWellPosGraph, which returns two axes and a table of
// markers. These pointers are kept so that later moves change the drawing directly, without
// running the script again. On failure the graphic, state, axes and markers are all given up and
// the canvas gets nothing.
bool PdmvMultiWellPositionDlg::setupPositionGraph(QString *errorText)
{
    SgGraphic *graphic = nullptr;
    LuaEnv *env = nullptr;
    if (!loadScript(m_positionCanvas, QStringLiteral("wellPosGraph.lua"), &graphic, &env, errorText))
        return false;
    // Holds the graphic until the canvas takes it, so that the failure path cannot leak it.
    std::unique_ptr<SgGraphic> ownedGraphic(graphic);
    m_positionEnv.reset(env);
    const int n = int(m_positions.size());
    // The plain pointer is kept because updatePositionMarkers later writes new positions into this
    // same vector.
    m_posX = new std::vector<double>(m_positions.cbegin(), m_positions.cend());
    m_posDataSrc.reset(new SgVectorDataSrc("posDataSrc", m_posX, std::string(), new std::vector<double>(size_t(n), 0.0),
                                           std::string(), true, true, false, 0.0, false));
    SgVectorDataSrc *source = m_posDataSrc.get();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    bool ok = pdmvMwpCallSetup(
        env, "SetupWellPosGraph", graphic, 2,
        [n, source](lua_State *S) {
            lua_pushinteger(S, n);
            pdmvPushToolkit(S, source, "SgVectorDataSrc");
        },
        3, errorText);
    if (ok) {
        // The three results lie in order at -3, -2 and -1. They are read in place, before the
        // stack is cut back.
        m_firstAxe = pdmvToolkit<SgAxe>(L, -3, "SgAxe");
        m_secondAxe = pdmvToolkit<SgAxe>(L, -2, "SgAxe");
        if (lua_istable(L, -1)) {
            const int count = int(lua_objlen(L, -1));
            for (int i = 1; i <= count; ++i) {
                lua_rawgeti(L, -1, i);
                m_markers << pdmvToolkit<SgAxeMarker>(L, -1, "SgAxeMarker");
                // Each element read has to be popped again, or the table would no longer be at -1
                // for the next round.
                lua_pop(L, 1);
            }
        }
        // The dialog addresses one marker per well: a script that gives fewer is refused.
        if (!m_firstAxe || !m_secondAxe || m_markers.size() < n || m_markers.contains(nullptr)) {
            *errorText = tr("SetupWellPosGraph deve retornar dois eixos e um marcador por poço.");
            ok = false;
        }
    }
    lua_settop(L, top);
    if (!ok) {
        // The pointers refer to objects made for this drawing, so they are cleared together with
        // the graphic and not left dangling.
        m_firstAxe = m_secondAxe = nullptr;
        m_markers.clear();
        ownedGraphic.reset();
        m_positionEnv.reset();
        return false;
    }
    m_positionCanvas->setGraphic(ownedGraphic.release());
    m_positionCanvas->applyPaletteColors(QPalette::Active, true);
    // Brings the axes and markers to the dialog's current values, whatever the script set up
    // itself.
    showAxisLimits();
    updatePositionMarkers(-1);
    return true;
}

// Draws the map: a symbol per well and a line along the sections, or from well to well when there
// are none. With a project reference, coordinates are converted to it so that wells and vertices
// share one system. On success the canvas takes the graphic and a tip task is installed on it.
bool PdmvMultiWellPositionDlg::setupMapGraph(QString *errorText)
{
    SgGraphic *graphic = nullptr;
    LuaEnv *env = nullptr;
    if (!loadScript(m_mapCanvas, QStringLiteral("wellMapGraph.lua"), &graphic, &env, errorText))
        return false;
    std::unique_ptr<SgGraphic> ownedGraphic(graphic);
    m_mapEnv.reset(env);
    // None with GIS refused: the wells' and vertices' own coordinates are drawn.
    const std::optional<OGRSpatialReference> target =
        m_display ? m_display->projectReference() : std::optional<OGRSpatialReference>();
    const QList<PdmSharedWell> wells = m_display ? m_display->wellList() : QList<PdmSharedWell>();
    auto *wx = new std::vector<double>, *wy = new std::vector<double>, *wz = new std::vector<double>;
    for (const PdmSharedWell &well : wells) {
        // A null well still gives a point, at 0,0. Without it the later points would move up and
        // setSelectedIndex would mark the wrong well.
        double x = well ? well->x() : 0.0, y = well ? well->y() : 0.0;
        if (well && target)
            GeoData::wellPositionIn(well, *target, &x, &y);
        wx->push_back(x);
        wy->push_back(y);
        // The third value is the symbol number of the well's reclassification, the same number
        // that picks the icon in the list.
        wz->push_back(well ? double(PdmuWellSymbol::symbolIndex(well->reclassification())) : 0.0);
    }
    m_wellDataSrc.reset(new SgVectorDataSrc("wellDataSrc", wx, std::string(), wy, std::string(), wz, std::string(),
                                            true, true, true, false, 0.0, false));
    const QList<PdmSharedSection> sections = m_display ? m_display->sections() : QList<PdmSharedSection>();
    if (!sections.isEmpty()) {
        auto *sx = new std::vector<double>, *sy = new std::vector<double>;
        for (const PdmSharedSection &section : sections) {
            for (const PdmSectionVertex &vertex : section ? section->vertices() : PdmSectionVertexList()) {
                double x = vertex.x, y = vertex.y;
                PdmSharedWell onWell;
                // A vertex tied to a well of the display takes that well's position, so the line
                // passes exactly through its symbol.
                for (const PdmSharedWell &well : wells) {
                    if (well && !vertex.well.id().isNull() && well->id() == vertex.well.id())
                        onWell = well;
                }
                if (onWell && target)
                    GeoData::wellPositionIn(onWell, *target, &x, &y);
                else if (onWell) {
                    // No project reference: the well's stored coordinates are used, as for the
                    // symbols above.
                    x = onWell->x();
                    y = onWell->y();
                } else if (target)
                    transformPoint(&x, &y, spatialReferenceFromWkt(vertex.projection), *target);
                sx->push_back(x);
                sy->push_back(y);
            }
        }
        // The vertices of all sections stand one after another in this single source, so one
        // series draws them.
        m_sectionDataSrc.reset(new SgVectorDataSrc("sectionDataSrc", sx, std::string(), sy, std::string(), true,
                                                   true, false, 0.0, false));
    }
    m_mapSeries.reset(new WellMapPointSeriesMultiWellPosition("wellSymbolSerie", m_wellDataSrc.get()));
    m_mapSeries->setSelectedIndex(0);
    m_lineSeries.reset(new SgLineSeries("wellLineSerie", m_sectionDataSrc ? m_sectionDataSrc.get()
                                                                            : m_wellDataSrc.get()));
    m_lineSeries->setType(SgLineSeries::LINE_PLOT);
    WellMapPointSeriesMultiWellPosition *symbols = m_mapSeries.get();
    SgLineSeries *line = m_lineSeries.get();
    const bool ok = pdmvMwpCallSetup(
        env, "SetupWellMapGraph", graphic, 2,
        [symbols, line](lua_State *S) {
            pdmvPushToolkit(S, static_cast<SglWellSymbolSeries *>(symbols), "SglWellSymbolSeries");
            pdmvPushToolkit(S, static_cast<SgLineSeries *>(line), "SgLineSeries");
        },
        0, errorText);
    // The graphic and the Lua state go first, then the series that were handed to the script. The
    // data sources stay until the dialog is destroyed.
    if (!ok) {
        ownedGraphic.reset();
        m_mapEnv.reset();
        m_mapSeries.reset();
        m_lineSeries.reset();
        return false;
    }
    m_mapCanvas->setGraphic(ownedGraphic.release());
    m_mapCanvas->applyPaletteColors(QPalette::Active, true);
    // The canvas holds the graphic now, and the plain pointer is still good for setting it up. The
    // task is registered under IM_TIP before that interaction is switched on.
    auto *tasks = new SgtTaskManagerBase(graphic);
    graphic->setTaskManager(tasks);
    tasks->setTask(Sg::IM_TIP, new WellMapTipTask(graphic, graphic->painter(), m_display));
    tasks->setInteraction(Sg::IM_TIP);
    return true;
}

// Copies one position, or all of them for index -1, to the data vector and to the marker; both
// have to change or points and markers would drift apart. The loop stops at the shortest of the
// three sequences, and nothing happens before the position graph has its vector.
void PdmvMultiWellPositionDlg::updatePositionMarkers(int index)
{
    if (!m_posX)
        return;
    for (int i = 0; i < m_positions.size() && i < m_markers.size() && size_t(i) < m_posX->size(); ++i) {
        if (index != -1 && i != index)
            continue;
        (*m_posX)[size_t(i)] = m_positions.at(i);
        m_markers.at(i)->setVal(m_positions.at(i));
    }
    // The vector was written behind the source's back, so the source has to be told. Once after
    // the loop is enough for all the wells.
    m_posDataSrc->dataChanged();
}

// Both axes get the same limits, since they measure the same positions. They are null until the
// position graph is set up, and are skipped then.
void PdmvMultiWellPositionDlg::showAxisLimits()
{
    for (SgAxe *axe : {m_firstAxe, m_secondAxe}) {
        if (axe)
            axe->setLimits(m_left, m_right, true);
    }
}

// Asks for a full repaint, because the canvas cannot know which markers, axes or symbols were
// changed from here. A canvas without a graphic is left alone.
void PdmvMultiWellPositionDlg::repaint(PdmvCanvas *canvas)
{
    if (!canvas->graphic())
        return;
    canvas->setFullRepaint(true);
    canvas->update();
}

// Writes the fields from the members. limitsChanged also uses it to replace a rejected text with
// the limits still in force.
void PdmvMultiWellPositionDlg::showLimits()
{
    m_leftLed->setText(pdmvMwpText(m_left));
    m_rightLed->setText(pdmvMwpText(m_right));
}

// Slider and position field belong to the user mode, the limit fields to the proportional mode;
// the regular mode leaves nothing to edit.
void PdmvMultiWellPositionDlg::updateEnabledState()
{
    const bool user = m_mode == PdmvMultiWellDisplay::User;
    const bool proportional = m_mode == PdmvMultiWellDisplay::Proportional;
    m_positionSld->setEnabled(user);
    m_wellPosLed->setEnabled(user);
    m_leftLed->setEnabled(proportional);
    m_rightLed->setEnabled(proportional);
}

// Gives the open range in which a well may move. For positions 10, 40 and 90 with limits 0 and
// 100, well 1 gets 10 and 90, well 0 gets 0 and 40, and well 2 gets 40 and 100.
void PdmvMultiWellPositionDlg::neighbours(int well, double *previous, double *next) const
{
    *previous = well > 0 && well - 1 < m_positions.size() ? m_positions.at(well - 1) : m_left;
    *next = well >= 0 && well + 1 < m_positions.size() ? m_positions.at(well + 1) : m_right;
}

// Turns a position into a percentage of the gap between the neighbours, rounded to a whole step.
// Between 20 and 60, position 30 gives 10 * 100 / 40 = 25.
int PdmvMultiWellPositionDlg::positionToSlider(double position) const
{
    double previous = 0, next = 0;
    neighbours(m_currentWell, &previous, &next);
    // Stacked neighbours leave no room to slide.
    if (pdmvMwpEqual(previous, next))
        return 0;
    return int((position - previous) * 100.0 / (next - previous) + 0.5);
}

// The reverse of positionToSlider: between 20 and 60, step 25 gives 20 + 40 * 25 / 100 = 30. Steps
// 0 and 100 land exactly on a neighbour; if that is another well, applyPositions refuses the
// result.
double PdmvMultiWellPositionDlg::sliderToPosition(int value) const
{
    double previous = 0, next = 0;
    neighbours(m_currentWell, &previous, &next);
    return previous + (next - previous) * value / 100.0;
}

void PdmvMultiWellPositionDlg::showWellPosition(int index)
{
    if (index < 0 || index >= m_positions.size())
        return;
    m_wellPosLed->setText(pdmvMwpText(m_positions.at(index)));
    // setValue emits valueChanged, and sliderPositionChanged would write the rounded step back as
    // the position: 33.3 between 0 and 100 would become 33. The guard lets the slider move without
    // touching the data.
    m_sliderGuard = true;
    m_positionSld->setValue(m_mode == PdmvMultiWellDisplay::User ? positionToSlider(m_positions.at(index)) : 0);
    m_sliderGuard = false;
}

// Makes a list row the current well and shows it everywhere: coordinate fields, position, slider,
// marker colour and map symbol. A null well, or an index past the positions, leaves the previous
// one current.
void PdmvMultiWellPositionDlg::wellChanged(int index)
{
    const PdmSharedWell well = m_display ? m_display->well(index) : PdmSharedWell();
    if (!well || index >= m_positions.size())
        return;
    m_xposLed->setText(pdmvMwpText(well->x()));
    m_yposLed->setText(pdmvMwpText(well->y()));
    m_distanceLed->setText(index < m_proportional.size() ? pdmvMwpText(m_proportional.at(index)) : QString());
    // Has to be set before showWellPosition, because the slider value is computed from the
    // neighbours of m_currentWell.
    m_currentWell = index;
    showWellPosition(index);
    for (int i = 0; i < m_markers.size(); ++i)
        pdmvMwpMarkerColor(m_markers.at(i), i == index ? kPdmvMwpSelected : kPdmvMwpOther);
    repaint(m_positionCanvas);
    if (m_mapSeries)
        m_mapSeries->setSelectedIndex(index);
    repaint(m_mapCanvas);
}

// Switches the mode and replaces all positions by those of the new one. Positions set by hand are
// not kept for a later return to the user mode.
void PdmvMultiWellPositionDlg::typeChanged()
{
    const int mode = sender() == m_proportionalRdb ? PdmvMultiWellDisplay::Proportional
                     : sender() == m_regularRdb    ? PdmvMultiWellDisplay::Regular
                                                   : PdmvMultiWellDisplay::User;
    // Clicking the button that is already checked must not recompute the positions, which would
    // undo the user's edits.
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == PdmvMultiWellDisplay::Proportional) {
        m_positions = m_proportional;
    } else if (mode == PdmvMultiWellDisplay::Regular) {
        double left = 0, right = 0;
        PdmvMultiWellDisplay::regularPositions(int(m_positions.size()), &m_positions, &left, &right);
    } else {
        // The user mode starts from the distances rescaled to 0 to 100: with default limits 100
        // and 1100, a well at 350 goes to 250 / 1000 * 100 = 25. Limits typed by the user are not
        // considered, and an empty range puts the wells at 0.
        const double range = m_defaultRight - m_defaultLeft;
        for (int i = 0; i < m_positions.size() && i < m_proportional.size(); ++i)
            m_positions[i] = range != 0.0 ? (m_proportional.at(i) - m_defaultLeft) / range * 100.0 : 0.0;
    }
    updatePositionMarkers(-1);
    // The limits have to change before showWellPosition below, since they are the outer neighbours
    // of the first and last well in the slider arithmetic.
    m_left = mode == PdmvMultiWellDisplay::Proportional ? m_defaultLeft : 0.0;
    m_right = mode == PdmvMultiWellDisplay::Proportional ? m_defaultRight : 100.0;
    showLimits();
    showAxisLimits();
    showWellPosition(m_currentWell);
    repaint(m_positionCanvas);
    updateEnabledState();
}

// Takes both limits or neither. They must lie strictly outside the wells: with wells from 0 to
// 2400, a left limit of 0 is refused and -10 accepted. Comparing with the first and last distance
// alone relies on these being in order.
void PdmvMultiWellPositionDlg::limitsChanged()
{
    const QString title = tr("Erro validando limites...");
    double left = 0, right = 0;
    if (m_leftLed->text().trimmed().isEmpty() || m_rightLed->text().trimmed().isEmpty()) {
        message(title, tr("Limites são obrigatórios e não podem ser omitidos."));
    } else if (!qtReadNumber(m_leftLed->text(), &left) || !qtReadNumber(m_rightLed->text(), &right)) {
        message(title, tr("Os limites devem ser números."));
    } else if (!m_proportional.isEmpty() && left >= m_proportional.first()) {
        message(title, tr("Limite esquerdo deve ser menor que a posição do primeiro poço."));
    } else if (!m_proportional.isEmpty() && right <= m_proportional.last()) {
        message(title, tr("Limite direito deve ser maior que a posição do último poço."));
    } else {
        m_left = left;
        m_right = right;
        showAxisLimits();
        repaint(m_positionCanvas);
    }
    // Runs in every case: a refused text gives way to the old limits, and an accepted one is shown
    // in the dialog's number format.
    showLimits();
}

// Accepts a typed position only strictly between the neighbours, which keeps the wells in order.
// After a message the field and slider go back to the stored position.
void PdmvMultiWellPositionDlg::positionChanged()
{
    if (m_currentWell < 0 || m_currentWell >= m_positions.size())
        return;
    const QString title = tr("Erro validando posição...");
    double previous = 0, next = 0, value = 0;
    neighbours(m_currentWell, &previous, &next);
    if (m_wellPosLed->text().trimmed().isEmpty()) {
        message(title, tr("Posição do poço é obrigatória e não pode ser omitida."));
    } else if (!qtReadNumber(m_wellPosLed->text(), &value)) {
        message(title, tr("A posição do poço deve ser um número."));
    } else if (value <= previous) {
        message(title, tr("Posição do poço deve ser maior que posição do poço/margem anterior."));
    } else if (value >= next) {
        message(title, tr("Posição do poço deve ser menor que posição do poço/margem posterior."));
    } else {
        m_positions[m_currentWell] = value;
        updatePositionMarkers(m_currentWell);
        repaint(m_positionCanvas);
    }
    showWellPosition(m_currentWell);
}

// Moves the current well as the slider is dragged. Only the text field is refreshed; the slider
// already stands where the user put it.
void PdmvMultiWellPositionDlg::sliderPositionChanged(int pos)
{
    if (m_sliderGuard || m_currentWell < 0 || m_currentWell >= m_positions.size())
        return;
    m_positions[m_currentWell] = sliderToPosition(pos);
    updatePositionMarkers(m_currentWell);
    repaint(m_positionCanvas);
    m_wellPosLed->setText(pdmvMwpText(m_positions.at(m_currentWell)));
}

// Hands the working copy to the display. Returns false, with the display's positions not set from
// here, when two wells coincide or no display exists, and also when setDisplayPosition itself
// refuses.
bool PdmvMultiWellPositionDlg::applyPositions()
{
    for (int i = 1; i < m_positions.size(); ++i) {
        // Comparing each well with the one before is enough while the positions are in increasing
        // order.
        if (pdmvMwpEqual(m_positions.at(i), m_positions.at(i - 1))) {
            message(QString(), tr("A posição de cada poço deve ser única."));
            return false;
        }
    }
    if (!m_display || !m_display->setDisplayPosition(m_mode, m_positions, m_left, m_right))
        return false;
    // The host lays itself out again only after the display has taken the new positions.
    if (m_display->host())
        m_display->host()->relayout();
    return true;
}

// Closes only after a successful apply, so the user can correct the positions otherwise.
void PdmvMultiWellPositionDlg::okPressed()
{
    if (applyPositions())
        accept();
}

// The dialog stays open whatever the result, so it is not looked at.
void PdmvMultiWellPositionDlg::applyPressed()
{
    applyPositions();
}

// Drops the working copy. Positions already applied with the apply button stay in the display.
void PdmvMultiWellPositionDlg::cancelPressed()
{
    reject();
}

void PdmvMultiWellPositionDlg::message(const QString &title, const QString &text)
{
    if (pdmvMwpSink())
        pdmvMwpSink()(title, text);
    else
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

/*
 * Lets the user edit the curves of a statistics display in a modal form and writes the result back
 * to the data object in one batch. The edits live in a working list that runs parallel to the
 * table rows. When the selection changes, the form is first stored into the rows it was showing,
 * then refilled with what the newly selected rows have in common. A suppress flag keeps the slots
 * quiet while code fills the widgets. Ok and Apply both validate the working list before writing;
 * Apply then reads it back because the dialog stays open.
 */
#include "displayViewerCurveStatsDlg.h"

#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsLayerDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmQuery.h"
#include "pdmMarkerManager.h"
#include "pdmStyleUtils.h"
#include "pdmuTexts.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuCurveStatisticsListListener.h"
#include "pdmxuLabelTemplates.h"
#include "qtNumberText.h"
#include "qtOptionalMessageBox.h"
#include "qtTriCheckBox.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgStyle.h"
#include "unitComboBox.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An outlier parameter as the dialog shows it: two decimals, the interface's separator.
QString dvOutlierText(double value)
{
    return PdmStyleUtils::applyDecimalSeparator(QString::number(value, 'f', 2));
}

// A typed outlier parameter, with a point or a comma.
double dvOutlierValue(QString text, bool *ok)
{
    // The text is taken by value, so the replacement touches a copy only. Text that cannot be read
    // gives 0.0 with ok set to false, and storeOutlierSettings relies on ok to tell that from a
    // typed zero.
    return QLocale::c().toDouble(text.replace(QLatin1Char(','), QLatin1Char('.')), ok);
}

// Between 0 and 10, with a point or a comma as the decimal separator.
class DvOutlierValidator : public QValidator
{
public:
    // The range is 0 to 10 with up to ten decimals. The inner validator is a member and also a
    // child of this object; as a member it is destroyed first and leaves the child list before the
    // base class deletes its children.
    explicit DvOutlierValidator(QObject *parent) : QValidator(parent), m_numbers(0.0, 10.0, 10, this)
    {
        // The C locale makes the inner validator expect a point whatever the interface language
        // is, which is why validate turns commas into points before asking it.
        m_numbers.setLocale(QLocale::c());
        // Standard notation refuses exponents, so a text such as 1e1 is not accepted although its
        // value lies within the range.
        m_numbers.setNotation(QDoubleValidator::StandardNotation);
    }

    // Judges a copy in which commas are points, so the user's text keeps the separator that was
    // typed. The replacement does not change the length, so the cursor position stays valid for
    // both texts. For example "2,5" is judged as "2.5" and accepted.
    State validate(QString &input, int &position) const override
    {
        QString text = input;
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return m_numbers.validate(text, position);
    }

private:
    QDoubleValidator m_numbers;
};

typedef PdmxuCurveStatistics CurveStatsDlgS;

// Marked here for the translation tools and translated by tr at each use. The translated text also
// serves as a marker: storeSelectionEdits, updateEnabledWidgets and intervalUnitChanged compare
// widget texts with it, so whatever shows this state must show exactly this string.
const char *const curveStatsDlgDiffering = QT_TRANSLATE_NOOP("DisplayViewerCurveStatsDlg", "(valores diferentes)");

// Equality for depths that went through a unit conversion. The relative limit suits large values:
// 1000 and 1000.000005 differ by 0.000005, below the 0.00001 allowed, and count as the same, while
// 1000 and 1000.0001 do not. The absolute limit covers values close to zero, where the relative
// one shrinks to nothing.
bool curveStatsDlgSame(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// Tolerates a null curve and a curve without a group; both give a null index, for which the
// callers use a range of 0 to 0.
PdmSharedIndex curveStatsDlgIndex(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group ? group->index() : PdmSharedIndex();
}

PdmSharedWell curveStatsDlgWell(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group ? group->well() : PdmSharedWell();
}

// Converts when both units are set and convert; otherwise the value as it was.
double curveStatsDlgConvert(double value, const Unit &from, const Unit &to)
{
    if (from.isNull() || to.isNull() || !from.canConvertTo(to))
        return value;
    bool ok = false;
    const double converted = from.convertTo(value, to, &ok);
    return ok ? converted : value;
}

// Maps the dialog's interval mode to the limit type of one end. It is called once per end, so in
// mode 2 an interval may start at a marker and finish at a typed depth. Every mode other than 1
// and 2, including -1, gives CurveLimit.
int curveStatsDlgLimitType(int mode, const QString &key)
{
    if (mode == 1)
        return CurveStatsDlgS::LayerLimit;
    if (mode == 2)
        return key.isEmpty() ? CurveStatsDlgS::UserLimit : CurveStatsDlgS::MarkerLimit;
    return CurveStatsDlgS::CurveLimit;
}

// The rich text of one example page of the duplicate treatments: kept holds one value per
// sample, or (perRun) one per run of samples at one depth, shown on the run's first row.
QString curveStatsDlgExample(const QString &title, const QString &sentence, const QList<double> &kept, bool perRun)
{
    // Samples at one depth stand next to each other, which the test for the start of a run depends
    // on. The depths are compared exactly; that works because equal depths are written as the same
    // literal.
    static const double depths[] = {100.0, 110.0, 110.0, 120.0, 130.0, 130.0, 130.0};
    static const double values[] = {10.0, 15.0, 17.0, 20.0, 12.5, 12.0, 11.8};
    auto number = [](double v, int decimals) {
        return PdmStyleUtils::applyDecimalSeparator(QString::number(v, 'f', decimals));
    };
    // The texts go in through one arg call with several arguments, which replaces all markers in a
    // single pass, so a percent sign inside a translated text is not taken for a marker.
    QString html = QStringLiteral("<html><body><p align=\"center\"><b>%1</b></p><p>%2</p><p>%3</p>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>%4</th><th>%5</th>"
                                  "<th>%6</th></tr>")
                       .arg(title.toHtmlEscaped(), sentence.toHtmlEscaped(),
                            DisplayViewerCurveStatsDlg::tr("Exemplo:"), DisplayViewerCurveStatsDlg::tr("Prof."),
                            DisplayViewerCurveStatsDlg::tr("Valor"), DisplayViewerCurveStatsDlg::tr("Valor considerado"));
    // Advances only when a kept value is shown, so it counts runs when perRun is set and rows
    // otherwise. The size test leaves the cell empty once the list is used up.
    int next = 0;
    for (int i = 0; i < 7; ++i) {
        const bool duplicated = depths[i] == 110.0 || depths[i] == 130.0;
        const QString depth = number(depths[i], 1);
        QString keptText;
        if ((!perRun || i == 0 || depths[i] != depths[i - 1]) && next < kept.size()) {
            keptText = number(kept.at(next++), 1);
            if (duplicated)
                keptText = QStringLiteral("<font color=\"red\">%1</font>").arg(keptText);
        }
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(duplicated ? QStringLiteral("<b><font color=\"blue\">%1</font></b>").arg(depth) : depth,
                         number(values[i], 1), keptText);
    }
    double sum = 0.0;
    for (double v : kept)
        sum += v;
    html += QStringLiteral("</table><p>%1 = %2</p></body></html>")
                .arg(DisplayViewerCurveStatsDlg::tr("Média final"), number(sum / kept.size(), 3));
    return html;
}

// A tab whose vertical layout starts with a word-wrapped description.
QVBoxLayout *curveStatsDlgTab(QWidget **tab, const char *name, const char *labelName, const QString &text)
{
    *tab = new QWidget;
    (*tab)->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(*tab);
    auto *label = new QLabel(text, *tab);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setWordWrap(true);
    layout->addWidget(label);
    return layout;
}

} // namespace

// The order of the steps matters. The widgets come first, then the table rows, then the button
// group and unit helpers, then the connections, and only then the first selection, because
// selecting a row runs the slot that fills the form through all of these. The data and marker
// manager pointers are tested before use in most places, while fillTable also needs the data
// object's listener.
DisplayViewerCurveStatsDlg::DisplayViewerCurveStatsDlg(DisplayViewerCurveStatsBaseData *data,
                                                       PdmMarkerManager *markerManager, QAction *addAction,
                                                       bool hideOutliers, bool sameUnit,
                                                       const PdmDepthVisualizationMode &workDatum, QWidget *parent,
                                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_data(data), m_markerManager(markerManager), m_addAction(addAction),
      m_hideOutliers(hideOutliers), m_sameUnit(sameUnit), m_workDatum(workDatum)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::DisplayViewerCurveStatsDlg");
    buildForm();
    fillTable();

    // The button ids are the interval modes used throughout: 0 for the whole curve, 1 for a layer,
    // 2 for limits set by the user. Entry::mode, Summary::mode and checkedId are compared with
    // each other directly, so the ids cannot change alone.
    m_intervalGroup = new QButtonGroup(this);
    m_intervalGroup->addButton(m_curAllRdb, 0);
    m_intervalGroup->addButton(m_curLayerRdb, 1);
    m_intervalGroup->addButton(m_curUserRdb, 2);
    m_indexUnit = new UnitComboBox(m_indexUnitCmb, this, true, 0);
    m_curveUnit = new UnitComboBox(m_curUnitCmb, this, true, 0);
    // idClicked is emitted for clicks by the user, not for setChecked, so showIntervalSummary can
    // check a button without starting intervalModeChanged.
    connect(m_intervalGroup, &QButtonGroup::idClicked, this, &DisplayViewerCurveStatsDlg::intervalModeChanged);
    connect(m_layerCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayViewerCurveStatsDlg::intervalLayerChanged);
    connect(m_dimensionSpb, qOverload<int>(&QSpinBox::valueChanged), this,
            &DisplayViewerCurveStatsDlg::dimensionChanged);
    connect(m_indexUnitCmb, &QComboBox::editTextChanged, this, &DisplayViewerCurveStatsDlg::intervalUnitChanged);
    connect(m_firstLimitCmb, &QComboBox::editTextChanged, this, &DisplayViewerCurveStatsDlg::limitTextChanged);
    connect(m_lastLimitCmb, &QComboBox::editTextChanged, this, &DisplayViewerCurveStatsDlg::limitTextChanged);
    connect(m_addBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::addCurveRequested);
    connect(m_dupBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::dupCurveRequested);
    connect(m_dupLayersBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::dupCurveLayersRequested);
    connect(m_removeBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::removeCurveRequested);
    connect(m_upBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::moveCurveUpRequested);
    connect(m_downBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::moveCurveDownRequested);
    connect(m_columnsBtn, &QToolButton::clicked, this, &DisplayViewerCurveStatsDlg::changeVisibleColumnsRequested);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &DisplayViewerCurveStatsDlg::tableSelectedObjectsChanged);
    connect(m_curUnitCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayViewerCurveStatsDlg::setDisplayChanged);
    connect(m_invalidChk, &QCheckBox::stateChanged, this, &DisplayViewerCurveStatsDlg::setDisplayChanged);
    for (QLineEdit *box : m_outlierBoxes)
        connect(box, &QLineEdit::editingFinished, this, &DisplayViewerCurveStatsDlg::setDisplayChanged);
    for (QRadioButton *button : m_dupButtons)
        connect(button, &QRadioButton::toggled, this, &DisplayViewerCurveStatsDlg::dupModeChanged);
    // Selecting the first row fills the form through the selection signal. An empty table emits no
    // such signal, so the slot is called directly to bring the form into its empty, disabled
    // state.
    if (m_table->rowCount() > 0)
        selectRow(0);
    else
        tableSelectedObjectsChanged();

    // The duplicate treatment and outlier settings are shown from the first statistics of the
    // list, and written back for the data object as a whole. With no statistics both start at mode
    // 0.
    const DisplayViewerCurveStatsBaseData::Statistics first =
        m_data && m_data->count() > 0 ? m_data->statistics(0) : DisplayViewerCurveStatsBaseData::Statistics();
    // Kept so that writeAll can tell whether the user changed the treatment. The value is used as
    // a button index, hence the range test before checking a button. The toggled connections
    // already exist at this point, so checking the button also brings up its example page.
    m_duplicateMode = first ? int(first->duplicateTreatment()) : 0;
    if (m_duplicateMode >= 0 && m_duplicateMode < m_dupButtons.size())
        m_dupButtons.at(m_duplicateMode)->setChecked(true);

    // removeTab takes the page out of the tab widget without deleting it, so the pointers to the
    // outlier buttons and boxes stay valid. With the page hidden, checkOutlierParameter and
    // storeOutlierSettings return at once and the stored settings are left alone.
    if (m_hideOutliers) {
        m_tabs->removeTab(2);
    } else {
        for (QRadioButton *button : m_outlierButtons)
            connect(button, &QRadioButton::toggled, this, &DisplayViewerCurveStatsDlg::outlierModeChanged);
        // The boxes show the interface's decimal separator, as the dialog's other numbers, and
        // take a point or a comma alike: "2,50" and "2.50" are 2.5, never 0.
        for (QLineEdit *box : m_outlierBoxes)
            box->setValidator(new DvOutlierValidator(box));
        // Each box starts with a usual value for its own mode. The box of the stored mode is then
        // overwritten with the stored parameter; for example a stored IQR setting of 3 leaves 2.5
        // and 3.5 in the first two boxes and puts 3 in the third.
        m_outlierBoxes.at(0)->setText(dvOutlierText(2.5));
        m_outlierBoxes.at(1)->setText(dvOutlierText(3.5));
        m_outlierBoxes.at(2)->setText(dvOutlierText(1.5));
        m_outlierMode = first ? int(first->outlierMode()) : 0;
        m_outlierParameter = first ? first->outlierParameter() : 0.0;
        if (m_outlierMode >= 0 && m_outlierMode < m_outlierButtons.size())
            m_outlierButtons.at(m_outlierMode)->setChecked(true);
        if (QLineEdit *box = outlierBox(m_outlierMode))
            box->setText(dvOutlierText(m_outlierParameter));
    }
    connect(m_okBtn, &QPushButton::clicked, this, &DisplayViewerCurveStatsDlg::okRequested);
    connect(m_applyBtn, &QPushButton::clicked, this, &DisplayViewerCurveStatsDlg::applyRequested);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Starts as modified, so the first Ok or Apply emits displayChanged even if the user touched
    // nothing.
    m_modified = true;
}

DisplayViewerCurveStatsDlg::~DisplayViewerCurveStatsDlg() = default;

// ---------------------------------------------------------------------------------------------
// The form

void DisplayViewerCurveStatsDlg::buildForm()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::buildForm");
    setObjectName(QStringLiteral("DisplayViewerCurveStatsDlg"));
    setWindowTitle(tr("Curvas e Configurações de Cálculo"));
    resize(524, 536);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->addTab(buildCurvesTab(), tr("Curvas e Intervalo"));
    m_tabs->addTab(buildDuplicatesTab(), tr("Amostras duplicadas"));
    m_tabs->addTab(buildOutliersTab(), tr("Outliers"));
    m_tabs->setCurrentIndex(0);
    layout->addWidget(m_tabs);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_applyBtn = new QPushButton(tr("Aplicar"), this);
    m_applyBtn->setObjectName(QStringLiteral("applyBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_applyBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);

    // The focus chain is set up last, once every widget has its place in this window, because
    // setTabOrder needs both widgets to be in the same one.
    QList<QWidget *> order{m_table, m_addBtn, m_dupBtn, m_dupLayersBtn, m_removeBtn, m_upBtn, m_downBtn,
                           m_columnsBtn, m_curAllRdb, m_curLayerRdb, m_layerCmb, m_curUserRdb, m_firstLimitCmb,
                           m_lastLimitCmb, m_indexUnitCmb, m_curUnitCmb, m_dimensionSpb, m_invalidChk};
    for (QRadioButton *button : m_dupButtons)
        order << button;
    order << m_outlierButtons.at(0);
    // There is one more outlier button than boxes, as the first button means no detection. Button
    // i + 1 therefore goes with box i.
    for (int i = 0; i < m_outlierBoxes.size(); ++i)
        order << m_outlierButtons.at(i + 1) << m_outlierBoxes.at(i);
    order << m_okBtn << m_applyBtn << m_cancelBtn;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

// The row of tools, the interval fields and the curve data are only created here; they get their
// contents from readSelection. Values put in at this stage, such as the "m" beside the limits, are
// replaced as soon as the constructor shows the first selection.
QWidget *DisplayViewerCurveStatsDlg::buildCurvesTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("curTab"));
    auto *grid = new QGridLayout(tab);

    auto *curves = new QGroupBox(tr(" Curvas: "), tab);
    curves->setObjectName(QStringLiteral("groupBox_4"));
    auto *curvesLayout = new QVBoxLayout(curves);
    m_table = new QTableWidget(0, 4, curves);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderLabels({tr("Poço"), tr("Grupo"), tr("Curva"), tr("Intervalo")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    curvesLayout->addWidget(m_table);
    auto *tools = new QHBoxLayout;
    auto tool = [&](const char *name, const QString &tip, const char *icon) {
        auto *button = new QToolButton(curves);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QStringLiteral("..."));
        button->setToolTip(tip);
        button->setIcon(QIcon(QStringLiteral(":/CurveStats/displayViewer_icons/%1.png").arg(QLatin1String(icon))));
        tools->addWidget(button);
        return button;
    };
    m_addBtn = tool("addCurBtn", tr("<html><head/><body><p>Adiciona novas curvas</p></body></html>"),
                    "displayViewerCurveStatsAdd");
    m_dupBtn = tool("dupCurBtn", tr("<html><head/><body><p>Duplica curvas selecionadas</p></body></html>"),
                    "displayViewerCurveStatsReplicate");
    m_dupLayersBtn = tool("dupCurLayersBtn",
                          tr("<html><head/><body><p>Replica curvas selecionadas de acordo com camadas selecionadas "
                             "pelo usuário</p></body></html>"),
                          "displayViewerCurveStatsReplicateLayers");
    m_removeBtn = tool("removeCurBtn", tr("Remove curvas selecionadas"), "displayViewerCurveStatsRemove");
    m_removeBtn->setShortcut(QKeySequence(QStringLiteral("Del")));
    tools->addStretch();
    m_upBtn = tool("upCurBtn", tr("<html><head/><body><p>Move curvas para cima</p></body></html>"),
                   "displayViewerCurveStatsUp");
    m_downBtn = tool("downCurBtn", tr("<html><head/><body><p>Move curvas para baixo</p></body></html>"),
                     "displayViewerCurveStatsDown");
    m_columnsBtn = tool("columnsBtn",
                        tr("<html><head/><body><p>Mostra / esconde colunas da lista de curvas</p></body></html>"),
                        "displayViewerCurveStatsColumns");
    // Checked means that the well and group columns are hidden. The clicked signal passes that
    // state straight to changeVisibleColumnsRequested, and fillTable sets the same state at the
    // start.
    m_columnsBtn->setCheckable(true);
    curvesLayout->addLayout(tools);
    grid->addWidget(curves, 0, 0, 2, 1);

    auto *interval = new QGroupBox(tr(" Intervalo: "), tab);
    interval->setObjectName(QStringLiteral("groupBox_3"));
    auto *intervalLayout = new QVBoxLayout(interval);
    auto *modes = new QGridLayout;
    m_curAllRdb = new QRadioButton(tr("Curva completa"), interval);
    m_curAllRdb->setObjectName(QStringLiteral("curAllRdb"));
    m_curLayerRdb = new QRadioButton(tr("Camada"), interval);
    m_curLayerRdb->setObjectName(QStringLiteral("curLayerRdb"));
    m_layerCmb = new QComboBox(interval);
    m_layerCmb->setObjectName(QStringLiteral("curLayerCmb"));
    m_curUserRdb = new QRadioButton(tr("Definido pelo usuário"), interval);
    m_curUserRdb->setObjectName(QStringLiteral("curUserRdb"));
    modes->addWidget(m_curAllRdb, 0, 0);
    modes->addWidget(m_curLayerRdb, 1, 0);
    modes->addWidget(m_layerCmb, 1, 1);
    modes->addWidget(m_curUserRdb, 2, 0, 1, 2);
    intervalLayout->addLayout(modes);
    auto *limits = new QGridLayout;
    // Builds one limit line: label, box and unit. The box is editable because a limit is either a
    // marker chosen from the list or a typed depth.
    auto limitRow = [&](int row, const char *labelName, const QString &text, const char *boxName,
                        const char *unitName, QComboBox **box, QLabel **unit) {
        auto *label = new QLabel(text, interval);
        label->setObjectName(QString::fromLatin1(labelName));
        *box = new QComboBox(interval);
        (*box)->setObjectName(QString::fromLatin1(boxName));
        (*box)->setEditable(true);
        (*box)->setInsertPolicy(QComboBox::NoInsert);
        QSizePolicy policy = (*box)->sizePolicy();
        policy.setHorizontalStretch(2);
        (*box)->setSizePolicy(policy);
        *unit = new QLabel(QStringLiteral("m"), interval);
        (*unit)->setObjectName(QString::fromLatin1(unitName));
        limits->addWidget(label, row, 0);
        limits->addWidget(*box, row, 1);
        limits->addWidget(*unit, row, 2);
    };
    limitRow(0, "label_7", tr("Limite inicial:"), "curFirstLimitCmb", "curFirstLimitUnitLbl", &m_firstLimitCmb,
             &m_firstUnitLbl);
    limitRow(1, "label_8", tr("Limite final:"), "curLastLimitCmb", "curLastLimitUnitLbl", &m_lastLimitCmb,
             &m_lastUnitLbl);
    auto *indexUnitLabel = new QLabel(tr("Unidade vis.:"), interval);
    indexUnitLabel->setObjectName(QStringLiteral("label_14"));
    m_indexUnitCmb = new QComboBox(interval);
    m_indexUnitCmb->setObjectName(QStringLiteral("indexUnitCmb"));
    limits->addWidget(indexUnitLabel, 2, 0);
    limits->addWidget(m_indexUnitCmb, 2, 1, 1, 2);
    intervalLayout->addLayout(limits);
    grid->addWidget(interval, 0, 1);

    auto *curveData = new QGroupBox(tr(" Dados da curva: "), tab);
    curveData->setObjectName(QStringLiteral("groupBox_5"));
    auto *form = new QFormLayout(curveData);
    auto *curveUnitLabel = new QLabel(tr("Unidade vis.:"), curveData);
    curveUnitLabel->setObjectName(QStringLiteral("label_16"));
    m_curUnitCmb = new QComboBox(curveData);
    m_curUnitCmb->setObjectName(QStringLiteral("curUnitCmb"));
    form->addRow(curveUnitLabel, m_curUnitCmb);
    m_dimensionLbl = new QLabel(tr("Dimensão: "), curveData);
    m_dimensionLbl->setObjectName(QStringLiteral("curDimensionLbl"));
    m_dimensionSpb = new QSpinBox(curveData);
    m_dimensionSpb->setObjectName(QStringLiteral("curDimensionSpb"));
    form->addRow(m_dimensionLbl, m_dimensionSpb);
    m_invalidChk = new QtTriCheckBox(curveData);
    m_invalidChk->setObjectName(QStringLiteral("invalidValuesChk"));
    m_invalidChk->setText(tr("Utilizar elementos inválidos"));
    form->addRow(m_invalidChk);
    grid->addWidget(curveData, 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    return tab;
}

// Builds one radio button and one example page for each treatment, in step. The position in the
// list is at once the button index, the page index and the number passed to setDuplicateTreatment,
// so entries cannot be reordered without changing what gets stored.
QWidget *DisplayViewerCurveStatsDlg::buildDuplicatesTab()
{
    QWidget *tab = nullptr;
    QVBoxLayout *layout = curveStatsDlgTab(&tab, "dupTab", "label", tr("<html><head/><body><p align=\"justify\">Selecione o tratamento a ser dado às<span style=\" "
                      "font-weight:600;\"> amostras duplicadas</span> durante o cálculo dos parâmetros estatísticos.  "
                      "São consideradas amostras duplicadas àquelas que possuem o mesmo valor para seu índice "
                      "(profundidade).</p></body></html>"));
    auto *row = new QHBoxLayout;
    auto *options = new QGroupBox(tr(" Opção: "), tab);
    options->setObjectName(QStringLiteral("groupBox"));
    auto *optionsLayout = new QVBoxLayout(options);
    auto *effect = new QGroupBox(tr("  Efeito da opção selecionada: "), tab);
    effect->setObjectName(QStringLiteral("groupBox_2"));
    auto *effectLayout = new QVBoxLayout(effect);
    effectLayout->setContentsMargins(0, 0, 0, 0);
    effectLayout->setSpacing(0);
    m_dupStack = new QStackedWidget(effect);
    m_dupStack->setObjectName(QStringLiteral("dupExamplesStack"));
    effectLayout->addWidget(m_dupStack);
    struct Option
    {
        const char *button;
        const char *page;
        QString text;
        QString title;
        QString sentence;
        QList<double> kept;
    };
    // The kept values are worked out by hand from the samples in curveStatsDlgExample and must
    // change with them. The samples 12.5, 12.0 and 11.8 at depth 130, for instance, give 12.5 as
    // first and maximum, 11.8 as minimum, 12.1 as mean and 12.0 as median.
    const QList<Option> list{
        {"dupNoRdb", "dupNoPage", tr("Sem tratamento"), tr("Sem tratamento:"),
         tr("Todos os pontos serão considerados no cálculo dos parâmetros estatísticos, independentemente de serem ou "
            "não duplicatas."),
         {10.0, 15.0, 17.0, 20.0, 12.5, 12.0, 11.8}},
        {"dupFirstRdb", "dupFirstPage", tr("Primeiro valor"), tr("Primeiro valor:"),
         tr("Para cada amostra duplicada, apenas o primeiro ponto será considerado no cálculo dos parâmetros "
            "estatísticos."),
         {10.0, 15.0, 20.0, 12.5}},
        {"dupMinRdb", "dupMinPage", tr("Valor mínimo"), tr("Valor mínimo:"),
         tr("Para cada amostra duplicada, apenas o ponto de menor valor será considerado no cálculo dos parâmetros "
            "estatísticos."),
         {10.0, 15.0, 20.0, 11.8}},
        {"dupMaxRdb", "dupMaxPage", tr("Valor máximo"), tr("Valor máximo:"),
         tr("Para cada amostra duplicada, apenas o ponto de maior valor será considerado no cálculo dos parâmetros "
            "estatísticos."),
         {10.0, 17.0, 20.0, 12.5}},
        {"dupMeanRdb", "dupMeanPage", tr("Valor médio"), tr("Valor médio:"),
         tr("Para cada amostra duplicada, será considerado apenas um ponto, com valor igual à média dos valores dos "
            "pontos pertencentes à amostra, no cálculo dos parâmetros estatísticos."),
         {10.0, 16.0, 20.0, 12.1}},
        {"dupMedianRdb", "dupMedianPage", tr("Valor da mediana"), tr("Valor da mediana:"),
         tr("Para cada amostra duplicada, será considerado apenas um ponto, com valor igual à mediana dos valores "
            "dos pontos pertencentes à amostra, no cálculo dos parâmetros estatísticos."),
         {10.0, 16.0, 20.0, 12.0}},
    };
    for (int i = 0; i < list.size(); ++i) {
        const Option &option = list.at(i);
        auto *button = new QRadioButton(option.text, options);
        button->setObjectName(QString::fromLatin1(option.button));
        optionsLayout->addWidget(button);
        m_dupButtons << button;
        auto *page = new QLabel(m_dupStack);
        page->setObjectName(QString::fromLatin1(option.page));
        page->setWordWrap(true);
        page->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // Only the first option keeps every sample; the others hold one value per depth, so their
        // values are shown on the first row of each run.
        page->setText(curveStatsDlgExample(option.title, option.sentence, option.kept, i != 0));
        m_dupStack->addWidget(page);
    }
    optionsLayout->addStretch();
    m_dupStack->setCurrentIndex(0);
    row->addWidget(options);
    row->addWidget(effect, 1);
    layout->addLayout(row);
    return tab;
}

// Creates the button for no detection, then one block per detection mode with its parameter box
// and formula. The button index is the outlier mode, and mode m uses box and formula m - 1, which
// outlierBox, outlierModeChanged and checkOutlierParameter all count on.
QWidget *DisplayViewerCurveStatsDlg::buildOutliersTab()
{
    QWidget *tab = nullptr;
    QVBoxLayout *layout = curveStatsDlgTab(&tab, "outliersTab", "label_2", tr("<html><head/><body><p align=\"justify\">Selecione o modo de <span style=\" "
                      "font-weight:600;\">detecção de outliers</span> desejado.  Se a detecção for habilitada, serão "
                      "apresentadas estatísticas levando-se em consideração todos os pontos; e estatísticas "
                      "desconsiderando os pontos marcados como outliers.</p></body></html>"));
    auto *none = new QRadioButton(tr("Sem detecção de outliers"), tab);
    none->setObjectName(QStringLiteral("outliersNoRdb"));
    none->setMinimumWidth(130);
    layout->addWidget(none);
    m_outlierButtons << none;
    struct Mode
    {
        const char *button;
        QString text;
        const char *label;
        QString labelText;
        const char *box;
        const char *formulaName;
        QString formula;
    };
    const QList<Mode> modes{
        {"outliersZscoreRdb", tr("Z-score"), "label_5", tr("Limite:"), "outliersZscoreLimitLed", "outliersZscoreLbl",
         tr("<html><head/><body><p align=\"justify\">Z<span style=\" vertical-align:sub;\">i</span> = | X<span "
            "style=\" vertical-align:sub;\">i</span> - média | / Desvio padrão</p><p align=\"justify\">X<span "
            "style=\" vertical-align:sub;\">i</span> é considerado um outlier se Z<span style=\" "
            "vertical-align:sub;\">i</span> &gt; limite (geralmente entre 2.0 e 3.0)</p></body></html>")},
        {"outliersModifiedRdb", tr("Z-score modificado"), "label_15", tr("Limite:"), "outliersModifiedLimitLed",
         "outliersModifiedLbl",
         tr("<html><head/><body><p>M<span style=\" vertical-align:sub;\">i</span> = 0.6745 * | X<span style=\" "
            "vertical-align:sub;\">i</span> - mediana | / DAM</p><p align=\"justify\">DAM = Desvio Absoluto da "
            "Mediana (MAD)</p><p align=\"justify\">X<span style=\" vertical-align:sub;\">i</span> é considerado um "
            "outlier se M<span style=\" vertical-align:sub;\">i</span> &gt; limite (geralmente "
            "3.5)</p></body></html>")},
        {"outliersIqrRdb", tr("IQR"), "label_13", tr("k:"), "outliersIqrKLed", "outliersIqrLbl",
         tr("<html><head/><body><p>X<span style=\" vertical-align:sub;\">i</span> é considerado um outlier se "
            "X<span style=\" vertical-align:sub;\">i</span> &lt; Q1 - k * IQR ou se X<span style=\" "
            "vertical-align:sub;\">i</span> &gt; Q3 + k * IQR</p><p align=\"justify\">Q1 e Q3 são os valores do 1º "
            "e 3º quartís. IQR = Q3 - Q1</p><p align=\"justify\">k = constante utilizada para ajustar o intervalo "
            "(geralmente 1.5)</p></body></html>")},
    };
    for (const Mode &mode : modes) {
        auto *grid = new QGridLayout;
        auto *button = new QRadioButton(mode.text, tab);
        button->setObjectName(QString::fromLatin1(mode.button));
        button->setMinimumWidth(130);
        auto *boxLabel = new QLabel(mode.labelText, tab);
        boxLabel->setObjectName(QString::fromLatin1(mode.label));
        boxLabel->setMinimumWidth(35);
        auto *box = new QLineEdit(tab);
        box->setObjectName(QString::fromLatin1(mode.box));
        auto *formula = new QLabel(mode.formula, tab);
        formula->setObjectName(QString::fromLatin1(mode.formulaName));
        formula->setWordWrap(true);
        grid->addWidget(button, 0, 0);
        grid->addWidget(boxLabel, 0, 1);
        grid->addWidget(box, 0, 2);
        grid->addWidget(formula, 1, 1, 1, 2);
        layout->addLayout(grid);
        m_outlierButtons << button;
        m_outlierBoxes << box;
        m_outlierLabels << formula;
    }
    layout->addStretch();
    return tab;
}

// ---------------------------------------------------------------------------------------------
// Entries and rows

DisplayViewerCurveStatsDlg::Entry DisplayViewerCurveStatsDlg::entryFromStatistics(int position) const
{
    Entry entry;
    const DisplayViewerCurveStatsBaseData::Statistics statistics = m_data->statistics(position);
    entry.statsIndex = position;
    if (!statistics)
        return entry;
    entry.curve = statistics->curve();
    entry.dimension = statistics->dimension();
    // The mode is taken from the top limit alone. Typed depths and markers share mode 2 and are
    // told apart later by whether the key of that end is empty.
    switch (statistics->topType()) {
    case CurveStatsDlgS::CurveLimit:
        entry.mode = 0;
        break;
    case CurveStatsDlgS::LayerLimit:
        entry.mode = 1;
        break;
    case CurveStatsDlgS::UserLimit:
    case CurveStatsDlgS::MarkerLimit:
        entry.mode = 2;
        break;
    default:
        entry.mode = -1;
    }
    entry.firstValue = statistics->topValue();
    entry.firstKey = statistics->topName();
    entry.lastValue = statistics->bottomValue();
    entry.lastKey = statistics->bottomName();
    // Stored limits count as defined. The flags become false when a limit is edited to something
    // that cannot be read or to a marker without a depth in the well.
    entry.firstDefined = entry.lastDefined = true;
    entry.useInvalid = statistics->useInvalid();
    entry.indexDisplayUnit = Unit(statistics->depthUnitName());
    entry.curveDisplayUnit = Unit(statistics->unitName());
    return entry;
}

// Starts a newly added curve with its full index range. Whatever is not set here, such as the
// mode, the dimension and the statistics position, keeps the defaults of Entry. Without a data
// object the display units stay unset.
DisplayViewerCurveStatsDlg::Entry DisplayViewerCurveStatsDlg::newEntry(const PdmSharedCurve &curve) const
{
    Entry entry;
    entry.curve = curve;
    const PdmSharedIndex index = curveStatsDlgIndex(curve);
    entry.firstValue = index ? index->firstValue() : 0.0;
    entry.lastValue = index ? index->lastValue() : 0.0;
    entry.firstDefined = entry.lastDefined = true;
    if (m_data) {
        entry.indexDisplayUnit = m_data->defaultIndexDisplayUnit(curve);
        entry.curveDisplayUnit = m_data->defaultCurveDisplayUnit(curve, 0);
    }
    return entry;
}

// Fills the working list and the table together, entry first and row second, since insertTableRow
// reads its texts from the entry.
void DisplayViewerCurveStatsDlg::fillTable()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::fillTable");
    m_suppress = true;
    const int count = m_data ? m_data->count() : 0;
    for (int i = 0; i < count; ++i) {
        m_entries << entryFromStatistics(i);
        insertTableRow(i);
    }
    m_suppress = false;
    m_table->setAlternatingRowColors(true);
    m_table->resizeRowsToContents();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    m_table->setSortingEnabled(false);
    const QPalette palette = m_table->palette();
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::HighlightedText);
    // The highlight colours of the palette are written into the style sheet as fixed numbers, so a
    // later palette change does not reach the selected rows.
    m_table->setStyleSheet(QStringLiteral("selection-background-color: rgb(%1, %2, %3); selection-color: rgb(%4, %5, %6);")
                               .arg(highlight.red())
                               .arg(highlight.green())
                               .arg(highlight.blue())
                               .arg(text.red())
                               .arg(text.green())
                               .arg(text.blue()));
    // When the listener follows a single group, the well and group columns would repeat the same
    // text on every row, so they start hidden.
    const bool oneGroup = m_data && m_data->listener()->listenedGroupCount() == 1;
    m_columnsBtn->setChecked(oneGroup);
    m_table->setColumnHidden(0, oneGroup);
    m_table->setColumnHidden(1, oneGroup);
    m_modified = true;
}

// Needs the entry to be in m_entries at this same position already. Rows and entries are matched
// by index only, so every insertion, removal or swap has to be done on both.
void DisplayViewerCurveStatsDlg::insertTableRow(int row)
{
    m_table->insertRow(row);
    for (int c = 0; c < 4; ++c) {
        auto *item = new QTableWidgetItem;
        // The cells cannot be edited in place; changes go through the form, where they are stored
        // into the entries.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, c, item);
    }
    refreshRowTexts(row);
}

// Used for the table, for the preview of a dimension and for the validation messages, so a curve
// carries the same name in all of them.
QString DisplayViewerCurveStatsDlg::curveLabelOf(const Entry &entry) const
{
    return curveLabel(entry.curve, entry.dimension, false, false, true, false);
}

// Writes the stored state of an entry to its row, unlike the slots that preview an edit not yet
// stored. Passing the first key is enough for the interval cell, because in layer mode both keys
// are equal and the other modes ignore the key.
void DisplayViewerCurveStatsDlg::refreshRowTexts(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const Entry &entry = m_entries.at(row);
    const PdmSharedCurveGroup group = entry.curve ? entry.curve->group() : PdmSharedCurveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    m_table->item(row, 0)->setText(well ? well->name() : QString());
    m_table->item(row, 1)->setText(group ? group->name() : QString());
    m_table->item(row, 2)->setText(curveLabelOf(entry));
    setIntervalCell(row, entry.mode, entry.firstKey);
}

// Takes mode and key as arguments instead of reading the entry, so intervalModeChanged and
// intervalLayerChanged can show a choice before it is stored. A mode that is neither 0 nor 1 is
// shown as defined by the user.
void DisplayViewerCurveStatsDlg::setIntervalCell(int row, int mode, const QString &key)
{
    QTableWidgetItem *item = m_table->item(row, 3);
    if (!item)
        return;
    // Clears the colours first; otherwise a cell that once showed a layer would keep that layer's
    // colours after changing to another kind of interval.
    item->setBackground(QBrush());
    item->setForeground(QBrush());
    if (mode == 0) {
        item->setText(tr("Curva completa"));
        return;
    }
    if (mode != 1) {
        item->setText(tr("Def. usuário"));
        return;
    }
    PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr;
    const PdmSharedLayer layer = layers && !key.isEmpty() ? layers->layer(key) : PdmSharedLayer();
    // Reached for an empty key, for a key that is no longer known and when there is no layer
    // manager. It is also what a row shows between choosing layer mode and picking a layer.
    if (!layer) {
        item->setText(tr("Camada indef."));
        return;
    }
    item->setText(QStringLiteral("\"%1\"").arg(layer->name()));
    const PdmSharedSgStyle style = layer->style();
    SgColor fill;
    // The layer's colours are applied only when its brush yields a background colour. The text
    // then takes the style's font colour, or black if the style has no font.
    if (style && style->brush() && style->brush()->backColor(fill)) {
        item->setBackground(QBrush(fill.toQColor()));
        item->setForeground(QBrush(style->font() ? style->font()->color().toQColor() : QColor(Qt::black)));
    }
}

// Column 2 is used for the current cell because it is never hidden here, and because readSelection
// recognises a selected row by its cell in that column.
void DisplayViewerCurveStatsDlg::selectRow(int row)
{
    m_table->clearSelection();
    m_table->setCurrentCell(row, 2, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Meant to be called while the add action runs. addCurveRequested empties the list, activates the
// action and reads the list right after, so curves handed over at another time are dropped by the
// next request.
void DisplayViewerCurveStatsDlg::setPendingCurves(const QList<PdmSharedCurve> &curves)
{
    m_pendingCurves = curves;
}

// Falls back to 0, no treatment, when no button is checked, which happens if the stored treatment
// has no button.
int DisplayViewerCurveStatsDlg::checkedDuplicateMode() const
{
    for (int i = 0; i < m_dupButtons.size(); ++i)
        if (m_dupButtons.at(i)->isChecked())
            return i;
    return 0;
}

int DisplayViewerCurveStatsDlg::checkedOutlierMode() const
{
    for (int i = 0; i < m_outlierButtons.size(); ++i)
        if (m_outlierButtons.at(i)->isChecked())
            return i;
    return 0;
}

// Mode 0 has no parameter and gives null, as does a mode beyond the boxes. Modes 1 to 3 give boxes
// 0 to 2.
QLineEdit *DisplayViewerCurveStatsDlg::outlierBox(int mode) const
{
    return mode >= 1 && mode <= m_outlierBoxes.size() ? m_outlierBoxes.at(mode - 1) : nullptr;
}

// Finds the marker behind a key, which names either a marker or, with layer set, a layer whose top
// or bottom marker is wanted. The bottom flag has no effect on a plain marker. An empty or unknown
// layer key ends in a null marker, not an error.
PdmSharedMarker DisplayViewerCurveStatsDlg::boundaryMarker(const QString &key, bool layer, bool bottom) const
{
    if (key.isEmpty() || !m_markerManager)
        return PdmSharedMarker();
    if (!layer)
        return m_markerManager->marker(key);
    PdmLayerManager *layers = m_markerManager->layerManager();
    const PdmSharedLayer found = layers ? layers->layer(key) : PdmSharedLayer();
    if (!found)
        return PdmSharedMarker();
    return bottom ? found->bottomMarker() : found->topMarker();
}

// Gives the depth of a marker in one well, in the unit asked for. The result is written in every
// case: on failure it is 0.0 and the function returns false, so callers keep the return value in
// the defined flags and do not judge by the depth.
bool DisplayViewerCurveStatsDlg::markerDepth(const QString &key, const PdmSharedWell &well, const Unit &unit,
                                             bool layer, bool bottom, double *depth) const
{
    *depth = 0.0;
    const PdmSharedMarker marker = boundaryMarker(key, layer, bottom);
    double value = 0.0;
    // Shown as measured, the limits are those of the well's logs.
    const PdmMeasuredDepth at = measuredDepthDatum(well, m_workDatum, unit);
    if (!marker || !marker->depth(well, &value, unit, at.datum))
        return false;
    *depth = at.shown(value);
    return true;
}

QString DisplayViewerCurveStatsDlg::markerBoundaryName(const QString &key, bool layer, bool bottom) const
{
    const PdmSharedMarker marker = boundaryMarker(key, layer, bottom);
    return marker ? marker->name() : QString();
}

// Selects the rows of the selection list again, current cell in the curve column.
void DisplayViewerCurveStatsDlg::reselectRows()
{
    // The first row replaces the selection and the others are added to it. Each step emits
    // selection signals while m_selectedRows is being read, so callers keep m_suppress set around
    // the call.
    for (int i = 0; i < m_selectedRows.size(); ++i)
        m_table->setCurrentCell(m_selectedRows.at(i), 2,
                                (i == 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                                    | QItemSelectionModel::Rows);
}

// ---------------------------------------------------------------------------------------------
// Slots of the tabs and of the list

void DisplayViewerCurveStatsDlg::dupModeChanged(bool checked)
{
    // A change of option toggles two buttons, the one switched off and the one switched on. Only
    // the second is handled, so the page changes once.
    if (!checked)
        return;
    m_dupStack->setCurrentIndex(checkedDuplicateMode());
    m_modified = true;
}

void DisplayViewerCurveStatsDlg::outlierModeChanged(bool checked)
{
    // Both toggled buttons matter here: the one switched off loses its blue formula and the one
    // switched on gains it. Button 0 has no formula, and a sender that is not in the list gives
    // -1; both stop at the test below.
    auto *button = qobject_cast<QRadioButton *>(sender());
    const int mode = int(m_outlierButtons.indexOf(button));
    if (mode < 1)
        return;
    m_outlierLabels.at(mode - 1)->setStyleSheet(checked ? QStringLiteral("color: rgb(0, 0, 255);") : QString());
    m_modified = true;
}

void DisplayViewerCurveStatsDlg::changeVisibleColumnsRequested(bool checked)
{
    m_table->setColumnHidden(0, checked);
    m_table->setColumnHidden(1, checked);
    m_modified = true;
}

void DisplayViewerCurveStatsDlg::setDisplayChanged()
{
    m_modified = true;
}

// The curves are chosen outside the dialog. The action is activated, whoever handles it is
// expected to call setPendingCurves before returning, and the list is then turned into new rows at
// the end of the table. An empty list, as after a cancelled choice, changes nothing.
void DisplayViewerCurveStatsDlg::addCurveRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::addCurveRequested");
    m_pendingCurves.clear();
    if (m_addAction)
        m_addAction->activate(QAction::Trigger);
    if (m_pendingCurves.isEmpty())
        return;
    // Works on a copy and empties the member, so no curve is held on to after the rows are made.
    const QList<PdmSharedCurve> pending = m_pendingCurves;
    m_pendingCurves.clear();
    m_suppress = true;
    for (const PdmSharedCurve &curve : pending) {
        // Null curves and text curves are skipped, so fewer rows may appear than curves were
        // handed over.
        if (!curve || curve->type() == PdmCurve::TextCurveType)
            continue;
        m_entries << newEntry(curve);
        insertTableRow(int(m_entries.size()) - 1);
    }
    m_suppress = false;
    m_table->resizeRowsToContents();
    if (m_entries.size() == pending.size())
        selectRow(0);
    m_modified = true;
}

// Puts a copy right below each selected row. The form is stored first, so the copies include edits
// that were still only in the widgets.
void DisplayViewerCurveStatsDlg::dupCurveRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::dupCurveRequested");
    if (m_selectedRows.isEmpty())
        return;
    storeSelectionEdits();
    m_suppress = true;
    // Goes from the bottom up, so an insertion never moves a selected row that is still to be
    // copied.
    for (int i = int(m_selectedRows.size()) - 1; i >= 0; --i) {
        const int row = m_selectedRows.at(i);
        Entry copy = m_entries.at(row);
        // A position of -1 marks an entry that the data object does not know yet; applyEntries
        // appends such entries.
        copy.statsIndex = -1;
        m_entries.insert(row + 1, copy);
        insertTableRow(row + 1);
    }
    m_table->resizeRowsToContents();
    // Follows the source rows after the insertions. With rows 1 and 3 selected, the copies land on
    // 2 and 5 and the selection becomes 1 and 4, because one copy was inserted above the second
    // source.
    for (int i = 0; i < m_selectedRows.size(); ++i)
        m_selectedRows[i] += i;
    // Keep the copied rows selected in the table too.
    reselectRows();
    m_suppress = false;
    m_modified = true;
}

// Turns each selected row into one row per chosen layer. The layer dialog is told which layers
// exist in all wells of the selection. The user may cancel or choose nothing, and then the rows
// stay as they are.
void DisplayViewerCurveStatsDlg::dupCurveLayersRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::dupCurveLayersRequested");
    if (m_selectedRows.isEmpty())
        return;
    storeSelectionEdits();
    PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr;
    // The list obtained with a null well serves as the full set of layers, and the list of each
    // selected well is checked against it.
    const QList<PdmSharedLayer> all = layers ? layers->layersInWell(PdmSharedWell()) : QList<PdmSharedLayer>();
    if (all.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Aviso:"),
                        tr("Esta funcionalidade só pode ser acessada se houverem\ncamadas cadastradas no projeto."),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    QStringList names, keys;
    QList<bool> everywhere;
    QList<QList<PdmSharedLayer>> perWell;
    for (const PdmSharedWell &well : m_selectedWells)
        perWell << layers->layersInWell(well);
    for (const PdmSharedLayer &layer : all) {
        names << layer->name();
        keys << layer->key();
        bool present = true;
        for (const QList<PdmSharedLayer> &inWell : perWell)
            present = present && inWell.contains(layer);
        everywhere << present;
    }
    DisplayViewerCurveStatsLayerDlg dialog(names, keys, everywhere, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedLayers();
    if (chosen.isEmpty())
        return;
    m_suppress = true;
    // Works from the last selected row to the first, so the rows inserted for one do not shift
    // those still waiting. The first layer reuses the row itself and the rest go below it: row 2
    // with layers A, B and C becomes A on row 2, B on 3 and C on 4.
    for (int s = int(m_selectedRows.size()) - 1; s >= 0; --s) {
        const int row = m_selectedRows.at(s);
        const Entry base = m_entries.at(row);
        const Unit unit = PdmuIndexUnit(curveStatsDlgIndex(base.curve));
        const PdmSharedWell well = curveStatsDlgWell(base.curve);
        for (int i = 0; i < chosen.size(); ++i) {
            if (i > 0) {
                Entry copy = base;
                // Only the row that takes the first layer keeps its link to existing statistics;
                // the others will be appended. Without this, several entries would claim the same
                // statistics.
                copy.statsIndex = -1;
                m_entries.insert(row + i, copy);
            }
            // The reference is taken after the insertion, since inserting into the list may move
            // its elements.
            Entry &entry = m_entries[row + i];
            entry.mode = 1;
            // Depths are stored in the unit of the curve's own index. If the layer has no depth in
            // this well, the end is marked undefined and validateEntries later offers a zero
            // thickness interval.
            entry.firstDefined = markerDepth(chosen.at(i), well, unit, true, false, &entry.firstValue);
            entry.lastDefined = markerDepth(chosen.at(i), well, unit, true, true, &entry.lastValue);
            entry.firstKey = entry.lastKey = chosen.at(i);
            // The table row is added only once the entry is complete, because insertTableRow takes
            // its texts from it. The reused row just needs a new interval cell.
            if (i > 0)
                insertTableRow(row + i);
            else
                setIntervalCell(row, 1, chosen.at(i));
        }
    }
    m_table->resizeRowsToContents();
    m_suppress = false;
    m_selectedRows.clear();
    // Reads the selection directly and not through tableSelectedObjectsChanged, which would first
    // store the form and put its old interval back over the new layers.
    readSelection();
    m_modified = true;
}

// Removes from the table and the working list only. The data object is not touched until
// applyEntries, so Cancel brings everything back.
void DisplayViewerCurveStatsDlg::removeCurveRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::removeCurveRequested");
    if (m_selectedRows.isEmpty())
        return;
    const int first = m_selectedRows.first();
    m_suppress = true;
    for (int i = int(m_selectedRows.size()) - 1; i >= 0; --i) {
        const int row = m_selectedRows.at(i);
        // Entries that came from the data object leave their position behind for applyEntries.
        // Rows added in this dialog and never applied have -1 and simply vanish.
        if (m_entries.at(row).statsIndex >= 0)
            m_removedIndexes << m_entries.at(row).statsIndex;
        m_table->removeRow(row);
        m_entries.removeAt(row);
    }
    m_suppress = false;
    // Has to happen before the new selection. tableSelectedObjectsChanged stores the form into
    // m_selectedRows, and those numbers now belong to other entries or to none.
    m_selectedRows.clear();
    if (m_entries.isEmpty())
        readSelection();
    else
        selectRow(std::max(first - 1, 0));
    m_modified = true;
}

// Moves the selected rows up one place, unless the first is already at the top; then nothing
// moves, so the selection keeps its shape.
void DisplayViewerCurveStatsDlg::moveCurveUpRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::moveCurveUpRequested");
    if (m_selectedRows.isEmpty() || m_selectedRows.first() == 0)
        return;
    storeSelectionEdits();
    m_suppress = true;
    // Goes from top to bottom so neighbours move as a block: for rows 2 and 3, row 2 changes
    // places with 1 and then 3 with the freed 2. The opposite order would carry the same entry
    // past both.
    for (int i = 0; i < m_selectedRows.size(); ++i) {
        const int row = m_selectedRows.at(i);
        m_entries.swapItemsAt(row, row - 1);
        refreshRowTexts(row);
        refreshRowTexts(row - 1);
        m_selectedRows[i] = row - 1;
    }
    reselectRows();
    m_suppress = false;
    m_modified = true;
}

void DisplayViewerCurveStatsDlg::moveCurveDownRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::moveCurveDownRequested");
    if (m_selectedRows.isEmpty() || m_selectedRows.last() == m_entries.size() - 1)
        return;
    storeSelectionEdits();
    m_suppress = true;
    // The mirror of moving up: it starts with the last row, so each row steps into the place the
    // one below it has just left.
    for (int i = int(m_selectedRows.size()) - 1; i >= 0; --i) {
        const int row = m_selectedRows.at(i);
        m_entries.swapItemsAt(row, row + 1);
        refreshRowTexts(row);
        refreshRowTexts(row + 1);
        m_selectedRows[i] = row + 1;
    }
    reselectRows();
    m_suppress = false;
    m_modified = true;
}

// ---------------------------------------------------------------------------------------------
// Multi-selection editing

void DisplayViewerCurveStatsDlg::tableSelectedObjectsChanged()
{
    // While code changes the table, m_selectedRows and the entries can be out of step with the
    // rows, so a signal handled then would store the form into the wrong entries.
    if (m_suppress)
        return;
    // Stores before reading, because m_selectedRows still holds the rows the form was showing. The
    // other way round, their edits would end up in the newly selected rows.
    storeSelectionEdits();
    readSelection();
}

// The selection of the table read again, and the form showing what it has in common.
void DisplayViewerCurveStatsDlg::readSelection()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::readSelection");
    m_selectedRows.clear();
    m_selectedWells.clear();
    for (QTableWidgetItem *item : m_table->selectedItems())
        if (item->column() == 2 && item->row() < m_entries.size())
            m_selectedRows << item->row();
    // The order of selectedItems is not to be relied on, while the other methods need ascending
    // rows: the first one is the reference of the summary, and copying, moving and removing walk
    // the list by position.
    std::sort(m_selectedRows.begin(), m_selectedRows.end());
    for (int row : m_selectedRows) {
        const PdmSharedWell well = curveStatsDlgWell(m_entries.at(row).curve);
        if (well && !m_selectedWells.contains(well))
            m_selectedWells << well;
    }
    // The order is fixed by what each step needs: the summary comes first, the combo boxes are
    // filled before a key can be looked up in them, and the enabled states come last since they
    // depend on the button checked and the unit shown.
    computeSelectionSummary();
    fillLayerCombo();
    fillMarkerCombos();
    showIntervalSummary();
    showCurveDataSummary();
    updateEnabledWidgets();
}

// Reduces the selected entries to one set of values for the form, with the first entry as
// reference. A field that is not shared gets a special value: null for a unit, -1 for mode and
// dimension, 2 for the invalid state and an empty key. storeSelectionEdits later compares the form
// with this summary to find out what the user changed.
void DisplayViewerCurveStatsDlg::computeSelectionSummary()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::computeSelectionSummary");
    m_summary = Summary();
    if (m_selectedRows.isEmpty())
        return;
    Summary &s = m_summary;
    const Entry e0 = m_entries.at(m_selectedRows.first());
    const PdmSharedIndex i0 = curveStatsDlgIndex(e0.curve);
    const Unit i0Unit = PdmuIndexUnit(i0);

    s.indexDisplayUnit = e0.indexDisplayUnit;
    s.indexUnitCategory = e0.indexDisplayUnit.category();
    s.curveDisplayUnit = e0.curveDisplayUnit;
    s.curveUnitCategory = e0.curveDisplayUnit.category();
    s.semantic = i0 ? i0->semantic() : PdmSharedSemantic();
    s.sameIndexSemantic = true;
    for (int row : m_selectedRows) {
        const Entry &e = m_entries.at(row);
        if (e.indexDisplayUnit != e0.indexDisplayUnit) {
            s.indexDisplayUnit = Unit();
            s.indexUnitsDiffer = true;
        }
        if (e.indexDisplayUnit.category() != e0.indexDisplayUnit.category())
            s.indexUnitCategory = 0;
        if (e.curveDisplayUnit != e0.curveDisplayUnit) {
            s.curveDisplayUnit = Unit();
            s.curveUnitsDiffer = true;
        }
        if (e.curveDisplayUnit.category() != e0.curveDisplayUnit.category())
            s.curveUnitCategory = 0;
        const PdmSharedIndex index = curveStatsDlgIndex(e.curve);
        const PdmSharedSemantic semantic = index ? index->semantic() : PdmSharedSemantic();
        if (semantic != s.semantic)
            s.sameIndexSemantic = false;
    }
    // The semantic helps to format the depths, so it is dropped when the selected indexes do not
    // share one.
    if (!s.sameIndexSemantic)
        s.semantic.reset();

    const Unit common = s.indexDisplayUnit;
    double rangeFirst = i0 ? i0->firstValue() : 0.0;
    double rangeLast = i0 ? i0->lastValue() : 0.0;
    double first = e0.firstValue;
    double last = e0.lastValue;
    // Limits are compared in the common display unit when there is one, so 10000 ft and 3048 m
    // count as equal. Without a common unit the raw numbers of each index are compared.
    if (!common.isNull()) {
        rangeFirst = curveStatsDlgConvert(rangeFirst, i0Unit, common);
        rangeLast = curveStatsDlgConvert(rangeLast, i0Unit, common);
        first = curveStatsDlgConvert(first, i0Unit, common);
        last = curveStatsDlgConvert(last, i0Unit, common);
    }
    bool firstDefined = e0.firstDefined;
    bool lastDefined = e0.lastDefined;
    bool firstDiffer = false;
    bool lastDiffer = false;
    s.mode = e0.mode;
    QString firstKey = e0.firstKey;
    QString lastKey = e0.lastKey;
    s.dimension = e0.dimension;
    s.invalidState = e0.useInvalid ? 1 : 0;
    s.sameIndexRange = true;
    int multiple = 0;
    // Starts at the largest int so that the first curve with several dimensions sets it; it is
    // used only if such a curve was found.
    int limit = std::numeric_limits<int>::max();
    if (e0.curve && e0.curve->type() == PdmCurve::MultipleNumericCurveType) {
        ++multiple;
        limit = std::min(limit, static_cast<PdmMultipleNumericCurve *>(e0.curve.data())->dimensions() - 1);
    }
    for (int k = 1; k < m_selectedRows.size(); ++k) {
        const Entry &e = m_entries.at(m_selectedRows.at(k));
        const PdmSharedIndex index = curveStatsDlgIndex(e.curve);
        const Unit unit = PdmuIndexUnit(index);
        double eFirst = e.firstValue;
        double eLast = e.lastValue;
        if (!common.isNull()) {
            eFirst = curveStatsDlgConvert(eFirst, unit, common);
            eLast = curveStatsDlgConvert(eLast, unit, common);
        }
        firstDefined = firstDefined && e.firstDefined;
        lastDefined = lastDefined && e.lastDefined;
        // The flag is needed next to the value, because first is reset to 0.0 and a later entry
        // starting at 0 would otherwise look like a match.
        if (!firstDiffer && !curveStatsDlgSame(eFirst, first)) {
            first = 0.0;
            firstDiffer = true;
        }
        if (!lastDiffer && !curveStatsDlgSame(eLast, last)) {
            last = 0.0;
            lastDiffer = true;
        }
        // Once -1, the mode stays -1, since the remaining entries either differ from it or hold -1
        // themselves. The dimension and the invalid state settle on their special values in the
        // same way.
        if (e.mode != s.mode)
            s.mode = -1;
        if (e.firstKey != firstKey)
            firstKey.clear();
        if (e.lastKey != lastKey)
            lastKey.clear();
        if (e.dimension != s.dimension)
            s.dimension = -1;
        if ((e.useInvalid ? 1 : 0) != s.invalidState)
            s.invalidState = 2;
        // Curves on the same index share its range, so only other indexes have to be compared. The
        // result decides whether the whole curve mode can show numbers for the selection.
        if (s.sameIndexRange && index != i0) {
            double f = index ? index->firstValue() : 0.0;
            double l = index ? index->lastValue() : 0.0;
            if (!common.isNull()) {
                f = curveStatsDlgConvert(f, unit, common);
                l = curveStatsDlgConvert(l, unit, common);
            }
            if (!curveStatsDlgSame(f, rangeFirst) || !curveStatsDlgSame(l, rangeLast))
                s.sameIndexRange = false;
        }
        if (e.curve && e.curve->type() == PdmCurve::MultipleNumericCurveType) {
            ++multiple;
            limit = std::min(limit, static_cast<PdmMultipleNumericCurve *>(e.curve.data())->dimensions() - 1);
        }
    }
    // The highest zero-based dimension valid for all multiple curves selected. Curves with 3 and 5
    // dimensions give 2, so the spin box, which counts from 1, ends at 3.
    s.dimensionLimit = multiple > 0 ? limit : 0;
    // 0 hides the dimension field, 1 shows it disabled because only some curves have dimensions,
    // and 2 lets it be edited.
    s.dimensionState = multiple == 0 ? 0 : (multiple == m_selectedRows.size() ? 2 : 1);
    const QString differing = tr(curveStatsDlgDiffering);
    auto formatted = [&](double value) { return PdmStyleUtils::formatValue(value, common, s.semantic); };
    switch (s.mode) {
    case 0:
        s.firstText = firstDiffer ? differing : formatted(first);
        s.lastText = lastDiffer ? differing : formatted(last);
        break;
    case 1:
        // Holds a key only when all selected rows use the same layer. Otherwise it is empty and so
        // are both limit texts, as no marker is found for an empty key.
        s.layerKey = firstKey;
        s.firstText = markerBoundaryName(s.layerKey, true, false);
        s.lastText = markerBoundaryName(s.layerKey, true, true);
        break;
    case 2:
        s.firstMarkerKey = firstKey;
        s.lastMarkerKey = lastKey;
        // Each end picks its text on its own: the name of the shared marker, then the text for
        // differing values, then the number. An end that is undefined everywhere the values agree
        // stays blank.
        if (!s.firstMarkerKey.isEmpty())
            s.firstText = markerBoundaryName(s.firstMarkerKey, false, false);
        else if (firstDiffer)
            s.firstText = differing;
        else if (firstDefined)
            s.firstText = formatted(first);
        if (!s.lastMarkerKey.isEmpty())
            s.lastText = markerBoundaryName(s.lastMarkerKey, false, true);
        else if (lastDiffer)
            s.lastText = differing;
        else if (lastDefined)
            s.lastText = formatted(last);
        break;
    default:
        break;
    }
}

// Lists every layer and paints in red those missing from at least one selected well. Red layers
// can still be chosen; in such a well their limits become undefined.
void DisplayViewerCurveStatsDlg::fillLayerCombo()
{
    // Clearing can emit an index of -1 although m_suppress may not be set here, and
    // intervalLayerChanged ignores negative indexes.
    m_layerCmb->clear();
    PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr;
    if (m_selectedWells.isEmpty() || !layers)
        return;
    // The old value is kept and put back, not simply set to false, because this also runs inside
    // callers that have suppressed the slots themselves and still need that afterwards.
    const bool suppress = m_suppress;
    m_suppress = true;
    QList<QList<PdmSharedLayer>> perWell;
    for (const PdmSharedWell &well : m_selectedWells)
        perWell << layers->layersInWell(well);
    for (const PdmSharedLayer &layer : layers->layersInWell(PdmSharedWell())) {
        m_layerCmb->addItem(layer->name(), layer->key());
        for (const QList<PdmSharedLayer> &inWell : perWell)
            if (!inWell.contains(layer)) {
                m_layerCmb->setItemData(m_layerCmb->count() - 1, QBrush(Qt::red), Qt::ForegroundRole);
                break;
            }
    }
    // A combo box makes the first item added to it current. Without the reset, an unselected layer
    // would look like a choice and storeSelectionEdits could store it.
    m_layerCmb->setCurrentIndex(-1);
    m_suppress = suppress;
}

// Offers the same markers for both ends. A marker without a depth in one of the selected wells is
// shown in red but can be chosen, and validation then deals with the undefined end.
void DisplayViewerCurveStatsDlg::fillMarkerCombos()
{
    const bool suppress = m_suppress;
    m_suppress = true;
    m_firstLimitCmb->clear();
    m_lastLimitCmb->clear();
    if (!m_selectedWells.isEmpty() && m_markerManager) {
        for (const PdmSharedMarker &marker : m_markerManager->markersInWell(PdmSharedWell())) {
            bool everywhere = true;
            for (const PdmSharedWell &well : m_selectedWells)
                everywhere = everywhere && marker->depth(well, nullptr, Unit(), m_workDatum);
            for (QComboBox *box : {m_firstLimitCmb, m_lastLimitCmb}) {
                box->addItem(marker->name(), marker->key());
                if (!everywhere)
                    box->setItemData(box->count() - 1, QBrush(Qt::red), Qt::ForegroundRole);
            }
        }
    }
    // Also empties the edit fields, which would otherwise show the first marker added.
    m_firstLimitCmb->setCurrentIndex(-1);
    m_lastLimitCmb->setCurrentIndex(-1);
    m_suppress = suppress;
}

void DisplayViewerCurveStatsDlg::clearIntervalFields()
{
    const bool suppress = m_suppress;
    m_suppress = true;
    m_layerCmb->setCurrentIndex(-1);
    for (QComboBox *box : {m_firstLimitCmb, m_lastLimitCmb}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    m_firstUnitLbl->clear();
    m_lastUnitLbl->clear();
    m_suppress = suppress;
}

// Puts the interval part of the summary into the widgets with the slots suppressed, so showing it
// does not count as an edit. It needs the layer and marker lists to be filled, because keys are
// looked up in them.
void DisplayViewerCurveStatsDlg::showIntervalSummary()
{
    const bool suppress = m_suppress;
    m_suppress = true;
    const Summary &s = m_summary;
    if (s.mode < 0) {
        if (QAbstractButton *checked = m_intervalGroup->checkedButton()) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for a moment. With no button checked, checkedId gives -1 and
            // storeSelectionEdits leaves the differing intervals alone.
            m_intervalGroup->setExclusive(false);
            checked->setChecked(false);
            m_intervalGroup->setExclusive(true);
        }
        clearIntervalFields();
    } else {
        m_intervalGroup->button(s.mode)->setChecked(true);
        m_layerCmb->setCurrentIndex(s.layerKey.isEmpty() ? -1 : m_layerCmb->findData(s.layerKey));
        auto showLimit = [](QComboBox *box, const QString &key, const QString &text) {
            if (!key.isEmpty()) {
                box->setCurrentIndex(box->findData(key));
            } else {
                // The text goes in after the index, since setting the index to -1 clears the edit
                // field.
                box->setCurrentIndex(-1);
                box->setEditText(text);
            }
        };
        showLimit(m_firstLimitCmb, s.firstMarkerKey, s.firstText);
        showLimit(m_lastLimitCmb, s.lastMarkerKey, s.lastText);
    }
    m_indexUnit->setCategory(s.indexUnitCategory);
    if (s.indexUnitsDiffer)
        showDiffering(m_indexUnitCmb, m_indexUnit);
    else
        m_indexUnit->setUnit(s.indexDisplayUnit);
    const QString commonSymbol = s.indexDisplayUnit.isNull() ? QString() : s.indexDisplayUnit.symbol();
    // Markers and layers stand for themselves and get no unit; only an end shown as a number has a
    // symbol beside it.
    if (s.mode == 1) {
        m_firstUnitLbl->clear();
        m_lastUnitLbl->clear();
    } else if (s.mode == 2) {
        m_firstUnitLbl->setText(s.firstMarkerKey.isEmpty() ? commonSymbol : QString());
        m_lastUnitLbl->setText(s.lastMarkerKey.isEmpty() ? commonSymbol : QString());
    } else if (s.mode == 0) {
        QString symbol = commonSymbol;
        // Without a common display unit the limits were left in their index unit, so the symbol of
        // that unit is shown, provided the ranges agree.
        if (symbol.isEmpty() && s.sameIndexRange && !m_selectedRows.isEmpty()) {
            const Unit unit = PdmuIndexUnit(curveStatsDlgIndex(m_entries.at(m_selectedRows.first()).curve));
            symbol = unit.isNull() ? QString() : unit.symbol();
        }
        m_firstUnitLbl->setText(symbol);
        m_lastUnitLbl->setText(symbol);
    }
    // Remembers the mode the fields now stand for. intervalModeChanged uses it to ignore a click
    // on the button already active, and the limit and unit slots use it to know how to read the
    // boxes.
    m_shownMode = s.mode;
    m_suppress = suppress;
}

// "(valores diferentes)" from its start, not coloured as a unit the combo does not know.
void DisplayViewerCurveStatsDlg::showDiffering(QComboBox *combo, UnitComboBox *unit)
{
    unit->setText(tr(curveStatsDlgDiffering));
    if (QLineEdit *edit = combo->lineEdit()) {
        edit->setStyleSheet(QString());
        edit->setCursorPosition(0);
    }
}

void DisplayViewerCurveStatsDlg::showCurveDataSummary()
{
    const Summary &s = m_summary;
    const bool suppress = m_suppress;
    m_suppress = true;
    m_curveUnit->setCategory(s.curveUnitCategory);
    if (s.curveUnitsDiffer)
        showDiffering(m_curUnitCmb, m_curveUnit);
    else
        m_curveUnit->setUnit(s.curveDisplayUnit);
    m_invalidChk->setCheckState(s.invalidState == 0   ? Qt::Unchecked
                                : s.invalidState == 1 ? Qt::Checked
                                                      : Qt::PartiallyChecked);
    // For differing dimensions the range gets an extra 0, at which the spin box shows the special
    // text. Reading it back gives 0 - 1 = -1, equal to the summary's dimension, so nothing is
    // stored unless the user picks a number.
    if (s.dimension == -1) {
        m_dimensionSpb->setRange(0, s.dimensionLimit + 1);
        m_dimensionSpb->setSpecialValueText(tr(curveStatsDlgDiffering));
        m_dimensionSpb->setValue(0);
    } else {
        m_dimensionSpb->setSpecialValueText(QString());
        // The range is set before the value, since the spin box clamps values to its range. The
        // field counts from 1 and the entries from 0, so dimension 0 is shown as 1.
        m_dimensionSpb->setRange(1, s.dimensionLimit + 1);
        m_dimensionSpb->setValue(s.dimension + 1);
    }
    m_suppress = suppress;
}

void DisplayViewerCurveStatsDlg::updateEnabledWidgets()
{
    const bool any = !m_selectedRows.isEmpty();
    for (QWidget *widget : QList<QWidget *>{m_curAllRdb, m_curLayerRdb, m_curUserRdb, m_invalidChk, m_indexUnitCmb,
                                            m_curUnitCmb})
        widget->setEnabled(any);
    const int checked = m_intervalGroup->checkedId();
    m_layerCmb->setEnabled(any && checked == 1);
    // The limits are locked while the display units differ, because a typed number would have no
    // definite unit. Choosing a unit unlocks them through intervalUnitChanged.
    const bool limits = any && checked == 2 && m_indexUnit->text() != tr(curveStatsDlgDiffering);
    m_firstLimitCmb->setEnabled(limits);
    m_lastLimitCmb->setEnabled(limits);
    const bool dimension = any && m_summary.dimensionState > 0;
    m_dimensionLbl->setVisible(dimension);
    m_dimensionSpb->setVisible(dimension);
    m_dimensionSpb->setEnabled(dimension && m_summary.dimensionState == 2);
    m_modified = true;
}

// Shows the range of the index in the unit now in the combo box, which may be newer than the one
// in the summary. Only the widgets change; storeSelectionEdits takes the range from each curve's
// own index and not from these texts.
void DisplayViewerCurveStatsDlg::showWholeCurveLimits()
{
    const bool suppress = m_suppress;
    m_suppress = true;
    if (m_summary.sameIndexRange && !m_selectedRows.isEmpty()) {
        const PdmSharedIndex index = curveStatsDlgIndex(m_entries.at(m_selectedRows.first()).curve);
        const Unit indexUnit = PdmuIndexUnit(index);
        const Unit shown = m_indexUnit->unit();
        double first = index ? index->firstValue() : 0.0;
        double last = index ? index->lastValue() : 0.0;
        if (!indexUnit.isNull() && !shown.isNull() && indexUnit.canConvertTo(shown)) {
            first = curveStatsDlgConvert(first, indexUnit, shown);
            last = curveStatsDlgConvert(last, indexUnit, shown);
            m_firstUnitLbl->setText(shown.symbol());
            m_lastUnitLbl->setText(shown.symbol());
        } else {
            // If the values cannot be converted they stay in the index unit, so the symbol has to
            // be that of the index and not of the chosen unit.
            const QString symbol = indexUnit.isNull() ? QString() : indexUnit.symbol();
            m_firstUnitLbl->setText(symbol);
            m_lastUnitLbl->setText(symbol);
        }
        const PdmSharedSemantic semantic = m_summary.sameIndexSemantic ? m_summary.semantic : PdmSharedSemantic();
        m_firstLimitCmb->setEditText(PdmStyleUtils::formatValue(first, shown, semantic));
        m_lastLimitCmb->setEditText(PdmStyleUtils::formatValue(last, shown, semantic));
    } else {
        m_firstLimitCmb->setEditText(tr(curveStatsDlgDiffering));
        m_lastLimitCmb->setEditText(tr(curveStatsDlgDiffering));
        m_firstUnitLbl->clear();
        m_lastUnitLbl->clear();
    }
    m_suppress = suppress;
}

// Prepares the fields for the mode clicked and previews it in the selected rows. The entries stay
// as they were until storeSelectionEdits runs.
void DisplayViewerCurveStatsDlg::intervalModeChanged(int modeId)
{
    if (modeId == m_shownMode)
        return;
    m_shownMode = modeId;
    QString layerKey;
    if (modeId == 0) {
        const bool suppress = m_suppress;
        m_suppress = true;
        m_layerCmb->setCurrentIndex(-1);
        m_suppress = suppress;
        showWholeCurveLimits();
    } else {
        // Old texts are removed because they belong to the previous mode. As this also resets the
        // layer box, the key read next is empty and the rows show an undefined layer until one is
        // picked.
        clearIntervalFields();
        if (modeId == 1)
            layerKey = m_layerCmb->currentData().toString();
    }
    updateEnabledWidgets();
    for (int row : m_selectedRows)
        setIntervalCell(row, modeId, layerKey);
    m_modified = true;
}

// Previews the chosen layer: the names of its top and bottom markers in the limit boxes and its
// name and colours in the selected rows. The depths are looked up later, per well, in
// storeSelectionEdits.
void DisplayViewerCurveStatsDlg::intervalLayerChanged(int index)
{
    if (index < 0 || m_suppress)
        return;
    const QString key = m_layerCmb->itemData(index).toString();
    const bool suppress = m_suppress;
    m_suppress = true;
    m_firstLimitCmb->setEditText(markerBoundaryName(key, true, false));
    m_lastLimitCmb->setEditText(markerBoundaryName(key, true, true));
    m_suppress = suppress;
    for (int row : m_selectedRows)
        setIntervalCell(row, 1, key);
    m_modified = true;
}

// Shows a unit beside a typed depth and none beside a marker. With metres chosen, "1500" gets the
// metre symbol, and it disappears once the text equals a name in the list.
void DisplayViewerCurveStatsDlg::limitTextChanged(const QString &text)
{
    if (m_suppress || m_shownMode != 2)
        return;
    auto *box = qobject_cast<QComboBox *>(sender());
    QLabel *label = box == m_firstLimitCmb ? m_firstUnitLbl : box == m_lastLimitCmb ? m_lastUnitLbl : nullptr;
    if (!label)
        return;
    const bool listed = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    const Unit unit = m_indexUnit->unit();
    label->setText(listed || unit.isNull() ? QString() : unit.symbol());
    m_modified = true;
}

void DisplayViewerCurveStatsDlg::intervalUnitChanged()
{
    if (m_suppress)
        return;
    if (m_shownMode == 0) {
        // A unit still being typed may not resolve yet; the limits stay as they are until it does.
        if (!m_indexUnit->unit().isNull())
            showWholeCurveLimits();
    } else if (m_shownMode == 2) {
        const Unit unit = m_indexUnit->unit();
        const bool suppress = m_suppress;
        m_suppress = true;
        for (QComboBox *box : {m_firstLimitCmb, m_lastLimitCmb}) {
            // The text for differing values must go once a unit is chosen, so that the box is
            // ready for a depth. Typed numbers are not converted: "1500" stays "1500" and is then
            // read in the new unit.
            if (box->currentText() == tr(curveStatsDlgDiffering))
                box->setEditText(QString());
            if (box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                (box == m_firstLimitCmb ? m_firstUnitLbl : m_lastUnitLbl)
                    ->setText(unit.isNull() ? QString() : unit.symbol());
        }
        m_suppress = suppress;
        updateEnabledWidgets();
    }
    m_modified = true;
}

void DisplayViewerCurveStatsDlg::dimensionChanged(int dim)
{
    // The spin box also changes its value when showCurveDataSummary sets it up, and that must not
    // be taken for an edit.
    if (m_suppress)
        return;
    for (int row : m_selectedRows) {
        // Only the label is previewed, from a copy of the entry; the dimension itself is stored by
        // storeSelectionEdits.
        Entry shown = m_entries.at(row);
        shown.dimension = dim - 1;
        m_table->item(row, 2)->setText(curveLabelOf(shown));
    }
    // After the first real choice the extra 0 is no longer needed, so the range returns to
    // starting at 1 and the user cannot go back to the text for differing values.
    if (!m_dimensionSpb->specialValueText().isEmpty() && dim > 0) {
        const bool suppress = m_suppress;
        m_suppress = true;
        m_dimensionSpb->setSpecialValueText(QString());
        m_dimensionSpb->setRange(1, m_summary.dimensionLimit + 1);
        m_suppress = suppress;
    }
    m_modified = true;
}

// Writes the form into the entries of m_selectedRows, which must still be the rows the form was
// filled from. Most fields are written only if they differ from the summary, so values that differ
// between rows survive when the user did not touch them.
void DisplayViewerCurveStatsDlg::storeSelectionEdits()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::storeSelectionEdits");
    if (m_selectedRows.isEmpty())
        return;
    const Summary &s = m_summary;
    const QString differing = tr(curveStatsDlgDiffering);
    // The text for differing units is read as a null unit. That equals the summary's unit in the
    // same case, so the comparison below sees no change.
    const Unit indexUnit = m_indexUnit->text() == differing ? Unit() : m_indexUnit->unit();
    const Unit curveUnit = m_curveUnit->text() == differing ? Unit() : m_curveUnit->unit();
    const int state = m_invalidChk->checkState() == Qt::Unchecked ? 0 : m_invalidChk->checkState() == Qt::Checked ? 1 : 2;
    const int dimension = m_dimensionSpb->value() - 1;
    for (int row : m_selectedRows) {
        if (row >= m_entries.size())
            continue;
        Entry &e = m_entries[row];
        if (indexUnit != s.indexDisplayUnit)
            e.indexDisplayUnit = indexUnit;
        if (curveUnit != s.curveDisplayUnit)
            e.curveDisplayUnit = curveUnit;
        if (state != s.invalidState)
            e.useInvalid = state != 0;
        if (s.dimensionState == 2 && dimension != s.dimension)
            e.dimension = dimension;
    }
    const int mode = m_intervalGroup->checkedId();
    // No button checked means that the selected rows have different kinds of interval and the user
    // chose none, so each keeps its own.
    if (mode < 0)
        return;
    const QString layerKey = m_layerCmb->currentIndex() >= 0 ? m_layerCmb->currentData().toString() : QString();
    struct Side
    {
        QString text;
        QString key;
        bool typed;
    };
    auto readSide = [](QComboBox *box) {
        Side side;
        side.text = box->currentText().trimmed();
        side.key = box->currentIndex() >= 0 ? box->itemData(box->currentIndex()).toString() : QString();
        // The box can keep its current item while the user types over the text. If marker A is
        // current and the text was changed to 1500, the key is still that of A but the texts
        // differ, so the end counts as typed.
        side.typed = side.key.isEmpty()
                     || (box->currentIndex() >= 0 ? box->itemText(box->currentIndex()).trimmed() : QString()) != side.text;
        return side;
    };
    const Side firstSide = readSide(m_firstLimitCmb);
    const Side lastSide = readSide(m_lastLimitCmb);
    for (int row : m_selectedRows) {
        if (row >= m_entries.size())
            continue;
        Entry &e = m_entries[row];
        const PdmSharedIndex index = curveStatsDlgIndex(e.curve);
        const Unit unit = PdmuIndexUnit(index);
        const PdmSharedWell well = curveStatsDlgWell(e.curve);
        const int previous = s.mode;
        e.mode = mode;
        if (mode == 0) {
            // Written every time, from the index of each curve, since a selection may contain
            // curves with different ranges.
            e.firstValue = index ? index->firstValue() : 0.0;
            e.lastValue = index ? index->lastValue() : 0.0;
            e.firstDefined = e.lastDefined = true;
            e.firstKey.clear();
            e.lastKey.clear();
        } else if (mode == 1) {
            // With different layers selected, both the form's key and the summary's are empty and
            // the mode was already 1, so the test fails and each row keeps its layer.
            if (layerKey != s.layerKey || previous != 1) {
                e.firstDefined = markerDepth(layerKey, well, unit, true, false, &e.firstValue);
                e.lastDefined = markerDepth(layerKey, well, unit, true, true, &e.lastValue);
                e.firstKey = e.lastKey = layerKey;
            }
        } else if (mode == 2) {
            auto storeSide = [&](const Side &side, const QString &summaryKey, const QString &summaryText,
                                 double *value, bool *defined, QString *key) {
                // An untouched end is left alone, which preserves differing limits and the digits
                // that the formatted text does not show. The unit is part of the test because the
                // same number in another unit is another depth.
                if (side.key == summaryKey && side.text == summaryText && indexUnit == s.indexDisplayUnit)
                    return;
                if (side.typed) {
                    double v = 0.0;
                    const bool ok = qtReadNumber(side.text, &v);
                    // Entries hold depths in their index unit, so a typed number is converted for
                    // each curve: 1000 typed in metres is stored as about 3280.84 for an index in
                    // feet. Text that is not a number leaves the end undefined, which
                    // validateEntries reports.
                    if (ok && !indexUnit.isNull())
                        v = curveStatsDlgConvert(v, indexUnit, unit);
                    *value = ok ? v : 0.0;
                    *defined = ok;
                    key->clear();
                } else {
                    *defined = markerDepth(side.key, well, unit, false, false, value);
                    *key = side.key;
                }
            };
            storeSide(firstSide, s.firstMarkerKey, s.firstText, &e.firstValue, &e.firstDefined, &e.firstKey);
            storeSide(lastSide, s.lastMarkerKey, s.lastText, &e.lastValue, &e.lastDefined, &e.lastKey);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Validation and writing

void DisplayViewerCurveStatsDlg::okRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::okRequested");
    // The signal is sent ahead of the validation, so it goes out even if the form is then refused,
    // and not again until something is modified.
    if (m_modified) {
        m_modified = false;
        emit displayChanged();
    }
    if (!validateForm())
        return;
    // The dialog is about to close, so nothing is read back. The positions held by the entries no
    // longer fit the data object after this call if rows were removed or moved.
    writeAll(false);
    accept();
}

void DisplayViewerCurveStatsDlg::applyRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::applyRequested");
    if (m_modified) {
        m_modified = false;
        emit displayChanged();
    }
    if (!validateForm())
        return;
    // The dialog stays open, so entries and remembered settings are renewed to match what was
    // written; a second Apply then sends only later changes.
    writeAll(true);
}

// One batch: the entries, the duplicate treatment and the outlier settings.
void DisplayViewerCurveStatsDlg::writeAll(bool reload)
{
    if (!m_data)
        return;
    // Everything between beginUpdate and endUpdate belongs to one change of the data object. There
    // is no return in between, so the pair stays balanced.
    m_data->beginUpdate();
    applyEntries(reload);
    const int treatment = checkedDuplicateMode();
    if (treatment != m_duplicateMode) {
        m_data->setDuplicateTreatment(treatment);
        if (reload)
            m_duplicateMode = treatment;
    }
    storeOutlierSettings(reload);
    m_data->endUpdate();
}

bool DisplayViewerCurveStatsDlg::validateForm()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::validateForm");
    QString errorText;
    // The outlier parameter is checked only after the entries pass. A false result with an empty
    // text means that the user answered No to the warnings, and then no further message is shown.
    if (validateEntries(errorText) && checkOutlierParameter(errorText))
        return true;
    if (!errorText.isEmpty()) {
        // Curve names are data: never read as markup.
        QMessageBox box(QMessageBox::Warning, tr("Erro validando dados"), errorText, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return false;
}

// Separates errors, which stop the writing, from warnings, which the user may accept together with
// a correction. All rows are examined first, so one message lists every problem. Corrections are
// collected aside and reach the entries only after a Yes.
bool DisplayViewerCurveStatsDlg::validateEntries(QString &errorText)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::validateEntries");
    // The edits of the current selection may still be only in the widgets; without this they would
    // be neither checked nor written.
    storeSelectionEdits();
    QString warningText;
    QMap<int, Entry> corrections;
    Unit reference;
    for (int row = 0; row < m_entries.size(); ++row) {
        const Entry &e = m_entries.at(row);
        const QString label = curveLabelOf(e);
        // Copies the entry on first use and returns the same copy afterwards, so a row with both a
        // depth and a unit problem gathers both corrections.
        auto corrected = [&]() -> Entry & {
            if (!corrections.contains(row))
                corrections.insert(row, e);
            return corrections[row];
        };
        // A missing choice is an error, whereas a chosen marker or layer without a depth in the
        // well is only a warning. In mode 2 an end is missing when it has neither a key nor a
        // readable number.
        if (e.mode == 1 && (e.firstKey.isEmpty() || e.lastKey.isEmpty())) {
            errorText += tr("%1: Camada não foi definida.\n").arg(label);
        } else if (e.mode == 2 && ((e.firstKey.isEmpty() && !e.firstDefined) || (e.lastKey.isEmpty() && !e.lastDefined))) {
            errorText += tr("%1: Limites/marcadores iniciais e/ou finais não foram definidos.\n").arg(label);
        } else if ((e.mode == 1 || e.mode == 2) && (!e.firstDefined || !e.lastDefined)) {
            warningText += tr("%1: Marcadores inicial e/ou final não possuem profundidade válida para o poço da "
                              "curva.  Intervalo será alterado para possuir espessura zero até que os marcadores "
                              "sejam definidos.\n")
                               .arg(label);
            Entry &c = corrected();
            // The defined end gives its depth to the other: 1200 with no end becomes 1200 to 1200.
            // If neither is defined the interval becomes 0 to 0. The keys are kept, so the markers
            // are still referenced.
            if (c.firstDefined) {
                c.lastValue = c.firstValue;
                c.lastDefined = true;
            } else {
                c.firstDefined = true;
                if (c.lastDefined) {
                    c.firstValue = c.lastValue;
                } else {
                    c.firstValue = c.lastValue = 0.0;
                    c.lastDefined = true;
                }
            }
        }
        // Looks at the entry as the user left it, and only if both ends are known. Equal limits
        // are allowed.
        if (e.firstDefined && e.lastDefined && e.lastValue < e.firstValue)
            errorText += tr("%1: Limite inicial do intervalo deve ser menor ou igual ao limite final.\n").arg(label);
        const Unit indexDefault = m_data ? m_data->defaultIndexDisplayUnit(e.curve) : Unit();
        if (!indexDefault.canConvertTo(e.indexDisplayUnit)) {
            warningText += tr("%1: Unidade de visualização inválida.  Unidade padrão do índice será utilizada.\n")
                               .arg(label);
            corrected().indexDisplayUnit = indexDefault;
        }
        const Unit curveDefault = m_data ? m_data->defaultCurveDisplayUnit(e.curve, e.dimension) : Unit();
        if (!curveDefault.canConvertTo(e.curveDisplayUnit)) {
            warningText += tr("%1: Unidade de visualização inválida.  Unidade padrão da curva será utilizada.\n")
                               .arg(label);
            corrected().curveDisplayUnit = curveDefault;
        }
        // The default unit of the first row's curve is the reference for the rest. Units need only
        // be convertible to each other, not equal.
        if (m_sameUnit) {
            if (row == 0)
                reference = curveDefault;
            else if (!reference.canConvertTo(curveDefault))
                errorText += tr("%1: Unidade da curva é incompatível com a unidade das demais curvas.\n").arg(label);
        }
    }
    if (!errorText.isEmpty())
        return false;
    if (!warningText.isEmpty()) {
        QtOptionalMessageBox box(QStringLiteral("DISPLAYVIEWER_CURVESTATS_DLG"), QMessageBox::Question, tr("Aviso:"),
                                 tr("Avisos:\n\n%1\nDeseja continuar?").arg(warningText),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        // Curve names appear in the text, so it is shown as plain text and not interpreted as
        // markup.
        box.setTextFormat(Qt::PlainText);
        if (box.exec() != QMessageBox::Yes)
            return false;
        for (auto it = corrections.constBegin(); it != corrections.constEnd(); ++it)
            m_entries[it.key()] = it.value();
    }
    return true;
}

// Passes at once when the page is hidden or the mode has no parameter. Only the box of the checked
// mode is judged, so a bad value left in another mode's box does not matter.
bool DisplayViewerCurveStatsDlg::checkOutlierParameter(QString &errorText)
{
    if (m_hideOutliers)
        return true;
    const int mode = checkedOutlierMode();
    QLineEdit *box = outlierBox(mode);
    if (!box)
        return true;
    QString text = box->text();
    int position = 0;
    // Asks the box's own validator, which accepts 0 to 10 with either separator. Partly typed
    // text, such as an empty box, is not Acceptable and is refused.
    if (box->validator() && box->validator()->validate(text, position) == QValidator::Acceptable)
        return true;
    static const char *const messages[] = {
        QT_TRANSLATE_NOOP("DisplayViewerCurveStatsDlg",
                          "Valor inválido para o parâmetro 'Limite' do modo de detecção de outliers 'Z-score'"),
        QT_TRANSLATE_NOOP("DisplayViewerCurveStatsDlg",
                          "Valor inválido para o parâmetro 'Limite' do modo de detecção de outliers 'Z-score modificado'"),
        QT_TRANSLATE_NOOP("DisplayViewerCurveStatsDlg",
                          "Valor inválido para o parâmetro 'K' do modo de detecção de outliers 'IQR'")};
    // The messages follow the order of the boxes, so mode 1 takes the first. The mode is at least
    // 1 here, since mode 0 has no box and returned earlier.
    errorText = tr(messages[mode - 1]);
    return false;
}

// Carries the working list over to the data object: appends new entries, updates changed ones,
// removes those deleted and finally sets the order. Removal comes after the loop because the
// positions held by the entries are valid only while nothing has been removed.
void DisplayViewerCurveStatsDlg::applyEntries(bool reload)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsDlg::applyEntries");
    // Maps each statistics position to its table row. With statistics 0, 1 and 2, if 1 is deleted
    // and a new curve ends up on top, the new one is appended as 3 and the map reads 1, -1, 2, 0.
    // Dropping position 1 leaves 1, 2, 0, the row of each remaining statistics.
    QList<int> positions(m_data->count(), -1);
    for (int r = 0; r < m_entries.size(); ++r) {
        Entry &e = m_entries[r];
        if (e.statsIndex < 0) {
            e.statsIndex = m_data->appendStatistics(e.curve, e.dimension, curveStatsDlgLimitType(e.mode, e.firstKey),
                                                    e.firstValue, e.firstKey, curveStatsDlgLimitType(e.mode, e.lastKey),
                                                    e.lastValue, e.lastKey, e.indexDisplayUnit, e.curveDisplayUnit,
                                                    e.useInvalid);
            positions << -1;
        } else {
            const int s = e.statsIndex;
            // Compares with what the data object holds now, so that only real changes cause a
            // call.
            const Entry old = entryFromStatistics(s);
            if (old.dimension != e.dimension)
                m_data->setDimension(s, e.dimension);
            if (old.mode != e.mode || old.firstValue != e.firstValue || old.lastValue != e.lastValue
                || old.firstKey != e.firstKey || old.lastKey != e.lastKey)
                m_data->setInterval(s, curveStatsDlgLimitType(e.mode, e.firstKey), e.firstValue, e.firstKey,
                                    curveStatsDlgLimitType(e.mode, e.lastKey), e.lastValue, e.lastKey);
            if (old.indexDisplayUnit != e.indexDisplayUnit || old.curveDisplayUnit != e.curveDisplayUnit)
                m_data->setDisplayUnits(s, e.indexDisplayUnit, e.curveDisplayUnit);
            if (old.useInvalid != e.useInvalid)
                m_data->setUseInvalidValues(s, e.useInvalid);
        }
        if (e.statsIndex >= 0 && e.statsIndex < positions.size())
            positions[e.statsIndex] = r;
    }
    std::sort(m_removedIndexes.begin(), m_removedIndexes.end());
    if (!m_removedIndexes.isEmpty())
        m_data->removeStatistics(m_removedIndexes);
    // Goes from the highest position down, which the sort above makes possible, so each removal
    // leaves the lower positions valid.
    for (int i = int(m_removedIndexes.size()) - 1; i >= 0; --i)
        if (m_removedIndexes.at(i) < positions.size())
            positions.removeAt(m_removedIndexes.at(i));
    m_data->reorderStatistics(positions);
    if (!reload)
        return;
    // The entries are read again in the order just set, which is the order of the table rows, so
    // they get their new positions and the selected row numbers stay usable. The removed positions
    // must be forgotten, or the next Apply would remove other statistics.
    m_entries.clear();
    m_removedIndexes.clear();
    for (int i = 0; i < m_data->count(); ++i)
        m_entries << entryFromStatistics(i);
    // The selection is the same, so the combo boxes keep their lists. The summary has to be
    // renewed, because later edits are detected by comparison with it.
    computeSelectionSummary();
    showIntervalSummary();
    showCurveDataSummary();
    updateEnabledWidgets();
}

void DisplayViewerCurveStatsDlg::storeOutlierSettings(bool remember)
{
    if (m_hideOutliers)
        return;
    const int mode = checkedOutlierMode();
    QLineEdit *box = outlierBox(mode);
    const QString text = box ? box->text() : QString();
    // Compares the text with the two-decimal form of the stored parameter, not the numbers. A
    // stored 2.504 is shown with 2.50, and leaving it untouched keeps 2.504 and does not overwrite
    // it with the rounded value.
    if (mode == m_outlierMode && (mode == 0 || text == dvOutlierText(m_outlierParameter)))
        return;
    bool ok = false;
    // In mode 0 there is no box, the empty text cannot be read and the parameter becomes 0.0. For
    // the other modes checkOutlierParameter has already accepted the text.
    double parameter = dvOutlierValue(text, &ok);
    if (!ok)
        parameter = 0.0;
    m_data->setOutlierMode(mode, parameter);
    // Done for Apply only, so that the next comparison is made with what was just written.
    if (remember) {
        m_outlierMode = mode;
        m_outlierParameter = parameter;
    }
}

/*
 * Edits how the area beside a log curve is filled: its mode and region, a filter by another curve,
 * and the style, colours and transparency. The constructor loads the caller's PdmvFillInfo into
 * the widgets and connects the edit signals after that, so loading does not count as an edit. From
 * then on the three mode combos decide, through updateWidgets, which fields show, and edits set
 * m_dataChanged. "Ok" runs validateFields and then writeRecord, the one place where the record is
 * changed; with nothing edited it rejects as a cancel does, so the caller knows there is nothing
 * to take over.
 */
#include "pdmvLogFillConfigDlg.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmVector.h"
#include "pdmvFillInfo.h"
#include "pdmvLogDataSrc.h"
#include "pdmvWellLogModel.h"
#include "pdmxuGradientCreationDlg.h"
#include "pdmxuGradientListManager.h"
#include "qtColorPicker.h"
#include "qtNumberText.h"
#include "qtSgPatterComboBox.h"
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <cmath>
#include <limits>

namespace {

// The order follows the entries of the fill mode combo, as the constructor and fillModeChanged use
// the entry as the index; a new mode needs its picture in the same place.
const char *const kPictures[] = {":/Pdmv/curfill/images/CurFillEmpty.png", ":/Pdmv/curfill/images/CurFillLeft.png",
                                 ":/Pdmv/curfill/images/CurFillRight.png", ":/Pdmv/curfill/images/CurFillAxe.png",
                                 ":/Pdmv/curfill/images/CurFillCur.png"};

// The six patterns have to follow the order of the fill styles 2 to 7 that hatchFillStyle returns,
// or the list would show one hatch and store another.
const Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                   Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

// The numbers are combo positions and are stored as they stand in the record's mode, as those of
// StyleEntry are in styleMode. NoFillEntry is the exception: it is kept as the brush's fill style.
enum FillModeEntry { NoFillEntry = 0, UserAxeEntry = 3, CurEntry = 4 };
enum StyleEntry { SolidEntry = 0, HatchEntry = 1, LithologyEntry = 2, GradientEntry = 3, PatternEntry = 4 };

QString numberText(double value)
{
    // Six significant digits with a decimal point, whatever the locale: 1234.5678 gives 1234.57.
    return QString::number(value, 'g', 6);
}

QColor opaque(const SgColor &color)
{
    // The pickers show plain colours; the brush's alpha is edited by the slider alone, so it is
    // left out here and in opaqueSgColor.
    return color.toQColor(255);
}

SgColor opaqueSgColor(const QColor &color)
{
    return SgColor(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                   static_cast<unsigned char>(color.blue()));
}

bool empty(const QLineEdit *edit)
{
    return edit->text().trimmed().isEmpty();
}

} // namespace

PdmvLogFillConfigDlg::PdmvLogFillConfigDlg(const PdmSharedWell &well, PdmvFillInfo *fillInfo, PdmvLogDataSrc *source,
                                           const QList<SgLineSeries *> *candidates,
                                           LithologyManager *lithologyManager, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_fillInfo(fillInfo), m_candidates(candidates), m_lithologyManager(lithologyManager)
{
    CALL_STACK_SCOPE("PdmvLogFillConfigDlg::PdmvLogFillConfigDlg");
    if (source) {
        m_curve = source->curve();
        m_curveDimension = source->dimension();
    }
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Numbers in the user's locale or with a point; a field is read only on "Ok".
    for (QLineEdit *edit :
         {userAxeLed, rangeFirstLed, rangeLastLed, filterVal1Led, filterVal2Led, gradientMinLed, gradientMaxLed})
        edit->setValidator(new QtNumberValidator(edit));
    m_model = new PdmvWellLogModel(well, this);
    m_model->setNoneText(tr("-- Nenhum perfil selecionado --"));
    m_filter = new PdmvLogFillConfigDlgModelFilter(this);
    m_filter->setSourceModel(m_model);
    // Hidden before the resize so that the gradient rows do not count in the dialog's height;
    // updateWidgets shows them when the style asks for it.
    for (QWidget *w : std::initializer_list<QWidget *>{gradientLbl, gradientCmb, addGradientBtn, styleCurLbl, styleCurCmb,
                                                       gradientMinLbl, gradientMinLed, gradientMaxLbl, gradientMaxLed,
                                                       setMinMaxBtn})
        w->hide();
    resize(width(), 10);
    frontColorPicker->standardColors();
    backColorPicker->standardColors();
    if (m_lithologyManager) {
        patternComboBox->setPatternTable(m_lithologyManager->patternTable());
        patternComboBox->fillPatterns();
    }
    if (!m_fillInfo) {
        updateWidgets();
        return;
    }
    PdmvFillInfo &info = *m_fillInfo;
    SgBrush *brush = info.brush;
    // Fill mode.
    const bool noFill = !brush || brush->fillStyle() == FS_NOFILL;
    // No fill lives in the brush and not in info.mode: writeRecord leaves the mode alone when it
    // stores FS_NOFILL. The brush is therefore asked first, and other modes are clamped to the
    // entries that have a picture.
    const int modeEntry = noFill ? NoFillEntry : qBound(0, info.mode, int(CurEntry));
    fillModeCmb->setCurrentIndex(modeEntry);
    imageLbl->setPixmap(QPixmap(QString::fromLatin1(kPictures[modeEntry])));
    if (info.mode == SgLineSeries::FILL_USER)
        userAxeLed->setText(numberText(info.userAxe));
    fillCurCmb->addItem(tr("-- Nenhum perfil selecionado --"));
    for (int k = 0; m_candidates && k < m_candidates->size(); ++k) {
        SgLineSeries *series = m_candidates->at(k);
        // Entry 0 is the text for no curve, so candidate k sits at entry k + 1; writeRecord
        // subtracts the 1 again.
        fillCurCmb->addItem(QString::fromStdString(series->nameExt().empty() ? series->name() : series->nameExt()));
        if (info.mode == SgLineSeriesFillObject::FILL_CUR && series == info.cur)
            fillCurCmb->setCurrentIndex(k + 1);
    }
    // Region and filter.
    if (info.rangeMin != 0.0 || info.rangeMax != 0.0) {
        // Two zeros stand for no region and leave both fields empty, which writeRecord turns back
        // into zeros.
        rangeFirstLed->setText(numberText(info.rangeMin));
        rangeLastLed->setText(numberText(info.rangeMax));
    }
    filterModeCmb->setCurrentIndex(qBound(0, info.filter, int(SgLineSeriesFillObject::FILTER_BETWEEN)));
    if (info.filter != SgLineSeriesFillObject::FILTER_ALL)
        filterVal1Led->setText(numberText(info.filterValue1));
    if (info.filter == SgLineSeriesFillObject::FILTER_BETWEEN)
        filterVal2Led->setText(numberText(info.filterValue2));
    setupCurveCombo(filterCurCmb, info.filterCurve, info.filterDim);
    // Style: a mode without an entry shows none.
    styleModeCmb->setCurrentIndex(info.styleMode >= 0 && info.styleMode <= PatternEntry ? info.styleMode : -1);
    const QColor front = brush ? opaque(brush->fgColor()) : QColor(Qt::black);
    const QColor back = brush ? opaque(brush->bgColor()) : QColor(Qt::white);
    frontColorPicker->setCurrentColor(front);
    backColorPicker->setCurrentColor(back);
    fillHatchCombo(front, back);
    hatchPatternCmb->setCurrentIndex(brush ? hatchEntry(brush->fillStyle(), brush->transparent()) : 0);
    fillGradientCombo(gradientCmb, info.styleMode == GradientEntry ? info.gradientIndex : 0);
    if (info.styleMode == GradientEntry) {
        gradientMinLed->setText(numberText(info.stylerMin));
        gradientMaxLed->setText(numberText(info.stylerMax));
    }
    if (info.styleMode == PatternEntry && brush)
        patternComboBox->setCurrentPattern(QString::fromStdString(brush->patternTag()));
    setupCurveCombo(styleCurCmb, info.stylerCurve, info.stylerDim);
    tranparencySlider->setValue(sliderFromAlpha(brush ? brush->alpha() : 255));
    updateWidgets();
    clearDataChanged();
    connectEdits();
}

PdmvLogFillConfigDlg::~PdmvLogFillConfigDlg()
{
    CALL_STACK_SCOPE("PdmvLogFillConfigDlg::~PdmvLogFillConfigDlg");
}

void PdmvLogFillConfigDlg::connectEdits()
{
    connect(okBtn, &QPushButton::clicked, this, &PdmvLogFillConfigDlg::okPressed);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmvLogFillConfigDlg::cancelPressed);
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(fillModeCmb, changed, this, &PdmvLogFillConfigDlg::fillModeChanged);
    connect(filterModeCmb, changed, this, &PdmvLogFillConfigDlg::filterModeChanged);
    connect(styleModeCmb, changed, this, &PdmvLogFillConfigDlg::styleModeChanged);
    for (QComboBox *combo : {fillModeCmb, filterModeCmb, styleModeCmb, fillCurCmb, hatchPatternCmb, gradientCmb,
                             static_cast<QComboBox *>(patternComboBox)})
        connect(combo, changed, this, &PdmvLogFillConfigDlg::setDataChanged);
    for (QtColorPicker *picker : {frontColorPicker, backColorPicker}) {
        connect(picker, &QtColorPicker::colorChanged, this, &PdmvLogFillConfigDlg::colorChanged);
        connect(picker, &QtColorPicker::colorChanged, this, &PdmvLogFillConfigDlg::setDataChanged);
    }
    connect(setMinMaxBtn, &QToolButton::clicked, this, &PdmvLogFillConfigDlg::setGradientLimits);
    // The button needs its own connection, because the limits it fills in with setText() do not
    // emit textEdited, the signal used for the fields below.
    connect(setMinMaxBtn, &QToolButton::clicked, this, &PdmvLogFillConfigDlg::setDataChanged);
    connect(addGradientBtn, &QPushButton::clicked, this, &PdmvLogFillConfigDlg::openGradientCreationDlg);
    // The gradient list is shared, so a gradient added elsewhere while the dialog is open shows up
    // in its combo as well.
    connect(PdmxuGradientListManager::instance(), &PdmxuGradientListManager::gradientAdded, this,
            &PdmvLogFillConfigDlg::updateGradientCmb);
    for (QLineEdit *edit :
         {userAxeLed, rangeFirstLed, rangeLastLed, filterVal1Led, filterVal2Led, gradientMinLed, gradientMaxLed})
        connect(edit, &QLineEdit::textEdited, this, &PdmvLogFillConfigDlg::setDataChanged);
    connect(tranparencySlider, &QSlider::valueChanged, this, &PdmvLogFillConfigDlg::setDataChanged);
}

// Maps a hatch style and its background to one of 12 entries: 0 to 5 are transparent, 6 to 11
// opaque. Style 3 gives 3 - 2 = 1 when transparent and 3 + 4 = 7 when opaque. A style that is no
// hatch gives 0.
int PdmvLogFillConfigDlg::hatchEntry(int fillStyle, bool transparent)
{
    if (fillStyle < FS_HORIZONTAL || fillStyle > FS_DIAGCROSS)
        return 0;
    return transparent ? fillStyle - 2 : fillStyle + 4;
}

// Inverse of hatchEntry: entry 7 gives style 7 - 4 = 3 with an opaque background. The clamp makes
// -1, a combo without selection, count as entry 0.
int PdmvLogFillConfigDlg::hatchFillStyle(int entry, bool *transparent)
{
    const int i = qBound(0, entry, 11);
    *transparent = i < 6;
    return i < 6 ? i + 2 : i - 4;
}

// Derives what is shown and enabled from the current entries of the three mode combos alone, so it
// does not matter which of them changed last.
void PdmvLogFillConfigDlg::updateWidgets()
{
    const int mode = fillModeCmb->currentIndex();
    userAxeLed->setEnabled(mode == UserAxeEntry);
    fillCurCmb->setEnabled(mode == CurEntry);
    const int filter = filterModeCmb->currentIndex();
    for (QWidget *w : std::initializer_list<QWidget *>{filterVal1Lbl, filterVal1Led, filterCurLbl, filterCurCmb})
        w->setVisible(filter > 0);
    filterVal2Lbl->setVisible(filter == SgLineSeriesFillObject::FILTER_BETWEEN);
    filterVal2Led->setVisible(filter == SgLineSeriesFillObject::FILTER_BETWEEN);
    const int style = styleModeCmb->currentIndex();
    // The lithology style and a combo without selection match none of these tests, so they show no
    // style fields.
    const bool solid = style == SolidEntry, hatch = style == HatchEntry, gradient = style == GradientEntry;
    const bool pattern = style == PatternEntry;
    for (QWidget *w : std::initializer_list<QWidget *>{hatchPatternLbl, hatchPatternCmb, backColorLbl, backColorPicker})
        w->setVisible(hatch);
    frontColorLbl->setVisible(solid || hatch);
    frontColorPicker->setVisible(solid || hatch);
    frontColorLbl->setText(solid ? tr("Cor:") : tr("Cor de frente:"));
    for (QWidget *w : std::initializer_list<QWidget *>{gradientLbl, gradientCmb, addGradientBtn, styleCurLbl, styleCurCmb,
                                                       gradientMinLbl, gradientMinLed, gradientMaxLbl, gradientMaxLed,
                                                       setMinMaxBtn})
        w->setVisible(gradient);
    sgPatternLbl->setVisible(pattern);
    patternComboBox->setVisible(pattern);
}

void PdmvLogFillConfigDlg::fillModeChanged(int index)
{
    if (m_blocking)
        return;
    updateWidgets();
    if (index >= 0 && index <= CurEntry)
        imageLbl->setPixmap(QPixmap(QString::fromLatin1(kPictures[index])));
}

void PdmvLogFillConfigDlg::filterModeChanged(int)
{
    if (!m_blocking)
        updateWidgets();
}

void PdmvLogFillConfigDlg::styleModeChanged(int)
{
    if (!m_blocking)
        updateWidgets();
}

// Rebuilds the 12 entries, so the combo loses its selection and the caller has to set it again.
// Entries i and i + 6 share a hatch; the second has the back colour painted between its lines.
void PdmvLogFillConfigDlg::fillHatchCombo(const QColor &front, const QColor &back)
{
    hatchPatternCmb->clear();
    const QSize size(200, 20);
    hatchPatternCmb->setIconSize(size);
    for (int i = 0; i < 12; ++i) {
        QPixmap pixmap(size);
        pixmap.fill(hatchPatternCmb->palette().color(QPalette::Active, QPalette::Base));
        QPainter painter(&pixmap);
        painter.setPen(Qt::black);
        painter.setBrush(QBrush(front, kHatches[i % 6]));
        if (i < 6) {
            painter.setBackgroundMode(Qt::TransparentMode);
        } else {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(QBrush(back));
        }
        // Leaves a margin of two pixels: from (2, 2) to (197, 17) in a picture of 200 by 20.
        painter.drawRect(QRect(QPoint(2, 2), QPoint(size.width() - 3, size.height() - 3)));
        // The painter must let go of the pixmap before the icon is made from it.
        painter.end();
        hatchPatternCmb->addItem(QIcon(pixmap), QString());
    }
}

void PdmvLogFillConfigDlg::colorChanged(const QColor &)
{
    // The entry is remembered because refilling clears the selection. The signals are blocked so
    // that this does not pass for a hatch change; the picker's own connection marks the edit.
    const int entry = hatchPatternCmb->currentIndex();
    const QSignalBlocker blocker(hatchPatternCmb);
    fillHatchCombo(frontColorPicker->currentColor(), backColorPicker->currentColor());
    hatchPatternCmb->setCurrentIndex(entry);
}

void PdmvLogFillConfigDlg::setupCurveCombo(QComboBox *combo, const PdmSharedCurve &curve, int dimension)
{
    auto *view = new QTableView(this);
    view->setModel(m_filter);
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::AscendingOrder);
    combo->setModel(m_filter);
    combo->setModelColumn(0);
    combo->setView(view);
    view->resizeRowsToContents();
    view->resizeColumnsToContents();
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->setSpan(0, 0, 1, m_filter->columnCount());
    int width = view->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_filter->columnCount(); ++c)
        width += view->columnWidth(c);
    view->setMinimumWidth(qMin(width, 800));
    // A negative answer from curveRow becomes source row 0. The row then has to be mapped, since
    // sorting can make the filter's positions differ from the model's.
    const int row = qMax(0, m_model->curveRow(curve, dimension));
    combo->setCurrentIndex(m_filter->mapFromSource(m_model->index(row, 0)).row());
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &PdmvLogFillConfigDlg::curComboIndexChanged);
}

PdmSharedCurve PdmvLogFillConfigDlg::selectedCurve(QComboBox *combo, int *dimension) const
{
    *dimension = 0;
    // The combo counts in rows of the sorted filter, while the model looks up a curve by its own
    // index, so the position is mapped back first.
    const QModelIndex index = m_filter->mapToSource(m_filter->index(combo->currentIndex(), 0));
    return m_model->curveAt(index, dimension);
}

void PdmvLogFillConfigDlg::curComboIndexChanged(int index)
{
    if (m_blocking)
        return;
    // The edit has to be marked before m_blocking is raised, as setDataChanged ignores calls while
    // it is set. The flag also makes this handler return at once if setting the index emits the
    // signal again.
    setDataChanged();
    m_blocking = true;
    if (auto *combo = qobject_cast<QComboBox *>(sender()))
        combo->setCurrentIndex(index);
    m_blocking = false;
}

void PdmvLogFillConfigDlg::setDataChanged()
{
    if (!m_blocking)
        m_dataChanged = true;
}

void PdmvLogFillConfigDlg::clearDataChanged()
{
    m_dataChanged = false;
}

// Checks in stages and reports the first problem: fields that the chosen modes need, numbers that
// can be read, then the chosen curves and the gradient limits. A later stage looks for problems
// only when the earlier ones found none, so it can rely on them.
bool PdmvLogFillConfigDlg::validateFields()
{
    CALL_STACK_SCOPE("PdmvLogFillConfigDlg::validateFields");
    const int mode = fillModeCmb->currentIndex();
    const int filter = filterModeCmb->currentIndex();
    const int style = styleModeCmb->currentIndex();
    QString message;
    if (mode == UserAxeEntry && empty(userAxeLed))
        message = tr("Para o modo de preenchimento \"Entre perfil e eixo\",\no campo \"eixo\" deve ser preenchido.");
    else if (mode == CurEntry && fillCurCmb->currentIndex() <= 0)
        message = tr("Para o modo de preenchimento \"Entre perfil e perfil adicional\",\no campo \"perfil adicional\" "
                     "deve ser preenchido.");
    else if (empty(rangeFirstLed) != empty(rangeLastLed))
        message = tr("Limites inferior e superior de preenchimento devem estar\nambos preenchidos ou ambos vazios.");
    else if (filter == SgLineSeriesFillObject::FILTER_BETWEEN && (empty(filterVal1Led) || empty(filterVal2Led)))
        message = tr("Campos \"Valor 1\" e \"Valor 2\" devem ser preenchidos\npara o filtro selecionado.");
    else if (filter > 0 && empty(filterVal1Led))
        message = tr("Campo \"Valor 1\" deve ser preenchido para o\nfiltro selecionado.");
    else if (style == GradientEntry && (empty(gradientMinLed) || empty(gradientMaxLed)))
        message = tr("Limites mínimo e máximo devem ser preenchidos para\nestilo \"gradiente\"");
    if (message.isEmpty()) {
        // Every number that will be stored must read as one: never a silent 0.
        struct Field
        {
            QLineEdit *edit;
            bool used;
            QString name;
        };
        const Field fields[] = {
            {userAxeLed, mode == UserAxeEntry, tr("Eixo")},
            {rangeFirstLed, !empty(rangeFirstLed), tr("Lim. Inferior")},
            {rangeLastLed, !empty(rangeLastLed), tr("Lim. superior")},
            {filterVal1Led, filter > 0, tr("Valor 1")},
            {filterVal2Led, filter == SgLineSeriesFillObject::FILTER_BETWEEN, tr("Valor 2")},
            {gradientMinLed, style == GradientEntry, tr("Mínimo")},
            {gradientMaxLed, style == GradientEntry, tr("Máximo")},
        };
        for (const Field &field : fields) {
            double value = 0.0;
            // A field the current modes do not use is passed over, so leftover text in it does not
            // keep the dialog from closing.
            if (field.used && !qtReadNumber(field.edit->text(), &value)) {
                message = tr("Campo \"%1\" inválido.").arg(field.name);
                break;
            }
        }
    }
    int dimension = 0;
    if (message.isEmpty() && filter > 0 && !selectedCurve(filterCurCmb, &dimension))
        message = tr("Selecione o perfil para o filtro escolhido.");
    // Equal limits are refused, while reversed ones such as 10 and 0 pass and are stored in that
    // order. Both fields were already read in the loop above, so the two reads here need no test.
    if (message.isEmpty() && style == GradientEntry) {
        double low = 0.0, high = 0.0;
        qtReadNumber(gradientMinLed->text(), &low);
        qtReadNumber(gradientMaxLed->text(), &high);
        if (!selectedCurve(styleCurCmb, &dimension))
            message = tr("Selecione o perfil para o estilo \"gradiente\".");
        else if (low == high)
            message = tr("Limites mínimo e máximo do gradiente devem ser diferentes.");
    }
    if (message.isEmpty())
        return true;
    QMessageBox::warning(nullptr, tr("Erro..."), message, QMessageBox::Ok);
    return false;
}

void PdmvLogFillConfigDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmvLogFillConfigDlg::okPressed");
    // Validation comes before the test for edits, so an incomplete form stays open even if nothing
    // was touched.
    if (!validateFields())
        return;
    if (!m_dataChanged || !m_fillInfo) {
        reject();
        return;
    }
    writeRecord();
    accept();
}

void PdmvLogFillConfigDlg::writeRecord()
{
    PdmvFillInfo &info = *m_fillInfo;
    if (!info.brush)
        info.brush = new SgBrush(FS_SOLID, SgColor::black);
    SgBrush *brush = info.brush;
    const auto number = [](const QLineEdit *edit) {
        double value = 0.0;
        return qtReadNumber(edit->text(), &value) ? value : 0.0;
    };
    // Fill mode.
    const int mode = fillModeCmb->currentIndex();
    // Solid is a starting value that the style further down may replace; it stays if the style
    // combo has no selection.
    if (mode != NoFillEntry) {
        brush->setFillStyle(FS_SOLID);
        info.mode = mode;
        info.userAxe = mode == UserAxeEntry ? number(userAxeLed) : 0.0;
    } else {
        brush->setFillStyle(FS_NOFILL);
        info.userAxe = 0.0;
    }
    info.cur = nullptr;
    const int k = fillCurCmb->currentIndex();
    if (info.mode == SgLineSeriesFillObject::FILL_CUR && k > 0 && m_candidates && k - 1 < m_candidates->size())
        info.cur = m_candidates->at(k - 1);
    // Region and filter.
    info.rangeMin = empty(rangeFirstLed) ? 0.0 : number(rangeFirstLed);
    // An empty field is stored as 0, and limits typed in reverse are swapped below: 300 and 100
    // become 100 to 300.
    info.rangeMax = empty(rangeLastLed) ? 0.0 : number(rangeLastLed);
    if (info.rangeMax < info.rangeMin)
        std::swap(info.rangeMin, info.rangeMax);
    const int filter = filterModeCmb->currentIndex();
    info.filter = filter;
    info.filterValue1 = filter > 0 ? number(filterVal1Led) : 0.0;
    info.filterValue2 = filter == SgLineSeriesFillObject::FILTER_BETWEEN ? number(filterVal2Led) : 0.0;
    info.filterDim = 0;
    info.filterCurve = filter > 0 ? selectedCurve(filterCurCmb, &info.filterDim) : PdmSharedCurve();
    // Style.
    const int style = styleModeCmb->currentIndex();
    // A style mode the combo cannot show leaves it at -1; the record then keeps the mode it had.
    if (style >= 0)
        info.styleMode = style;
    if (style == SolidEntry || style == HatchEntry)
        brush->setFgColor(opaqueSgColor(frontColorPicker->currentColor()));
    if (style == HatchEntry)
        brush->setBgColor(opaqueSgColor(backColorPicker->currentColor()));
    // With no fill the colours are still stored, but the fill style must stay FS_NOFILL, or the
    // area would be filled again.
    if (mode != NoFillEntry) {
        if (style == HatchEntry) {
            bool transparent = false;
            brush->setFillStyle(hatchFillStyle(hatchPatternCmb->currentIndex(), &transparent));
            brush->setTransparent(transparent);
        } else if (style == PatternEntry || style == LithologyEntry) {
            // Lithology and pattern both draw with FS_PATTERN; only the second has a tag chosen
            // here.
            if (style == PatternEntry)
                brush->setPatternTag(patternComboBox->currentText().toStdString());
            brush->setFillStyle(FS_PATTERN);
            brush->setTransparent(false);
        } else if (style == SolidEntry || style == GradientEntry) {
            brush->setFillStyle(FS_SOLID);
            brush->setTransparent(false);
        }
    }
    // Under another style the gradient's values go back to 0 and to no curve, so none of them
    // outlives the style it belongs to.
    info.gradientIndex = style == GradientEntry ? gradientCmb->currentIndex() : 0;
    info.stylerMin = style == GradientEntry ? number(gradientMinLed) : 0.0;
    info.stylerMax = style == GradientEntry ? number(gradientMaxLed) : 0.0;
    info.stylerDim = 0;
    info.stylerCurve = style == GradientEntry ? selectedCurve(styleCurCmb, &info.stylerDim) : PdmSharedCurve();
    brush->setAlpha(static_cast<unsigned char>(alphaFromSlider(tranparencySlider->value())));
}

// Fills both limits with the smallest and largest valid value of the curve chosen for the
// gradient, or of the curve the dialog was opened for if none is chosen.
void PdmvLogFillConfigDlg::setGradientLimits()
{
    CALL_STACK_SCOPE("PdmvLogFillConfigDlg::setGradientLimits");
    int dimension = 0;
    PdmSharedCurve curve = selectedCurve(styleCurCmb, &dimension);
    if (!curve) {
        curve = m_curve;
        dimension = m_curveDimension;
    }
    if (!curve)
        return;
    QString error;
    if (!curve->loadData(&error)) {
        QMessageBox::warning(this, tr("Aviso..."), tr("Erro carregando dados da curva %1:\n%2").arg(curve->name(), error),
                             QMessageBox::Ok);
        return;
    }
    const int type = curve->type();
    if (type != PdmCurve::NumericCurveType && type != PdmCurve::ScriptedNumericCurveType
        && type != PdmCurve::MultipleNumericCurveType)
        return;
    // A multiple curve gives the values of its current dimension, so the dimension has to be
    // chosen before the loop. This changes the shared curve object itself, not a copy.
    if (type == PdmCurve::MultipleNumericCurveType)
        curve.staticCast<PdmMultipleNumericCurve>()->setCurrentDimension(dimension);
    auto *values = dynamic_cast<PdmNumericVectorInterface *>(curve.data());
    if (!values)
        return;
    // Starting from the opposite extremes, the first valid value replaces both. If there is none,
    // low stays above high, which is the test after the loop. Values 7, NA and 3 give 3 and 7.
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < values->size(); ++i) {
        // Missing values are NA or masked; neither is a limit.
        if (!values->isValid(i) || values->isNa(i))
            continue;
        const double v = values->value(i);
        // Infinite and NaN values that pass the checks above would spoil the limits.
        if (!std::isfinite(v))
            continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // A curve without a valid value gives no limits: the fields keep theirs.
    if (low > high) {
        QMessageBox::warning(this, tr("Aviso..."), tr("O perfil %1 não tem valores válidos.").arg(curve->name()),
                             QMessageBox::Ok);
        return;
    }
    gradientMinLed->setText(numberText(low));
    gradientMaxLed->setText(numberText(high));
}

void PdmvLogFillConfigDlg::openGradientCreationDlg()
{
    CALL_STACK_SCOPE("PdmvLogFillConfigDlg::openGradientCreationDlg");
    // The dialog's result is not needed: a new gradient arrives through gradientAdded, which calls
    // updateGradientCmb.
    PdmxuGradientCreationDlg dialog(this);
    dialog.exec();
}

void PdmvLogFillConfigDlg::updateGradientCmb()
{
    // The refill is no edit by the user, so the combo's signals are blocked. The selection is kept
    // by position, read before the list is rebuilt.
    const QSignalBlocker blocker(gradientCmb);
    fillGradientCombo(gradientCmb, gradientCmb->currentIndex());
}

void PdmvLogFillConfigDlg::cancelPressed()
{
    reject();
}

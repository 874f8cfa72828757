/*
 * Lets the user list, insert, remove, reorder and resize the tracks of a single-well or a
 * multi-well display. The slots work on the well in currentWellIndex and take list rows as track
 * positions, while small accessors such as trackAt() and widthOf() hide which of the two displays
 * is in use. When applyAllInForce() holds, a slot also changes the tracks that the display's
 * correspondence table pairs with the row. After changing tracks, the slots typically lay the
 * display out again, rebuild the list and emit signals. Depth tracks need extra care, because
 * their template depends on where they stand among the well's tracks.
 */
#include "pdmvTrackColumnsConfigurationDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmWell.h"
#include "pdmuWellSymbol.h"
#include "pdmvChangeStack.h"
#include "pdmvCurveDim.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskManager.h"
#include "qtNumberText.h"
#include "sgGraphic.h"

#include <QAction>
#include <QIcon>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

// These two values are compared with PdmvTrack::type(). They match keys 0 and 1 of trackTypeNames,
// so all three must change together.
const int kDepthKind = 0;
const int kLogKind = 1;

// The insert menu: action member, text and the kind the display scripts add.
struct PdmvInsertKind {
    // Marked for translation in the table and translated by tr() in init(). The context in the
    // macro must equal the class name, or the lookup fails and the text appears untranslated.
    const char *text;
    // Stored on the menu action and later passed to the display's addTrack() as it stands, so it
    // is an identifier and must not be translated.
    const char *kind;
};

// The order must match the members array in init(), which pairs the entries by index: entry 2,
// "LitoTrack", ends up in insertLitoAct. A new kind needs an entry here, a member there, a higher
// loop bound and a place in insertAction().
const PdmvInsertKind kInsertKinds[] = {
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir profundidade"), "DepthTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir perfil"), "LogTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir litologia"), "LitoTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir ihc"), "IhcTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir marcadores"), "MarkerTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir imagem"), "ImageTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir bioestratigrafia"), "BioStratTrack"},
    {QT_TRANSLATE_NOOP("PdmvTrackColumnsConfigurationDlg", "Inserir camadas"), "LayerTrack"},
};

// Name of the dynamic property that ties a menu action to its track kind. insertTrack() and
// insertAction() both read it back.
const char *const kKindProperty = "pdmvTrackKind";

// Dimension 0 shows the bare name, so curve "A" gives "A" for dimension 0 and "A (2)" for
// dimension 2. A missing curve counts as an empty name.
QString pdmvCurveDimLabel(const PdmvCurveDim &dim)
{
    const QString name = dim.curve ? dim.curve->name() : QString();
    return dim.dimension != 0 ? QStringLiteral("%1 (%2)").arg(name).arg(dim.dimension) : name;
}

// The depth track's template by its place among n tracks.
QString pdmvDepthTemplate(int position, int n)
{
    // A lone track is both first and last, so this test has to come before the other two. With
    // four tracks, position 0 gives the left template, position 3 the right one, and positions 1
    // and 2 the plain one.
    if (n == 1)
        return QStringLiteral("DepthTrack");
    if (position == 0)
        return QStringLiteral("LeftDepthTrack");
    if (position == n - 1)
        return QStringLiteral("RightDepthTrack");
    return QStringLiteral("DepthTrack");
}

// A width typed by the user: a number above 0, or exactly -1 (automatic); the locale's form
// first, then either decimal separator.
bool pdmvReadWidth(const QString &text, double *width)
{
    // *width is written only on success, so a caller's value survives bad input.
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok && !qtReadNumber(text, &value))
        return false;
    // The finite test rejects infinities, which would otherwise pass as above 0. "0" and "-2" are
    // refused, "-1" and "0.5" are accepted.
    if (!std::isfinite(value) || !(value > 0.0 || value == -1.0))
        return false;
    *width = value;
    return true;
}

} // namespace

// Shared by all dialogs of this class and filled by the first trackLabel() call, so the names keep
// the language that was active then.
QMap<int, QString> PdmvTrackColumnsConfigurationDlg::trackTypeNames;

// Each constructor sets one of the two display pointers and leaves the other null. The accessors
// rely on this: they test multiWellDisplay first and fall back to wellDisplay.
PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg(const QSharedPointer<PdmvWellDisplay> &display,
                                                                   QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), wellDisplay(display)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg");
    init();
}

PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg(
    const QSharedPointer<PdmvMultiWellDisplay> &display, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), multiWellDisplay(display)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg");
    init();
}

PdmvTrackColumnsConfigurationDlg::~PdmvTrackColumnsConfigurationDlg()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::~PdmvTrackColumnsConfigurationDlg");
}

// Builds the menu, connects the widgets and takes over the display's current selection. The order
// matters, because several steps below trigger slots that use state set up earlier.
void PdmvTrackColumnsConfigurationDlg::init()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::init");
    setupUi(this);
    // Replaces the flags that the constructor handed to QDialog.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    // QPushButton::setMenu() does not take ownership, so the button is made the menu's parent and
    // deletes it.
    auto *menu = new QMenu(insertTrackBtn);
    // Same order as kInsertKinds, and the loop bound is the length of both arrays.
    QAction **members[] = {&insertDepthAct, &insertLogAct,  &insertLitoAct,     &insertIhcAct,
                           &insertMarkerAct, &insertImageAct, &insertBioStratAct, &insertLayerAct};
    for (int i = 0; i < 8; ++i) {
        QAction *action = menu->addAction(QIcon(QStringLiteral(":/Pdmv/globals/images/add.png")),
                                          tr(kInsertKinds[i].text));
        action->setProperty(kKindProperty, QString::fromLatin1(kInsertKinds[i].kind));
        connect(action, &QAction::triggered, this, &PdmvTrackColumnsConfigurationDlg::insertTrack);
        *members[i] = action;
    }
    insertTrackBtn->setMenu(menu);

    // The combo is filled before wellChanged() is connected. With a single well the combo is
    // hidden and stays unconnected, so currentWellIndex remains 0.
    fillWellCombo();
    if (wellCount() == 1)
        groupWellCb->hide();
    else
        connect(mpWellComboBox, &QComboBox::currentIndexChanged, this, &PdmvTrackColumnsConfigurationDlg::wellChanged);

    // insertTrack() also receives the button's own click. The sender is then no QAction, so that
    // call returns without inserting anything.
    connect(insertTrackBtn, &QPushButton::clicked, this, &PdmvTrackColumnsConfigurationDlg::insertTrack);
    connect(removeTrackBtn, &QPushButton::clicked, this, &PdmvTrackColumnsConfigurationDlg::removeTrack);
    connect(editTrackBtn, &QPushButton::clicked, this, &PdmvTrackColumnsConfigurationDlg::editTrack);
    connect(moveTrackRightBtn, &QToolButton::clicked, this, &PdmvTrackColumnsConfigurationDlg::moveTrackRight);
    connect(moveTrackLeftBtn, &QToolButton::clicked, this, &PdmvTrackColumnsConfigurationDlg::moveTrackLeft);
    connect(currentWidthEdit, &QLineEdit::editingFinished, this, &PdmvTrackColumnsConfigurationDlg::setTrackSize);
    connect(autoSizeBtn, &QPushButton::clicked, this, &PdmvTrackColumnsConfigurationDlg::setTrackAutoSize);
    connect(tracksListWidget, &QListWidget::itemSelectionChanged, this,
            &PdmvTrackColumnsConfigurationDlg::selectionChanged);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    mpWellComboBox->setEditable(false);
    widthGroupBox->setEnabled(false);

    int track = -1;
    int well = -1;
    if (wellDisplay) {
        track = wellDisplay->selectedTrack();
    } else if (multiWellDisplay) {
        track = multiWellDisplay->selectedTrack();
        well = multiWellDisplay->selectedWell();
    }
    // A single-well display leaves well at -1, and a multi-well display may have no valid
    // selection. Both cases start on the first well.
    if (well < 0 || well >= wellCount())
        well = 0;
    currentWellIndex = well;
    // After filling, the combo already stands on its first entry, so setting index 0 would emit no
    // change signal. The list is therefore filled directly.
    if (well == 0) {
        fillTrackList(0);
        if (track >= 0 && track < tracksListWidget->count())
            tracksListWidget->setCurrentRow(track);
    } else {
        // This emits the index change, and wellChanged() fills the list but also passes -2 to
        // selectTrack(). The row and the display's track therefore have to be set again
        // afterwards.
        mpWellComboBox->setCurrentIndex(well);
        if (track >= 0 && track < tracksListWidget->count())
            tracksListWidget->setCurrentRow(track);
        selectTrack(track);
    }

    // One flag per well, indexed like the display's wells. Until this loop has run, readers get
    // the default false through value().
    wellHasDepthTrack.clear();
    for (int w = 0; w < wellCount(); ++w) {
        bool depth = false;
        for (const QSharedPointer<PdmvTrack> &t : wellTracks(w))
            depth = depth || (t && t->type() == kDepthKind);
        wellHasDepthTrack << depth;
    }
    // The "apply to all" operations look up their partner tracks in this table, so it is brought
    // up to date before the user can start one.
    if (multiWellDisplay && wellCount() > 1)
        multiWellDisplay->updateTrackCorrespondence();
    updateInsertDepthAction();
    // Runs once more because setCurrentRow() above may have triggered it before the depth flags
    // were filled, and the state of the remove button depends on them.
    selectionChanged();
}

// Builds the text of a list row. Log tracks get their curves in brackets: curves A and B
// (dimension 2) give "perfil [A, B (2)]", and five curves A to E give "perfil [A, B, C, D, ...]".
// A log track without curves shows just the type name.
QString PdmvTrackColumnsConfigurationDlg::trackLabel(PdmvTrack *track)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::trackLabel");
    if (trackTypeNames.isEmpty()) {
        trackTypeNames.insert(0, tr("profundidade"));
        trackTypeNames.insert(1, tr("perfil"));
        trackTypeNames.insert(2, tr("litologia"));
        // Types 3 and 4 have an entry but no name, so their rows are blank.
        trackTypeNames.insert(3, QString());
        trackTypeNames.insert(4, QString());
        trackTypeNames.insert(5, tr("ihc"));
        trackTypeNames.insert(6, tr("marcador"));
        trackTypeNames.insert(7, tr("imagem"));
        trackTypeNames.insert(8, tr("bioestratigrafia"));
        trackTypeNames.insert(9, tr("camada"));
    }
    if (!track)
        return QString();
    // A type outside the table gives an empty label, since value() returns a default string.
    QString label = trackTypeNames.value(track->type());
    auto *log = qobject_cast<PdmvLogTrack *>(track);
    if (track->type() != kLogKind || !log)
        return label;
    const QList<PdmvCurveDim> curves = log->curveList();
    for (int i = 0; i < curves.size(); ++i) {
        label += i == 0 ? QStringLiteral(" [") : QStringLiteral(", ");
        label += pdmvCurveDimLabel(curves.at(i));
        // After the fourth name the list ends, also with exactly four curves.
        if (i == 3) {
            label += QStringLiteral(", ...]");
            return label;
        }
    }
    if (!curves.isEmpty())
        label += QLatin1Char(']');
    return label;
}

// Also serves as the check for allowed kinds: a null result means that the menu does not offer the
// kind. The left and right depth templates are not in the menu and reach addWellTrack() directly
// instead.
QAction *PdmvTrackColumnsConfigurationDlg::insertAction(const QString &kind) const
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::insertAction");
    for (QAction *action : {insertDepthAct, insertLogAct, insertLitoAct, insertIhcAct, insertMarkerAct,
                            insertImageAct, insertBioStratAct, insertLayerAct}) {
        if (action && action->property(kKindProperty).toString() == kind)
            return action;
    }
    return nullptr;
}

// Compares widths with a relative tolerance, plus a small absolute one for values near zero. For
// widths around 100 the limit is 1e-6, so 100 and 100.0000005 count as equal while 100 and
// 100.00001 do not.
bool PdmvTrackColumnsConfigurationDlg::sameWidth(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

int PdmvTrackColumnsConfigurationDlg::wellCount() const
{
    if (multiWellDisplay)
        return multiWellDisplay->wellList().size();
    return wellDisplay ? 1 : 0;
}

// A single-well display has just well 0, so other indexes give a null well there.
PdmSharedWell PdmvTrackColumnsConfigurationDlg::wellAt(int well) const
{
    if (multiWellDisplay)
        return multiWellDisplay->well(well);
    return wellDisplay && well == 0 ? wellDisplay->well() : PdmSharedWell();
}

// The result is a plain pointer still owned by the shared pointer, and it is null when neither
// display is set.
PdmvDisplay *PdmvTrackColumnsConfigurationDlg::display() const
{
    if (multiWellDisplay)
        return multiWellDisplay.data();
    return wellDisplay.data();
}

// The check box counts only for a multi-well display with more than one well. Slots read this once
// before their loops, so one operation is applied the same way to all its rows.
bool PdmvTrackColumnsConfigurationDlg::applyAllInForce() const
{
    return multiWellDisplay && wellCount() > 1 && applyAllChkBox->isChecked();
}

int PdmvTrackColumnsConfigurationDlg::tracksCount(int well) const
{
    // Clamps a negative count to 0, so the result can serve directly as an insert position or an
    // upper bound.
    if (multiWellDisplay)
        return qMax(0, multiWellDisplay->numTracks(well));
    return wellDisplay ? wellDisplay->numTracks() : 0;
}

QList<QSharedPointer<PdmvTrack>> PdmvTrackColumnsConfigurationDlg::wellTracks(int well) const
{
    if (multiWellDisplay)
        return multiWellDisplay->trackListByTemplate(well, QString());
    return wellDisplay ? wellDisplay->trackListByTemplate(QString()) : QList<QSharedPointer<PdmvTrack>>();
}

// Negative positions, such as the -1 that stands for no selection, are answered here with a null
// pointer and do not reach the display. Callers have to test the result.
QSharedPointer<PdmvTrack> PdmvTrackColumnsConfigurationDlg::trackAt(int well, int position) const
{
    if (position < 0)
        return QSharedPointer<PdmvTrack>();
    if (multiWellDisplay)
        return multiWellDisplay->track(well, position);
    return wellDisplay ? wellDisplay->track(position) : QSharedPointer<PdmvTrack>();
}

// Without a display this gives -1, the value that also means automatic width.
double PdmvTrackColumnsConfigurationDlg::widthOf(int well, int position) const
{
    if (multiWellDisplay)
        return multiWellDisplay->trackSize(well, position);
    return wellDisplay ? wellDisplay->trackSize(position) : -1.0;
}

void PdmvTrackColumnsConfigurationDlg::setWidthOf(int well, int position, double width)
{
    if (multiWellDisplay)
        multiWellDisplay->setTrackSize(well, position, width);
    else if (wellDisplay)
        wellDisplay->setTrackSize(position, width);
}

void PdmvTrackColumnsConfigurationDlg::fillWellCombo()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::fillWellCombo");
    // Keeps clear() and addItem() from emitting index changes while the combo is only partly
    // filled.
    const QSignalBlocker blocker(mpWellComboBox);
    mpWellComboBox->clear();
    for (int w = 0; w < wellCount(); ++w) {
        const PdmSharedWell well = wellAt(w);
        // A missing well still gets an entry, with an empty name, so that combo indexes stay equal
        // to well indexes.
        mpWellComboBox->addItem(
            QIcon(PdmuWellSymbol::pixmapForName(well ? well->reclassification() : QString(), Qt::black, 22)),
            well ? well->name() : QString());
    }
}

// Adds one item per track in track order, even for a null track, because the slots use the row
// number as the track position. Rebuilding drops the selection, so callers that need a selected
// row set it again afterwards.
void PdmvTrackColumnsConfigurationDlg::fillTrackList(int well)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::fillTrackList");
    tracksListWidget->clear();
    for (const QSharedPointer<PdmvTrack> &track : wellTracks(well))
        tracksListWidget->addItem(trackLabel(track.data()));
}

void PdmvTrackColumnsConfigurationDlg::wellChanged(int index)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::wellChanged");
    // The combo reports -1 when it has no current entry.
    if (index < 0 || index >= wellCount())
        return;
    currentWellIndex = index;
    fillTrackList(index);
    // -2 is passed when no list row is selected. The old selection belonged to the previous well.
    selectTrack(-2);
    updateInsertDepthAction();
}

void PdmvTrackColumnsConfigurationDlg::updateInsertDepthAction()
{
    if (insertDepthAct)
        insertDepthAct->setEnabled(!wellHasDepthTrack.value(currentWellIndex, false));
}

void PdmvTrackColumnsConfigurationDlg::insertTrack()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::insertTrack");
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !insertAction(action->property(kKindProperty).toString()))
        return;
    insertTrackOfKind(action->property(kKindProperty).toString());
}

// Appends the track at the end of the current well, and with "apply to all" uses that same
// position for each well. All additions fall into one change group, so beginGroup() and endGroup()
// must stay paired; the early return comes before the group opens.
void PdmvTrackColumnsConfigurationDlg::insertTrackOfKind(const QString &kind)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::insertTrackOfKind");
    // Kinds come from the menu's fixed table only.
    if (!insertAction(kind) || !display())
        return;
    const int position = tracksCount(currentWellIndex);
    PdmvChangeStack *stack = display()->changeStack();
    if (stack)
        stack->beginGroup(tr("Nova coluna adicionada"));
    bool done = false;
    const bool all = applyAllInForce();
    if (all) {
        // The call stands left of || on purpose. Written the other way round, the first success
        // would short-circuit the expression and the remaining wells would get no track.
        for (int w = 0; w < wellCount(); ++w)
            done = addWellTrack(w, kind, position) || done;
        // The table must know the new tracks before compatibleOf(position) is asked for them
        // below.
        updateCompatibleTracks();
    } else {
        done = addWellTrack(currentWellIndex, kind, position);
    }
    // When no well accepted the track, data, selection and list stay untouched, but the group is
    // still closed.
    if (done) {
        if (all) {
            for (const PdmvMultiWellDisplay::TrackRef &pair : compatibleOf(position)) {
                if (const QSharedPointer<PdmvTrack> track = trackAt(pair.first, pair.second))
                    track->addData(wellAt(pair.first));
            }
        }
        if (const QSharedPointer<PdmvTrack> track = trackAt(currentWellIndex, position))
            track->addData(wellAt(currentWellIndex));
        selectTrack(position);
        relayout();
        emitDataChanged();
        // The new row exists in the list only after this refill, so the current row is set last.
        fillTrackList(currentWellIndex);
        tracksListWidget->setCurrentRow(position);
    }
    if (stack)
        stack->endGroup();
}

// Adds one track to one well and reports whether the display accepted it. On refusal nothing is
// emitted.
bool PdmvTrackColumnsConfigurationDlg::addWellTrack(int well, const QString &kind, int position)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::addWellTrack");
    bool added = false;
    if (multiWellDisplay)
        added = multiWellDisplay->addTrack(well, kind, position);
    else if (wellDisplay)
        added = wellDisplay->addTrack(kind, position);
    if (!added)
        return false;
    if (kind == QLatin1String("DepthTrack")) {
        if (well >= 0 && well < wellHasDepthTrack.size())
            wellHasDepthTrack[well] = true;
        // display() is not null here, since without a display nothing could have been added.
        if (display()->styleManager())
            display()->styleManager()->updateDepthTrackTitles();
        updateInsertDepthAction();
    }
    emit statusChanged();
    return true;
}

// Removes one track of one well. The template swap in updateDepthTrackTemplate() passes false for
// updateDepth, since otherwise the two methods would call each other again in the middle of the
// swap.
void PdmvTrackColumnsConfigurationDlg::removeWellTrack(int well, int position, bool updateDepth)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::removeWellTrack");
    // The type has to be read before the removal, because afterwards the position belongs to
    // another track or to none.
    const QSharedPointer<PdmvTrack> track = trackAt(well, position);
    const bool depth = track && track->type() == kDepthKind;
    if (multiWellDisplay)
        multiWellDisplay->removeTrack(well, position);
    else if (wellDisplay)
        wellDisplay->removeTrack(position);
    // A removal can shift the depth track to an edge. With four tracks and depth at position 2,
    // removing position 3 leaves it last of three, so it now needs "RightDepthTrack".
    if (updateDepth)
        updateDepthTrackTemplate(well);
    if (depth && well >= 0 && well < wellHasDepthTrack.size()) {
        wellHasDepthTrack[well] = false;
        updateInsertDepthAction();
    }
    emit statusChanged();
}

// Gives the well's first depth track the template that fits its position. A negative well means
// the current one.
void PdmvTrackColumnsConfigurationDlg::updateDepthTrackTemplate(int well)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::updateDepthTrackTemplate");
    if (well < 0)
        well = currentWellIndex;
    const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(well);
    const int n = tracks.size();
    for (int i = 0; i < n; ++i) {
        const QSharedPointer<PdmvTrack> &track = tracks.at(i);
        if (!track || track->type() != kDepthKind)
            continue;
        const QString wanted = pdmvDepthTemplate(i, n);
        if (track->templateName() != wanted) {
            // The template is changed by removing the track and adding another at the same
            // position, so the tracks after it return to their old positions.
            removeWellTrack(well, i, false);
            addWellTrack(well, wanted, i);
        }
        // Stops after the first depth track. The local list was taken before the swap and may no
        // longer match the display.
        break;
    }
    if (multiWellDisplay && display()->styleManager())
        display()->styleManager()->updateDepthTrackTitles();
}

// Partner tracks of a row of the current well, as pairs of well and position. The set is a copy
// and stays unchanged while the caller alters tracks; a row without an entry gives an empty set.
QSet<PdmvMultiWellDisplay::TrackRef> PdmvTrackColumnsConfigurationDlg::compatibleOf(int position)
{
    if (!multiWellDisplay)
        return {};
    return multiWellDisplay->trackCorrespondence().value(qMakePair(currentWellIndex, position));
}

void PdmvTrackColumnsConfigurationDlg::updateCompatibleTracks()
{
    if (multiWellDisplay)
        multiWellDisplay->updateTrackCorrespondence();
}

void PdmvTrackColumnsConfigurationDlg::removeTrack()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::removeTrack");
    QList<int> rows;
    for (const QModelIndex &index : tracksListWidget->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    // Highest row first, so that a removal does not shift the rows still to come. For rows 1 and
    // 3, removing 1 first would turn the old row 3 into row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    const bool all = applyAllInForce();
    for (const int row : std::as_const(rows)) {
        if (all) {
            // The other wells' tracks of the row, each well's highest position first.
            QList<PdmvMultiWellDisplay::TrackRef> pairs = compatibleOf(row).values();
            std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
                return a.first != b.first ? a.first < b.first : a.second > b.second;
            });
            for (const PdmvMultiWellDisplay::TrackRef &pair : std::as_const(pairs))
                removeWellTrack(pair.first, pair.second, true);
            removeWellTrack(currentWellIndex, row, true);
            // The table holds positions, which this removal has shifted, so it is rebuilt before
            // the next row is looked up.
            updateCompatibleTracks();
        } else {
            removeWellTrack(currentWellIndex, row, true);
        }
    }
    relayout();
    fillTrackList(currentWellIndex);
    emitDataChanged();
    // The list is sorted downwards, so its last entry is the smallest row. After removing rows 1
    // and 3 of five, row 1 is selected among the three left; after removing row 4 of five, no such
    // row exists and -2 is passed.
    const int lowest = rows.last();
    if (lowest < tracksListWidget->count())
        tracksListWidget->setCurrentRow(lowest);
    else
        selectTrack(-2);
}

// Opens the log dialog for the first selected list row, or for the display's own selected track
// when the list has no selection. Tracks of other types, and a row of -1, end the method early.
void PdmvTrackColumnsConfigurationDlg::editTrack()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::editTrack");
    int row = -1;
    if (multiWellDisplay)
        row = multiWellDisplay->selectedTrack();
    else if (wellDisplay)
        row = wellDisplay->selectedTrack();
    const QList<QListWidgetItem *> selected = tracksListWidget->selectedItems();
    if (!selected.isEmpty())
        row = tracksListWidget->row(selected.first());
    const QSharedPointer<PdmvLogTrack> log = trackAt(currentWellIndex, row).objectCast<PdmvLogTrack>();
    if (!log || log->type() != kLogKind)
        return;
    if (multiWellDisplay) {
        // The log dialog works on the display's current well.
        multiWellDisplay->setSelectedWell(currentWellIndex);
        PdmvLogColumnConfigurationDlg dialog(multiWellDisplay, log, applyAllChkBox->isChecked(), this);
        dialog.exec();
    } else {
        PdmvLogColumnConfigurationDlg dialog(wellDisplay, log, this);
        dialog.exec();
    }
    // The dialog may have changed the curves named in the label, so the list is rebuilt whichever
    // way the dialog was closed.
    fillTrackList(currentWellIndex);
    tracksListWidget->setCurrentRow(row);
    emit statusChanged();
}

// Carries the list selection over to the display. The track task is preferred, found through the
// graphic or else through the multi-well display; without one, a single-well display stores the
// column itself. Each link in the chain may be null.
void PdmvTrackColumnsConfigurationDlg::selectTrack(int column)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::selectTrack");
    PdmvDisplay *shown = display();
    PdmvGraphic *host = shown ? shown->host() : nullptr;
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    auto *tasks = graphic ? dynamic_cast<PdmvWellTaskManager *>(graphic->taskManager()) : nullptr;
    if (!tasks && multiWellDisplay)
        tasks = multiWellDisplay->taskManager();
    // The well index is passed for a multi-well display, and -1 for a single one.
    if (tasks && tasks->trackTask())
        tasks->trackTask()->selectTrack(column, multiWellDisplay ? currentWellIndex : -1);
    else if (wellDisplay)
        wellDisplay->setSelectedTrack(column);
    if (host)
        host->refresh(true);
}

void PdmvTrackColumnsConfigurationDlg::moveTrackRight()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::moveTrackRight");
    moveCurrentTrack(1);
}

void PdmvTrackColumnsConfigurationDlg::moveTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::moveTrackLeft");
    moveCurrentTrack(-1);
}

void PdmvTrackColumnsConfigurationDlg::moveCurrentTrack(int offset)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::moveCurrentTrack");
    // The row is read before any well moves: another well's move must not change it.
    const int row = tracksListWidget->currentRow();
    if (row < 0 || row >= tracksListWidget->count())
        return;
    // The partners move before the current well, whose move rebuilds the list and changes the
    // current row.
    if (applyAllInForce()) {
        for (const PdmvMultiWellDisplay::TrackRef &pair : compatibleOf(row))
            moveWellTrack(pair.first, pair.second, offset);
    }
    moveWellTrack(currentWellIndex, row, offset);
    emit statusChanged();
}

// Moves one track by offset places within its well. Other wells are just laid out again; the
// current well also gets its list rebuilt, with the moved track selected.
void PdmvTrackColumnsConfigurationDlg::moveWellTrack(int well, int position, int offset)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::moveWellTrack");
    const int target = position + offset;
    // A compatible track at its own well's end stays where it is.
    if (target < 0 || target >= tracksCount(well))
        return;
    // The multi-well display takes the offset, while the single one takes the target position.
    if (multiWellDisplay)
        multiWellDisplay->moveTrack(well, position, offset);
    else if (wellDisplay)
        wellDisplay->moveTrack(position, target);
    // The move may have put the depth track at an edge, taken it from one, or pushed it aside.
    updateDepthTrackTemplate(well);
    relayout();
    if (well != currentWellIndex)
        return;
    fillTrackList(currentWellIndex);
    tracksListWidget->setCurrentRow(target);
    emitDataChanged();
}

// Applies the typed width to the selected rows and, when in force, to their partners. Text that
// pdmvReadWidth() refuses changes no width, and the field goes back to the common width of the
// selection.
void PdmvTrackColumnsConfigurationDlg::setTrackSize()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::setTrackSize");
    QList<int> rows;
    for (QListWidgetItem *item : tracksListWidget->selectedItems())
        rows << tracksListWidget->row(item);
    double width = 0.0;
    if (pdmvReadWidth(currentWidthEdit->text(), &width)) {
        const bool all = applyAllInForce();
        for (const int row : std::as_const(rows)) {
            if (all) {
                for (const PdmvMultiWellDisplay::TrackRef &pair : compatibleOf(row))
                    setWidthOf(pair.first, pair.second, width);
            }
            setWidthOf(currentWellIndex, row, width);
        }
        currentWidthEdit->setText(QString::number(width, 'g', 6));
    } else {
        showCommonWidth();
    }
    relayout();
    emitDataChanged();
    emit statusChanged();
}

void PdmvTrackColumnsConfigurationDlg::setTrackAutoSize()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::setTrackAutoSize");
    QList<int> rows;
    for (QListWidgetItem *item : tracksListWidget->selectedItems())
        rows << tracksListWidget->row(item);
    if (rows.isEmpty())
        return;
    const bool all = applyAllInForce();
    for (const int row : std::as_const(rows)) {
        setWidthOf(currentWellIndex, row, -1.0);
        if (all) {
            for (const PdmvMultiWellDisplay::TrackRef &pair : compatibleOf(row))
                setWidthOf(pair.first, pair.second, -1.0);
        }
    }
    relayout();
    // Reads the width back from the display after the layout instead of writing -1, so the field
    // shows what the display reports for the first row.
    currentWidthEdit->setText(QString::number(widthOf(currentWellIndex, rows.first()), 'g', 6));
    emitDataChanged();
    emit statusChanged();
}

// Shows a width only when all selected tracks share it: 3 and 3 give "3", while 3 and 4 leave the
// field empty.
void PdmvTrackColumnsConfigurationDlg::showCommonWidth()
{
    currentWidthEdit->clear();
    const QList<QListWidgetItem *> selected = tracksListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const double first = widthOf(currentWellIndex, tracksListWidget->row(selected.first()));
    for (QListWidgetItem *item : selected) {
        if (!sameWidth(first, widthOf(currentWellIndex, tracksListWidget->row(item))))
            return;
    }
    currentWidthEdit->setText(QString::number(first, 'g', 6));
}

// Passes the first selected row on to the display and then decides which buttons apply to the
// selection.
void PdmvTrackColumnsConfigurationDlg::selectionChanged()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::selectionChanged");
    QList<int> rows;
    for (QListWidgetItem *item : tracksListWidget->selectedItems())
        rows << tracksListWidget->row(item);
    const int c = rows.size();
    const int n = tracksListWidget->count();
    if (c == 0) {
        widthGroupBox->setEnabled(false);
        currentWidthEdit->clear();
    } else {
        selectTrack(rows.first());
        showCommonWidth();
    }
    bool widthEditable = c > 0;
    bool depthSelected = false;
    bool oneLog = false;
    for (const int row : std::as_const(rows)) {
        const QSharedPointer<PdmvTrack> track = trackAt(currentWellIndex, row);
        const int kind = track ? track->type() : -1;
        if (kind == kDepthKind) {
            depthSelected = true;
            // The left and right depth tracks keep their widths.
            if (row <= 0 || row >= n - 1)
                widthEditable = false;
        }
        oneLog = c == 1 && kind == kLogKind;
    }
    widthGroupBox->setEnabled(widthEditable);
    const bool hasDepth = wellHasDepthTrack.value(currentWellIndex, false);
    // Something besides the depth track has to remain. With a depth track among three, selecting
    // the two others gives 2 + 1 < 3, which is false and disables the button; selecting depth and
    // one other gives 2 < 3, which enables it.
    removeTrackBtn->setEnabled(c > 0 && (hasDepth && !depthSelected ? c + 1 < n : c < n));
    editTrackBtn->setEnabled(oneLog);
    moveTrackLeftBtn->setEnabled(c == 1 && rows.first() > 0);
    moveTrackRightBtn->setEnabled(c == 1 && rows.first() < n - 1);
}

void PdmvTrackColumnsConfigurationDlg::relayout()
{
    if (PdmvGraphic *host = display() ? display()->host() : nullptr)
        host->relayout();
}

// For a multi-well display the signal carries a null well, so receivers must not expect a
// particular one.
void PdmvTrackColumnsConfigurationDlg::emitDataChanged()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::emitDataChanged");
    if (multiWellDisplay)
        emit dataChanged(multiWellDisplay, PdmSharedWell());
    else if (wellDisplay)
        emit dataChanged(wellDisplay, wellDisplay->well());
}

/*
 * Turns a series of cuts into one cut of the uncut picture and moves the image's marks and limits
 * along with it. The editor widget reports each cut in the coordinates of its current working
 * picture, and imageEdited adds it to m_kept, which stays in uncut coordinates. Ok adds the
 * pending selection, carries the marks from the stored cut to the new one, extrapolates the edge
 * values and emits the results before it accepts. Cancel emits none of them, so the caller's data
 * stays as it was.
 */
#include "pdmfmEditImageDlg.h"

#include "callStack.h"
#include "pdmfmEditImageWdg.h"
#include "pdmfmImageManager.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

void PdmfmExtrapolateLimits(double &value1, double &value2, int position1, int position2, int size)
{
    const int a = std::min(position1, position2);
    const int b = std::max(position1, position2);
    // Marks on the same pixel would divide by zero, so the values are left as they came.
    if (a == b)
        return;
    // A straight line through both marks. Values 100 and 400 at 20 and 80 with size 100 give s =
    // 5, so value1 becomes 100 - 5 * 20 = 0 and value2 becomes 400 + 5 * 20 = 500.
    const double s = (value2 - value1) / double(b - a);
    value1 -= s * a;
    value2 += s * (size - b);
}

namespace {

// Used alike for cuts, marks and limits that are not set.
const int pdmfmUnset = -999;

// Two marks of one axis carried from the picture cut by the earlier cut into the new cut; false
// when either is not set.
bool pdmfmCarryMarks(int &first, int &second, int earlierStart, int newStart, int newEnd)
{
    // Returns before anything is written, so an axis without marks keeps its recorded numbers.
    if (first == pdmfmUnset || second == pdmfmUnset)
        return false;
    // The marks may come in either order. This remembers which was the lower, so that each result
    // goes back to the variable it came from.
    const bool firstIsLow = first <= second;
    int lo = std::min(first, second);
    int hi = std::max(first, second);
    // Stored marks count from the start of the earlier cut, so adding that start gives uncut
    // positions, from which the new start is then taken off. With an earlier start of 10, marks 30
    // and 60 become 40 and 70, and a new cut from 20 to 90 makes them 20 and 50.
    if (earlierStart != pdmfmUnset) {
        lo += earlierStart;
        hi += earlierStart;
    }
    int newLo = newStart != pdmfmUnset ? std::max(0, lo - newStart) : lo;
    int newHi = newEnd != pdmfmUnset ? std::min(hi, newEnd) : hi;
    if (newStart != pdmfmUnset)
        newHi -= newStart;
    (firstIsLow ? first : second) = newLo;
    (firstIsLow ? second : first) = newHi;
    return true;
}

} // namespace

PdmfmEditImageDlg::PdmfmEditImageDlg(PdmfmImageManager *manager, const PdmfmImageProperties &record,
                                     const QString &imageId, QWidget *parent)
    : QDialog(parent), m_manager(manager), m_record(record), m_imageId(imageId)
{
    CALL_STACK_SCOPE("PdmfmEditImageDlg::PdmfmEditImageDlg");
    setObjectName(QStringLiteral("PdmfmEditImageDlg"));
    setWindowTitle(tr("Editar imagem"));
    resize(632, 411);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *holder = new QVBoxLayout;
    holder->setObjectName(QStringLiteral("verticalLayout"));
    grid->addLayout(holder, 0, 0, 1, 3);
    okButton = new QPushButton(tr("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setMaximumWidth(100);
    cancelButton = new QPushButton(tr("Cancelar"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setMaximumWidth(100);
    grid->addWidget(okButton, 1, 1);
    grid->addWidget(cancelButton, 1, 2);
    grid->setColumnStretch(0, 1);
    m_editor = new PdmfmEditImageWdg(this);
    m_editor->hideDialogButtons();
    // The uncut picture; a load error leaves it empty.
    QString error;
    m_uncut = m_manager ? m_manager->loadImage(m_imageId, &error, false) : QSharedPointer<QImage>::create();
    m_editor->setImage(m_uncut, true);
    m_kept = m_uncut ? m_uncut->rect() : QRect();
    // Must follow setImage, which resets the selection to the whole picture.
    m_editor->setSelection(record.leftToPixelCutImage, record.rightToPixelCutImage, record.topToPixelCutImage,
                           record.baseToPixelCutImage);
    holder->addWidget(m_editor);
    connect(m_editor, &PdmfmEditImageWdg::imageEdited, this, &PdmfmEditImageDlg::imageEdited);
    connect(okButton, &QPushButton::clicked, this, &PdmfmEditImageDlg::onOk_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

PdmfmEditImageDlg::~PdmfmEditImageDlg() = default;

namespace {

// A cut [left, right) x [top, base) of the picture that `kept` (in the uncut picture) shows, as a
// part of the uncut picture.
QRect pdmfmComposeCut(const QRect &kept, int top, int base, int left, int right)
{
    // Only the origin is shifted; the size comes from the cut alone. With kept starting at (50,
    // 10), a cut with top 5, base 45, left 20 and right 120 gives a 100 x 40 part at (70, 15).
    return QRect(kept.left() + left, kept.top() + top, right - left, base - top);
}

} // namespace

void PdmfmEditImageDlg::imageEdited(int top, int base, int left, int right)
{
    CALL_STACK_SCOPE("PdmfmEditImageDlg::imageEdited");
    // "Limpar " on the uncut picture: nothing was cut.
    if (top == 0 && base == 0 && left == 0 && right == 0)
        return;
    // Composed rather than assigned, because a second cut is measured in the picture the first one
    // left.
    m_kept = pdmfmComposeCut(m_kept, top, base, left, right);
}

void PdmfmEditImageDlg::onOk_clicked()
{
    CALL_STACK_SCOPE("PdmfmEditImageDlg::onOk_clicked");
    const QRect whole = m_uncut ? m_uncut->rect() : QRect();
    // The selection still pending (at first the stored cut) counts as one more cut.
    const QRect pending = m_editor->cut();
    // The selection is measured in the editor's working picture, which is the part m_kept
    // describes. After "Limpar " on the uncut picture the selection is the whole picture, so Ok
    // then removes a stored cut.
    const QRect kept = pending.isEmpty() ? m_kept
                                         : pdmfmComposeCut(m_kept, pending.top(), pending.top() + pending.height(),
                                                           pending.left(), pending.left() + pending.width());
    // A start of 0 cuts nothing on that side and is reported as not set. The far ends keep their
    // number: in a 200 x 100 picture cut only at left 50, top is -999, base 100, left 50 and right
    // 200.
    auto set = [](int value) { return value == 0 ? pdmfmUnset : value; };
    int cutTop = pdmfmUnset, cutBase = pdmfmUnset, cutLeft = pdmfmUnset, cutRight = pdmfmUnset;
    // The whole picture kept: no cut at all.
    if (!kept.isEmpty() && kept != whole) {
        cutTop = set(kept.top());
        cutBase = set(kept.top() + kept.height());
        cutLeft = set(kept.left());
        cutRight = set(kept.left() + kept.width());
    }
    auto earlier = [](int value) { return value == 0 ? pdmfmUnset : value; };
    int x1 = m_record.x1ToPixelImage, x2 = m_record.x2ToPixelImage;
    int y1 = m_record.y1ToPixelImage, y2 = m_record.y2ToPixelImage;
    // Must run before the limits are worked out, as it rewrites y1 and y2 into positions in the
    // new cut picture. The two axes are independent, and one may have marks without the other.
    const bool vertical = pdmfmCarryMarks(y1, y2, earlier(m_record.topToPixelCutImage), cutTop, cutBase);
    const bool horizontal = pdmfmCarryMarks(x1, x2, earlier(m_record.leftToPixelCutImage), cutLeft, cutRight);
    if (vertical || horizontal)
        emit pixelsPointsChanged(QPoint(x1, y1), QPoint(x2, y2));
    if (vertical && m_record.upperToLimit != pdmfmUnset && m_record.lowerToLimit != pdmfmUnset) {
        const int height = (cutBase != pdmfmUnset ? cutBase : whole.height()) - (cutTop != pdmfmUnset ? cutTop : 0);
        double upper = m_record.upperToLimit, lower = m_record.lowerToLimit;
        // The recorded limits belong to the marks, so they are extended to the new edges. Limits
        // 1000 and 1300 at marks 20 and 50 in a height of 70 give 10 per pixel, hence 800 and
        // 1500.
        PdmfmExtrapolateLimits(upper, lower, y1, y2, height);
        emit verticalLimitsChanged(upper, lower);
    }
    if (horizontal && m_record.leftToLimit != pdmfmUnset && m_record.rightToLimit != pdmfmUnset) {
        const int width = (cutRight != pdmfmUnset ? cutRight : whole.width()) - (cutLeft != pdmfmUnset ? cutLeft : 0);
        double left = m_record.leftToLimit, right = m_record.rightToLimit;
        PdmfmExtrapolateLimits(left, right, x1, x2, width);
        emit horizontalLimitsChanged(left, right);
    }
    // Sent even when nothing is cut, with -999 four times, so that a receiver can drop an earlier
    // cut.
    emit cutImagePositionChanged(cutTop, cutBase, cutLeft, cutRight);
    const QRect shown = kept.isEmpty() ? whole : kept;
    // Copied from the uncut picture with the same rectangle that was reported, so picture and
    // numbers agree. Without a picture, the receiver gets a null image in a valid pointer.
    emit imageModified(QSharedPointer<QImage>::create(m_uncut && !m_uncut->isNull() ? m_uncut->copy(shown) : QImage()));
    accept();
}

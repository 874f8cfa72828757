/*
 * Lets the user narrow a rectangle on a picture by clicking and then cuts the picture to it.
 * Presses on the label reach cutAt through the event filter, cutAt moves one edge of m_cut, and
 * redraw shades what would be dropped. "Cortar" replaces m_image with the kept part and restarts
 * the selection on it, while "Confirmar" emits a cut copy and closes. m_cut is always measured in
 * the current m_image, so code that replaces the picture must reset the selection too.
 */
#include "pdmfmEditImageWdg.h"

#include "callStack.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

PdmfmEditImageWdg::PdmfmEditImageWdg(QWidget *parent)
    : QWidget(parent)
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::PdmfmEditImageWdg");
    auto *options = new QHBoxLayout;
    options->addWidget(new QLabel(tr("Opção de recorte:"), this));
    struct Edge
    {
        int flag;
        QString text;
        QString tip;
        const char *name;
    };
    const Edge edges[] = {{CutLeft, tr("Esquerda"), tr("Seleciona para Esquerda"), "cutLeftRdb"},
                          {CutRight, tr("Direita"), tr("Seleciona para Direita"), "cutRightRdb"},
                          {CutTop, tr("Superior"), tr("Seleciona para Cima"), "cutTopRdb"},
                          {CutBase, tr("Inferior"), tr("Seleciona para Baixo"), "cutBaseRdb"}};
    for (const Edge &edge : edges) {
        // Radio buttons with the same parent exclude one another, so a click on the picture moves
        // a single edge.
        auto *button = new QRadioButton(edge.text, this);
        button->setObjectName(QLatin1String(edge.name));
        button->setToolTip(edge.tip);
        options->addWidget(button);
        m_options.insert(edge.flag, button);
    }
    m_cutImage = new QPushButton(tr("Cortar"), this);
    m_cutImage->setObjectName(QStringLiteral("cutImage"));
    m_cutImage->setToolTip(tr("Corta Porção Selecionada"));
    m_cutImage->setEnabled(false);
    options->addWidget(m_cutImage);
    options->addStretch(1);
    m_clear = new QPushButton(tr("Limpar "), this);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    m_clear->setToolTip(tr("Limpa toda a área selecionada para corte"));
    options->addWidget(m_clear);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("cutScrollArea"));
    m_scroll->setWidgetResizable(true);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("cutPicture"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // QLabel has no click signal; the filter is how presses on the picture reach cutAt.
    m_picture->installEventFilter(this);
    m_scroll->setWidget(m_picture);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cutCancel"));
    m_confirm = new QPushButton(tr("Confirmar"), this);
    m_confirm->setObjectName(QStringLiteral("cutConfirm"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);
    // Only reports; closing is left to the listener, whereas confirm closes the widget itself.
    connect(m_cancel, &QPushButton::clicked, this, [this]() {
        emit canceled();
    });
    connect(m_confirm, &QPushButton::clicked, this, &PdmfmEditImageWdg::confirm);
    connect(m_cutImage, &QPushButton::clicked, this, &PdmfmEditImageWdg::cutImage);
    connect(m_clear, &QPushButton::clicked, this, &PdmfmEditImageWdg::clearSelectionCut);
    // Must come after the loop that fills m_options, or no option would be shown or checked.
    setCutOptions(CutLeft | CutRight | CutTop | CutBase);
}

PdmfmEditImageWdg::~PdmfmEditImageWdg() = default;

void PdmfmEditImageWdg::setCutOptions(int flags)
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::setCutOptions");
    for (auto it = m_options.begin(); it != m_options.end(); ++it)
        it.value()->setVisible(flags & it.key());
    // The left option when given, else the first one shown: a hidden choice would cut nothing.
    for (auto it = m_options.begin(); it != m_options.end(); ++it) {
        // QMap runs through its keys in ascending order and CutLeft is 1, so the left option comes
        // first. With CutTop | CutBase, the first match is the top one.
        if (flags & it.key()) {
            it.value()->setChecked(true);
            break;
        }
    }
}

void PdmfmEditImageWdg::setImage(const QSharedPointer<QImage> &image, bool visible)
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::setImage");
    m_image = image;
    // Remembered so that clearSelectionCut can tell whether the working picture still has its
    // first size.
    m_givenSize = image ? image->size() : QSize();
    m_cut = image ? image->rect() : QRect();
    m_cutImage->setEnabled(false);
    m_clear->setEnabled(true);
    redraw();
    setVisible(visible);
}

void PdmfmEditImageWdg::setSelection(int left, int right, int top, int base)
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::setSelection");
    if (!m_image)
        return;
    const QRect whole = m_image->rect();
    const int l = std::max(0, left);
    const int t = std::max(0, top);
    // Values such as -999 mean no cut on that side. In a 200 x 100 picture, left 50, right -999,
    // top -999 and base 80 select 150 x 80 pixels at (50, 0).
    const int r = right <= 0 ? whole.width() : right;
    const int b = base <= 0 ? whole.height() : base;
    const QRect kept = QRect(l, t, r - l, b - t).intersected(whole);
    // A stored cut that misses the picture, such as 300 to 400 in a width of 200, falls back to
    // the whole picture. "Cortar" is not enabled here, though cut() already returns this
    // selection.
    m_cut = kept.isEmpty() ? whole : kept;
    redraw();
}

void PdmfmEditImageWdg::hideDialogButtons()
{
    m_cancel->hide();
    m_confirm->hide();
}

void PdmfmEditImageWdg::cutAt(const QPoint &pixel)
{
    // The label can be larger than its picture inside the resizable scroll area, so presses beside
    // the picture arrive here as well and are ignored.
    if (!m_image || !m_image->rect().contains(pixel))
        return;
    // An edge never passes the opposite one: the kept part keeps at least one pixel.
    bool refused = false;
    for (auto it = m_options.constBegin(); it != m_options.constEnd(); ++it) {
        // An option left out by setCutOptions may still be checked, so a hidden one is skipped.
        if (it.value()->isHidden() || !it.value()->isChecked())
            continue;
        switch (it.key()) {
        case CutLeft:
            // QRect::right() is the last pixel inside, so a press on that very pixel is accepted
            // and leaves a width of 1.
            refused = pixel.x() > m_cut.right();
            if (!refused)
                m_cut.setLeft(pixel.x());
            break;
        case CutRight:
            refused = pixel.x() < m_cut.left();
            // The clicked pixel itself stays in the kept part: a press at 149 with left 50 gives a
            // width of 100.
            if (!refused)
                m_cut.setRight(pixel.x());
            break;
        case CutTop:
            refused = pixel.y() > m_cut.bottom();
            if (!refused)
                m_cut.setTop(pixel.y());
            break;
        case CutBase:
            refused = pixel.y() < m_cut.top();
            if (!refused)
                m_cut.setBottom(pixel.y());
            break;
        }
    }
    if (refused)
        QMessageBox::critical(this, tr("Erro"), tr("Seleção inválida. Parte da imagem deve ser preservada.\n"));
    redraw();
    m_cutImage->setEnabled(true);
    m_clear->setEnabled(true);
}

void PdmfmEditImageWdg::redraw()
{
    if (!m_image || m_image->isNull()) {
        m_picture->setPixmap(QPixmap());
        return;
    }
    // Painting needs a format QPainter can draw on, which indexed pictures are not. The shading
    // goes into this copy, so m_image never carries it into a cut.
    QImage shown = m_image->convertToFormat(QImage::Format_RGB32);
    // The whole picture less the kept part (widened by a pixel on the sides that are cut): the
    // odd-even fill shades exactly what the cut drops.
    if (m_cut != shown.rect()) {
        const int left = m_cut.left(), top = m_cut.top();
        // These ends lie one past the last kept pixel: left 50 and width 100 give 150, while
        // m_cut.right() is 149.
        const int right = m_cut.left() + m_cut.width(), base = m_cut.top() + m_cut.height();
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(shown.rect());
        path.addRect(left > 0 ? left - 1 : 0, top > 0 ? top - 1 : 0, left > 0 ? right - left + 2 : right,
                     top > 0 ? base - top + 2 : base);
        const QColor shade(0, 0, 255, 100);
        QPainter painter(&shown);
        painter.setPen(QPen(shade, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(shade);
        painter.drawPath(path);
    }
    m_picture->setPixmap(QPixmap::fromImage(shown));
}

void PdmfmEditImageWdg::cutImage()
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::cutImage");
    if (!m_image || m_image->isNull() || m_cut.isEmpty())
        return;
    // Taken before the picture changes, because the signal reports the cut in the coordinates of
    // the old picture. Keeping 150 x 80 pixels at (50, 0) emits top 0, base 80, left 50 and right
    // 200, and the selection then restarts as 150 x 80 at (0, 0).
    const QRect kept = m_cut;
    // A new picture: the one handed in stays as it was.
    m_image = QSharedPointer<QImage>::create(m_image->copy(kept));
    emit imageEdited(kept.top(), kept.top() + kept.height(), kept.left(), kept.left() + kept.width());
    m_cut = m_image->rect();
    m_confirm->setEnabled(true);
    m_cutImage->setEnabled(false);
    // Nothing is pending on the new picture, so both buttons stay off until the next click on it.
    m_clear->setEnabled(false);
    redraw();
}

void PdmfmEditImageWdg::clearSelectionCut()
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::clearSelectionCut");
    m_cut = m_image ? m_image->rect() : QRect();
    redraw();
    m_cutImage->setEnabled(false);
    m_clear->setEnabled(false);
    m_confirm->setEnabled(true);
    // Four zeros cannot be mistaken for a real cut: cutImage refuses an empty selection, so its
    // base is always greater than its top.
    if (m_image && m_image->size() == m_givenSize)
        emit imageEdited(0, 0, 0, 0);
}

void PdmfmEditImageWdg::confirm()
{
    CALL_STACK_SCOPE("PdmfmEditImageWdg::confirm");
    // With nothing to hand over this counts as cancelling, and the widget stays open.
    if (!m_image || m_image->isNull() || m_cut.isEmpty()) {
        emit canceled();
        return;
    }
    auto result = QSharedPointer<QImage>::create(m_image->copy(m_cut));
    emit confirmed(result);
    close();
}

bool PdmfmEditImageWdg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress) {
        // The picture sits at the label's top left corner and is not scaled, so the event position
        // is already the picture pixel. The button is not checked, so a right press also moves the
        // edge.
        cutAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

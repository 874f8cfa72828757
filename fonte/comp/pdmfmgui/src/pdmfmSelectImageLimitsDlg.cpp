/*
 * Dialog in which the user places two marks on an image and gives the real-world limits and units
 * that go with them. Marks are held in pixels of the loaded image, whatever scale is on screen:
 * paintImage converts them to the displayed size, and mousePosSelected converts clicks back.
 * Clicks, typed positions and setters all end in those same mark members, which are then redrawn
 * over a fresh copy of the picture. Results leave through signals in onOk, emitted once every
 * check has passed and before the dialog is accepted, so cancelling reports nothing.
 */
#include "pdmfmSelectImageLimitsDlg.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmEditImageDlg.h"
#include "pdmfmImageManager.h"
#include "qtNumberText.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

// Stands for a mark coordinate that has not been placed, so -999 cannot serve as a position.
// Limits use the same number as a double, -999.0, to mean not given; zero is an ordinary value for
// both.
const int pdmfmUnsetMark = -999;

} // namespace

PdmfmImageLabel::PdmfmImageLabel(QWidget *parent) : QLabel(parent)
{
}

void PdmfmImageLabel::showPixmap(const QPixmap &pixmap)
{
    setPixmap(QPixmap());
    setPixmap(pixmap);
}

// The position sent is in label coordinates, which still include the zoom because the label
// stretches its pixmap. The receiver has to undo that scaling; nothing here knows about it.
void PdmfmImageLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit whenPositionSelected(int(event->position().x()), int(event->position().y()));
}

// Builds the widgets, fills them from the stored record, then connects signals, and loads the
// image last. The order matters: painting reads the mark members, the radio buttons and the region
// check box, so all of them must exist and be filled before setImage runs.
PdmfmSelectImageLimitsDlg::PdmfmSelectImageLimitsDlg(PdmfmImageManager *manager, const PdmSharedGroupIndexRef &image,
                                                     QWidget *parent)
    : QDialog(parent), m_manager(manager), m_image(image)
{
    CALL_STACK_SCOPE("PdmfmSelectImageLimitsDlg::PdmfmSelectImageLimitsDlg");
    setObjectName(QStringLiteral("PdmfmSelectImageLimitsDlg"));
    setWindowTitle(tr("Editar limites da imagem"));
    resize(809, 560);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_5"));
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setBackgroundRole(QPalette::Midlight);
    label = new PdmfmImageLabel;
    label->setObjectName(QStringLiteral("label"));
    // Zooming depends on this: paintImage only resizes the label, and the label stretches the
    // pixmap to its new size. Without it the picture would stay the same size while clicks were
    // still divided by the zoom.
    label->setScaledContents(true);
    // The scroll area takes ownership of the parentless label. It is not told to resize its
    // widget, so the size set by paintImage holds and scroll bars appear when that exceeds the
    // viewport.
    scrollArea->setWidget(label);
    scrollArea->setAlignment(Qt::AlignCenter);
    grid->addWidget(scrollArea, 0, 0, 1, 4);
    zoomInBtn = new QPushButton(QStringLiteral("+"), this);
    zoomInBtn->setObjectName(QStringLiteral("zoomInBtn"));
    zoomInBtn->setToolTip(tr("Zoom +"));
    zoomOutBtn = new QPushButton(QStringLiteral("-"), this);
    zoomOutBtn->setObjectName(QStringLiteral("zoomOutBtn"));
    zoomOutBtn->setToolTip(tr("Zoom -"));
    originalScalePushButton = new QPushButton(tr("Tamanho Original"), this);
    originalScalePushButton->setObjectName(QStringLiteral("originalScalePushButton"));
    oneScalePushButton = new QPushButton(tr("1:1"), this);
    oneScalePushButton->setObjectName(QStringLiteral("oneScalePushButton"));
    grid->addWidget(zoomInBtn, 1, 0);
    grid->addWidget(zoomOutBtn, 1, 1);
    grid->addWidget(originalScalePushButton, 1, 2);
    grid->addWidget(oneScalePushButton, 1, 3);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *side = new QGridLayout(frame);
    side->setObjectName(QStringLiteral("gridLayout_3"));
    grid->addWidget(frame, 0, 4, 2, 1);
    auto *kind = new QGroupBox(tr("Tipo de marcação"), frame);
    auto *kindLayout = new QGridLayout(kind);
    // Radio buttons exclude each other among siblings. Giving this pair its own group box as
    // parent keeps it independent of the pair that picks mark 1 or 2.
    verticalHorizontalRadioButton = new QRadioButton(tr("Horizontal e Vertical"), kind);
    verticalHorizontalRadioButton->setObjectName(QStringLiteral("verticalHorizontalRadioButton"));
    verticalRadioButton = new QRadioButton(tr("Vertical"), kind);
    verticalRadioButton->setObjectName(QStringLiteral("verticalRadioButton"));
    kindLayout->addWidget(verticalHorizontalRadioButton, 0, 0);
    kindLayout->addWidget(verticalRadioButton, 0, 1);
    side->addWidget(kind, 0, 0, 1, 4);

    auto *marks = new QGroupBox(tr("Marcações em Pixel"), frame);
    auto *marksLayout = new QGridLayout(marks);
    explanationLabel = new QLabel(marks);
    explanationLabel->setObjectName(QStringLiteral("explanationLabel"));
    explanationLabel->setWordWrap(true);
    marksLayout->addWidget(explanationLabel, 0, 0, 1, 4);
    x1Y1RadioButton = new QRadioButton(tr("Marcação 1"), marks);
    x1Y1RadioButton->setObjectName(QStringLiteral("x1Y1RadioButton"));
    x2Y2RadioButton = new QRadioButton(tr("Marcação 2"), marks);
    x2Y2RadioButton->setObjectName(QStringLiteral("x2Y2RadioButton"));
    marksLayout->addWidget(x1Y1RadioButton, 1, 1);
    marksLayout->addWidget(x2Y2RadioButton, 1, 3);
    // Returns the caption along with the edit because vertical mode has to hide both for the X
    // fields.
    auto mark = [&](const QString &caption, const char *name, int row, int column) {
        auto *caption_ = new QLabel(caption, marks);
        caption_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        auto *edit = new QLineEdit(marks);
        edit->setObjectName(QLatin1String(name));
        edit->setValidator(new QIntValidator(edit));
        marksLayout->addWidget(caption_, row, column);
        marksLayout->addWidget(edit, row, column + 1);
        return std::make_pair(caption_, edit);
    };
    const auto x1 = mark(tr("X 1:"), "x1LineEdit", 2, 0);
    const auto x2 = mark(tr("X 2:"), "x2LineEdit", 2, 2);
    const auto y1 = mark(tr("Y 1:"), "y1LineEdit", 4, 0);
    const auto y2 = mark(tr("Y 2:"), "y2LineEdit", 4, 2);
    x1LineEdit = x1.second;
    x2LineEdit = x2.second;
    y1LineEdit = y1.second;
    y2LineEdit = y2.second;
    viewRegionCheckBox = new QCheckBox(tr("Visualizar região marcada"), marks);
    viewRegionCheckBox->setObjectName(QStringLiteral("viewRegionCheckBox"));
    marksLayout->addWidget(viewRegionCheckBox, 5, 0, 1, 4);
    side->addWidget(marks, 2, 0, 1, 4);

    // Caption and edit start without a parent; adding them to a layout already installed on a
    // group box hands them to that box. Hiding the box therefore hides them too, which is why the
    // left and right limits need no entries of their own in the hidden list.
    auto limit = [&](QGridLayout *layout, int row, const QString &caption, const char *name) {
        auto *caption_ = new QLabel(caption);
        caption_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        auto *edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setValidator(new QtNumberValidator(edit));
        layout->addWidget(caption_, row, 0);
        layout->addWidget(edit, row, 1);
        return std::make_pair(caption_, edit);
    };
    auto *vertical = new QGroupBox(tr("Propriedades Verticais"), frame);
    auto *verticalLayout = new QGridLayout(vertical);
    upperLineEdit = limit(verticalLayout, 0, tr("Limite Superior:"), "upperLineEdit").second;
    lowerLineEdit = limit(verticalLayout, 1, tr("Limite Inferior:"), "lowerLineEdit").second;
    verticalLayout->addWidget(new QLabel(tr("Unidade de medida:")), 2, 0);
    verticalUnitcomboBox = new QComboBox;
    verticalUnitcomboBox->setObjectName(QStringLiteral("verticalUnitcomboBox"));
    verticalLayout->addWidget(verticalUnitcomboBox, 2, 1);
    side->addWidget(vertical, 3, 0, 1, 4);
    auto *horizontal = new QGroupBox(tr("Propriedades Horizontais"), frame);
    horizontal->setObjectName(QStringLiteral("horizaontalGroupBox"));
    horizaontalGroupBox = horizontal;
    auto *horizontalLayout = new QGridLayout(horizontal);
    const auto left = limit(horizontalLayout, 0, tr("Limite Esquerdo:"), "leftLineEdit");
    const auto right = limit(horizontalLayout, 1, tr("Limite Direito:"), "rightLineEdit");
    leftLineEdit = left.second;
    rightLineEdit = right.second;
    horizontalLayout->addWidget(new QLabel(tr("Unidade de medida:")), 2, 0);
    horizontalUnitcomboBox = new QComboBox;
    horizontalUnitcomboBox->setObjectName(QStringLiteral("horizontalUnitcomboBox"));
    horizontalLayout->addWidget(horizontalUnitcomboBox, 2, 1);
    side->addWidget(horizontal, 5, 0, 1, 4);
    side->setRowStretch(7, 1);
    auto *required = new QLabel(tr("Campos obrigatórios"), frame);
    required->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    side->addWidget(required, 8, 0, 1, 2);
    okBtn = new QPushButton(tr("Ok"), frame);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), frame);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    side->addWidget(okBtn, 8, 2);
    side->addWidget(cancelBtn, 8, 3);
    // What the "Vertical" mark type hides.
    QWidget *const hidden[] = {x1.first, x1LineEdit, x2.first, x2LineEdit, horizaontalGroupBox, nullptr};
    // The trailing null is copied as well, so the destination needs room for six entries, and the
    // loops that show or hide these widgets test each pointer first.
    std::copy(std::begin(hidden), std::end(hidden), std::begin(m_horizontalWidgets));

    m_horizontalUnit = new UnitComboBox(horizontalUnitcomboBox, this, true, 0);
    m_verticalUnit = new UnitComboBox(verticalUnitcomboBox, this, true, 0);
    x1Y1RadioButton->setChecked(true);
    // With no manager a default-built record is used, so the lines below read the same fields in
    // either case.
    const PdmfmImageProperties record =
        m_manager ? m_manager->imageData(m_manager->imageId(m_image)) : PdmfmImageProperties();
    m_x1 = record.x1ToPixelImage;
    m_y1 = record.y1ToPixelImage;
    m_x2 = record.x2ToPixelImage;
    m_y2 = record.y2ToPixelImage;
    showMark(x1LineEdit, m_x1);
    showMark(y1LineEdit, m_y1);
    showMark(x2LineEdit, m_x2);
    showMark(y2LineEdit, m_y2);
    // An absent limit leaves its field blank instead of showing -999. Six significant digits are
    // kept, so 1234.5678 appears as 1234.57, and onOk later reads the number from this text.
    auto typed = [](QLineEdit *edit, double value) {
        if (value != -999.0)
            edit->setText(QString::number(value, 'g', 6));
    };
    typed(upperLineEdit, record.upperToLimit);
    typed(lowerLineEdit, record.lowerToLimit);
    typed(leftLineEdit, record.leftToLimit);
    typed(rightLineEdit, record.rightToLimit);
    // The dialog opens with both axes active even if the record holds no X marks. This has to come
    // before the first paint, since bothAxes reads this button to choose between squares and
    // lines.
    verticalHorizontalRadioButton->setChecked(true);
    markerChanged();
    // No fitted copy exists yet, so the image is already at its original scale.
    originalScalePushButton->setEnabled(false);
    // Typed positions reach the mark members when editing finishes, by Return or loss of focus.
    // onOk checks those members, not the text of these four fields.
    for (QLineEdit *edit : {x1LineEdit, x2LineEdit, y1LineEdit, y2LineEdit})
        connect(edit, &QLineEdit::editingFinished, this, &PdmfmSelectImageLimitsDlg::validateValues);
    connect(label, &PdmfmImageLabel::whenPositionSelected, this, &PdmfmSelectImageLimitsDlg::mousePosSelected);
    connect(zoomInBtn, &QPushButton::clicked, this, &PdmfmSelectImageLimitsDlg::zoomIn);
    connect(zoomOutBtn, &QPushButton::clicked, this, &PdmfmSelectImageLimitsDlg::zoomOut);
    // Connected to clicked, which answers the user and not setChecked, so the setup above does not
    // trigger these slots.
    connect(verticalHorizontalRadioButton, &QRadioButton::clicked, this,
            &PdmfmSelectImageLimitsDlg::horizontalAndVerticalLimitsRequested);
    connect(verticalRadioButton, &QRadioButton::clicked, this, &PdmfmSelectImageLimitsDlg::verticalLimitsRequested);
    connect(x1Y1RadioButton, &QRadioButton::clicked, this, &PdmfmSelectImageLimitsDlg::markerChanged);
    connect(x2Y2RadioButton, &QRadioButton::clicked, this, &PdmfmSelectImageLimitsDlg::markerChanged);
    connect(okBtn, &QPushButton::clicked, this, &PdmfmSelectImageLimitsDlg::onOk);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(viewRegionCheckBox, &QCheckBox::stateChanged, this, &PdmfmSelectImageLimitsDlg::paintImage);
    connect(originalScalePushButton, &QPushButton::clicked, this, &PdmfmSelectImageLimitsDlg::originalScaleClicked);
    connect(oneScalePushButton, &QPushButton::clicked, this, &PdmfmSelectImageLimitsDlg::oneScaledClicked);
    QString error;
    // Without a manager an empty image is passed, which becomes a null pixmap and leaves the label
    // blank.
    setImage(m_manager ? m_manager->loadImage(m_manager->imageId(m_image), &error, true)
                       : QSharedPointer<QImage>::create());
}

PdmfmSelectImageLimitsDlg::~PdmfmSelectImageLimitsDlg() = default;

// An unset value leaves the field's text untouched; it does not clear it.
void PdmfmSelectImageLimitsDlg::showMark(QLineEdit *edit, int value)
{
    if (value != pdmfmUnsetMark)
        edit->setText(QString::number(value));
}

bool PdmfmSelectImageLimitsDlg::bothAxes() const
{
    return verticalHorizontalRadioButton->isChecked();
}

// The base size is that of the picture at zoom 1, and paintImage divides by it, so it must be set
// before painting. A null pointer gives a null pixmap with zero sizes, which paintImage handles by
// clearing the label.
void PdmfmSelectImageLimitsDlg::setImage(const QSharedPointer<QImage> &image)
{
    m_loaded = image ? QPixmap::fromImage(*image) : QPixmap();
    m_baseWidth = m_loaded.width();
    m_baseHeight = m_loaded.height();
    paintImage();
}

// Limits given without marks are taken to belong to the image edges. With an image 640 wide,
// limits 0 and 100 and no X marks, the marks become 0 and 640. Marks already placed are kept, and
// one limit alone moves no mark.
void PdmfmSelectImageLimitsDlg::setRelativeHorizontalLimits(double left, double right)
{
    if (left != -999.0)
        leftLineEdit->setText(QString::number(left, 'g', 6));
    if (right != -999.0)
        rightLineEdit->setText(QString::number(right, 'g', 6));
    if (left != -999.0 && right != -999.0) {
        if (m_x1 == pdmfmUnsetMark)
            showMark(x1LineEdit, m_x1 = 0);
        if (m_x2 == pdmfmUnsetMark)
            showMark(x2LineEdit, m_x2 = m_baseWidth);
    }
}

// Works as the horizontal setter does, with top and bottom edges as the default marks: 0 and 480
// for an image 480 high. The repaint happens only if a mark was filled in.
void PdmfmSelectImageLimitsDlg::setRelativeVerticalLimits(double upper, double lower)
{
    if (upper != -999.0)
        upperLineEdit->setText(QString::number(upper, 'g', 6));
    if (lower != -999.0)
        lowerLineEdit->setText(QString::number(lower, 'g', 6));
    if (upper != -999.0 && lower != -999.0 && (m_y1 == pdmfmUnsetMark || m_y2 == pdmfmUnsetMark)) {
        if (m_y1 == pdmfmUnsetMark)
            showMark(y1LineEdit, m_y1 = 0);
        if (m_y2 == pdmfmUnsetMark)
            showMark(y2LineEdit, m_y2 = m_baseHeight);
        paintImage();
    }
}

void PdmfmSelectImageLimitsDlg::setUnits(const Unit &horizontal, const Unit &vertical)
{
    m_horizontalUnit->setUnit(horizontal);
    m_verticalUnit->setUnit(vertical);
}

// Replaces all four coordinates at once, in pixels of the loaded image; they are not checked
// against its size here.
void PdmfmSelectImageLimitsDlg::setPixelPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    showMark(x1LineEdit, x1);
    showMark(y1LineEdit, y1);
    showMark(x2LineEdit, x2);
    showMark(y2LineEdit, y2);
    paintImage();
}

// The last picture painted with its marks, at base size: the zoom is applied by the label and is
// not part of this pixmap.
QPixmap PdmfmSelectImageLimitsDlg::shownPixmap() const
{
    return m_shown;
}

void PdmfmSelectImageLimitsDlg::paintImage()
{
    CALL_STACK_SCOPE("PdmfmSelectImageLimitsDlg::paintImage");
    // Pixmaps share their data until one is modified, so painting on this copy leaves the source
    // clean. Each repaint thus starts without the earlier marks.
    QPixmap copy = !m_fitted.isNull() ? m_fitted : m_loaded;
    // Guards the divisions below against a zero base size and keeps the painter off a null pixmap.
    if (copy.isNull() || m_baseWidth <= 0 || m_baseHeight <= 0) {
        label->showPixmap(QPixmap());
        return;
    }
    // Image pixels per displayed pixel, before zoom. An image 1600 wide fitted to 800 gives 2, so
    // a mark at 400 is drawn at 200. The axes are separate because fitting does not keep the
    // aspect ratio.
    const double sx = double(m_loaded.width()) / m_baseWidth;
    const double sy = double(m_loaded.height()) / m_baseHeight;
    QPainter painter(&copy);
    const QBrush blue(Qt::blue, Qt::SolidPattern);
    painter.setPen(QPen(blue, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(blue);
    QPainterPath squares;
    const bool both = bothAxes();
    for (const QPoint &mark : {QPoint(m_x1, m_y1), QPoint(m_x2, m_y2)}) {
        // Y decides whether a mark is drawn at all: a line needs it as much as a square does, so
        // an X alone shows nothing.
        if (mark.y() == pdmfmUnsetMark)
            continue;
        const int x = int(mark.x() / sx), y = int(mark.y() / sy);
        // A mark with both coordinates becomes a 6 by 6 square centred on the point. Without X, or
        // in vertical mode, only the height counts and a line crosses the full width.
        if (both && mark.x() != pdmfmUnsetMark)
            squares.addRect(x - 3, y - 3, 6, 6);
        else
            painter.drawLine(0, y, copy.width(), y);
    }
    painter.drawPath(squares);
    if (viewRegionCheckBox->isChecked() && m_y1 != pdmfmUnsetMark && m_y2 != pdmfmUnsetMark) {
        // A mark shown as a line has no X of its own, so the region extends to an image edge: the
        // left one for mark 1, the right one for mark 2. If both are lines the band covers the
        // full width.
        const bool lines1 = !both || m_x1 == pdmfmUnsetMark, lines2 = !both || m_x2 == pdmfmUnsetMark;
        const int ax = int((lines1 ? 0 : m_x1) / sx), bx = int((lines2 ? m_baseWidth * sx : m_x2) / sx);
        const int ay = int(m_y1 / sy), by = int(m_y2 / sy);
        const QColor band(0, 0, 255, 100);
        painter.setPen(QPen(band, 1));
        painter.setBrush(band);
        // The marks may be placed in either order, so the corners are sorted to give a rectangle
        // with positive width and height.
        painter.drawRect(QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by))));
    }
    painter.end();
    m_shown = copy;
    label->showPixmap(copy);
    label->resize(int(m_baseWidth * m_zoomFactor), int(m_baseHeight * m_zoomFactor));
}

void PdmfmSelectImageLimitsDlg::mousePosSelected(int x, int y)
{
    // The factor is kept in single precision (1.4f is 1.39999...): a click at 140 of a 100th pixel
    // at zoom 1.4 must still land on that pixel, not on the one before.
    const double zoom = std::round(double(m_zoomFactor) * 10.0) / 10.0;
    // Undoes the zoom: at 1.2, a click at 300 becomes 250. The tiny addition keeps a quotient that
    // lands a hair below a whole number from being floored to the pixel before.
    x = int(std::floor(x / zoom + 1e-9));
    y = int(std::floor(y / zoom + 1e-9));
    // The position is now in the fitted copy and must be brought to image pixels. With 1600 pixels
    // shown in 800, 250 becomes 500, the inverse of the division in paintImage.
    if (!m_fitted.isNull()) {
        x = int(double(x) * m_loaded.width() / m_fitted.width());
        y = int(double(y) * m_loaded.height() / m_fitted.height());
    }
    // The click goes to whichever mark is selected. In vertical mode its X is discarded and any
    // stored X stays as it was.
    const bool first = x1Y1RadioButton->isChecked();
    (first ? m_y1 : m_y2) = y;
    showMark(first ? y1LineEdit : y2LineEdit, y);
    if (bothAxes()) {
        (first ? m_x1 : m_x2) = x;
        showMark(first ? x1LineEdit : x2LineEdit, x);
    }
    paintImage();
}

// Reads all four fields and accepts them together or not at all. If one exceeds the image, its
// field goes back to the stored value, or to blank if none was stored, and no member changes.
void PdmfmSelectImageLimitsDlg::validateValues()
{
    auto read = [](const QLineEdit *edit) {
        bool ok = false;
        const int value = edit->text().trimmed().toInt(&ok, 10);
        return edit->text().trimmed().isEmpty() || !ok ? pdmfmUnsetMark : value;
    };
    const int x1 = read(x1LineEdit), x2 = read(x2LineEdit), y1 = read(y1LineEdit), y2 = read(y2LineEdit);
    bool back = false;
    auto check = [&](QLineEdit *edit, int value, int limit, int stored) {
        // The limit itself is accepted: in an image 640 wide, 640 passes and 641 is refused. The
        // setters rely on that edge value when they place default marks.
        if (value > limit) {
            edit->setText(stored == pdmfmUnsetMark ? QString() : QString::number(stored));
            back = true;
        }
    };
    check(x1LineEdit, x1, m_loaded.width(), m_x1);
    check(x2LineEdit, x2, m_loaded.width(), m_x2);
    check(y1LineEdit, y1, m_loaded.height(), m_y1);
    check(y2LineEdit, y2, m_loaded.height(), m_y2);
    if (back) {
        QMessageBox::warning(this, tr("Erro"), tr("O valor digitado é superior ao limite da imagem"));
        return;
    }
    m_x1 = x1;
    m_x2 = x2;
    m_y1 = y1;
    m_y2 = y2;
    paintImage();
}

void PdmfmSelectImageLimitsDlg::horizontalAndVerticalLimitsRequested()
{
    for (QWidget *w : m_horizontalWidgets) {
        if (w)
            w->show();
    }
    paintImage();
}

// The X marks are hidden but kept, so returning to both axes before OK brings them back. The
// vertical unit is set to metres here, and switching back does not restore the earlier choice.
void PdmfmSelectImageLimitsDlg::verticalLimitsRequested()
{
    for (QWidget *w : m_horizontalWidgets) {
        if (w)
            w->hide();
    }
    m_verticalUnit->setUnit(Unit(QStringLiteral("m")));
    paintImage();
}

// Called after paintImage has resized the label, because a scroll bar clamps the value it is given
// to its current range.
void PdmfmSelectImageLimitsDlg::rescroll()
{
    for (QScrollBar *bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()})
        bar->setValue(int(bar->value() * m_zoomFactor + bar->pageStep() * (m_zoomFactor - 1) * 0.5));
}

void PdmfmSelectImageLimitsDlg::zoomIn()
{
    zoomOutBtn->setEnabled(true);
    m_zoomFactor += 0.2f;
    paintImage();
    // Steps are 0.2 wide, so 1.3 lies midway between 1.2 and 1.4 and float rounding cannot tip the
    // test. Counting from 1.0, the button goes off at 1.4.
    if (m_zoomFactor > 1.3f)
        zoomInBtn->setEnabled(false);
    rescroll();
}

void PdmfmSelectImageLimitsDlg::zoomOut()
{
    zoomInBtn->setEnabled(true);
    m_zoomFactor -= 0.2f;
    paintImage();
    // The lower counterpart: 0.7 lies between 0.8 and 0.6, so zooming out ends at 0.6.
    if (m_zoomFactor < 0.7f)
        zoomOutBtn->setEnabled(false);
    rescroll();
}

void PdmfmSelectImageLimitsDlg::markerChanged()
{
    // The text is looked up under its own translation context, not the class's; changing that
    // context or the source string would lose the translation. The mark number is filled in after
    // the lookup.
    explanationLabel->setText(QCoreApplication::translate("ExplanationDefault",
                                                          "Clique na imagem para marcar a posição da marcação %1.")
                                  .arg(x1Y1RadioButton->isChecked() ? 1 : 2));
}

// Dropping the fitted copy and resetting the base size together brings the image-to-display ratio
// back to 1. The zoom factor is left alone.
void PdmfmSelectImageLimitsDlg::originalScaleClicked()
{
    m_fitted = QPixmap();
    originalScalePushButton->setEnabled(false);
    oneScalePushButton->setEnabled(true);
    m_baseWidth = m_loaded.width();
    m_baseHeight = m_loaded.height();
    paintImage();
}

// Fits the image to 99% of the scroll area and ignores its proportions: an area of 500 by 400
// gives 495 by 396. The base size must follow the fitted copy, since paintImage derives its ratios
// from it. Marks need no change because they stay in image pixels.
void PdmfmSelectImageLimitsDlg::oneScaledClicked()
{
    const QSize area = scrollArea->size();
    m_fitted = m_loaded.scaled(int(area.width() - 0.01 * area.width()), int(area.height() - 0.01 * area.height()),
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
    originalScalePushButton->setEnabled(true);
    oneScalePushButton->setEnabled(false);
    m_baseWidth = m_fitted.width();
    m_baseHeight = m_fitted.height();
    paintImage();
}

// Checks run in a fixed order and the first failure is the one reported. A refusal leaves the
// dialog open with nothing emitted and no mark changed.
void PdmfmSelectImageLimitsDlg::onOk()
{
    CALL_STACK_SCOPE("PdmfmSelectImageLimitsDlg::onOk");
    auto value = [](const QLineEdit *edit, double *number) {
        return qtReadNumber(edit->text().trimmed(), number);
    };
    double left = 0, right = 0, upper = 0, lower = 0;
    // Whether a number was read is kept apart from its value, so a limit of 0 counts as given
    // while a blank field does not.
    const bool hasLeft = value(leftLineEdit, &left), hasRight = value(rightLineEdit, &right);
    const bool hasUpper = value(upperLineEdit, &upper), hasLower = value(lowerLineEdit, &lower);
    QString refusal;
    if (bothAxes()) {
        if (m_x1 == pdmfmUnsetMark)
            refusal = tr("Valor de x1 inválido.");
        else if (m_x2 == pdmfmUnsetMark)
            refusal = tr("Valor de x2 inválido.");
        else if (m_x1 == m_x2)
            refusal = tr("Os valores de x1 e x2 precisam ser diferentes.");
        else if (!hasLeft && !hasRight)
            refusal = tr("É necessário informar os valores dos limites horizontais.");
        else if (!hasRight)
            refusal = tr("É necessário informar o valor do limite direito.");
        else if (!hasLeft)
            refusal = tr("É necessário informar o valor do limite esquerdo.");
        else if (left == right)
            refusal = tr("Os valores dos limites horizontais devem ser diferentes.");
    }
    // The vertical checks apply in both modes, but are skipped if a horizontal one has already
    // failed, so a single message is shown.
    if (refusal.isEmpty()) {
        if (m_y1 == pdmfmUnsetMark)
            refusal = tr("É necessário preencher o valor de y1.");
        else if (m_y2 == pdmfmUnsetMark)
            refusal = tr("É necessário preencher o valor de y2.");
        else if (m_y1 == m_y2)
            refusal = tr("Os valores de y1 e y2 precisam ser diferentes.");
        else if (!hasUpper && !hasLower)
            refusal = tr("É necessário informar os valores dos limites verticais.");
        else if (!hasUpper)
            refusal = tr("É necessário informar o valor do limite superior.");
        else if (!hasLower)
            refusal = tr("É necessário informar o valor do limite inferior.");
        else if (upper == lower)
            refusal = tr("Os valores dos limites verticais devem ser diferentes.");
    }
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, tr("Erro"), refusal);
        return;
    }
    // Deliberately: "Vertical" keeps the horizontal unit shown rather than losing it.
    const Unit horizontalUnit = m_horizontalUnit->unit();
    if (bothAxes()) {
        // The limits at the marks go out exactly as read. Copies are then passed to
        // PdmfmExtrapolateLimits with the marks and the loaded width, not the base width, because
        // marks are in image pixels. Equal marks were refused above.
        emit relativeHorizontalLimitsChanged(left, right);
        double a = left, b = right;
        PdmfmExtrapolateLimits(a, b, m_x1, m_x2, m_loaded.width());
        emit horizontalLimitsChanged(a, b);
    } else {
        // In vertical mode no horizontal limits are emitted, and clearing X here makes the points
        // sent below carry -999 for both, even if X marks had been placed earlier.
        m_x1 = m_x2 = pdmfmUnsetMark;
    }
    emit relativeVerticalLimitsChanged(upper, lower);
    double a = upper, b = lower;
    PdmfmExtrapolateLimits(a, b, m_y1, m_y2, m_loaded.height());
    emit verticalLimitsChanged(a, b);
    emit unitsChanged(horizontalUnit, m_verticalUnit->unit());
    emit pixelsPointsChanged(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2));
    // Comes last so that directly connected receivers have every value before the dialog reports
    // acceptance.
    accept();
}

/*
 * Shows one picture in a display, either stretched over the widget or inside a scroll area with
 * zoom actions, and offers a link button to pick a file while there is no picture. The constructor
 * and setupClicked share the same path: prepareLabel builds the label, then
 * updateDisplayProperties publishes the name and tip. The zoom slots set a base size or a factor
 * and leave the redraw to applyZoom, which works from the kept picture. A null m_picture means
 * that nothing is loaded and switches the actions off.
 */
#include "displayViewerImageWidget.h"

#include "callStack.h"
#include "pdmfmImageManager.h"
#include "qtItemViewUtils.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// One chooser serves all widgets of this class. As a local static it is built on first use, so it
// can be set before any widget exists.
DisplayViewerImageWidget::FileChooser &imageViewerChooser()
{
    static DisplayViewerImageWidget::FileChooser chooser;
    return chooser;
}
} // namespace

// Replaces the file dialog of setupClicked for all widgets; an empty chooser brings the dialog
// back.
void DisplayViewerImageWidget::setFileChooser(const FileChooser &chooser)
{
    imageViewerChooser() = chooser;
}

// A null image, or an image given without a path, leaves m_picture null, and the widget starts
// with the link button instead of a label.
DisplayViewerImageWidget::DisplayViewerImageWidget(const QSharedPointer<QImage> &image, const QString &filePath,
                                                   bool fillMode, QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags), m_filePath(filePath), m_fillMode(fillMode)
{
    CALL_STACK_SCOPE("DisplayViewerImageWidget::DisplayViewerImageWidget");
    auto *layout = new QVBoxLayout(this);
    if (!m_filePath.isEmpty() && image && !image->isNull())
        m_picture = QPixmap::fromImage(*image);
    setToolBar(new QToolBar(tr("Visualizador de imagem"), this));
    toolBar()->setObjectName(QStringLiteral("imageViewerDisplayToolBar"));
    // An empty icon path gives an action with text only, as "1:1" has. The widget is the parent of
    // each action and so deletes it.
    auto action = [this](const QString &icon, const QString &text, void (DisplayViewerImageWidget::*slot)()) {
        auto *made = icon.isEmpty() ? new QAction(text, this) : new QAction(QIcon(icon), text, this);
        connect(made, &QAction::triggered, this, slot);
        addViewerAction(made);
        return made;
    };
    m_zoomIn = action(QStringLiteral(":/Pdmv/globals/images/ZoomIn.png"), tr("Zoom +"),
                      &DisplayViewerImageWidget::zoomInRequested);
    m_zoomOut = action(QStringLiteral(":/Pdmv/globals/images/ZoomOut.png"), tr("Zoom -"),
                       &DisplayViewerImageWidget::zoomOutRequested);
    m_fit = action(QString(), tr("1:1"), &DisplayViewerImageWidget::fitRequested);
    m_zoomExtent = action(QStringLiteral(":/Pdmv/globals/images/FullExtent.png"), tr("Tamanho Original"),
                          &DisplayViewerImageWidget::zoomExtentRequested);
    // "1:1" measures the scroll area, which fill mode has not.
    m_fit->setEnabled(!m_fillMode);
    if (m_picture.isNull()) {
        const QString text =
            m_filePath.isEmpty()
                ? tr("Clique para selecionar a imagem a ser mostrada.")
                : tr("Arquivo '%1' não pode ser carregado.\nClique para selecionar a imagem a ser mostrada.")
                      .arg(m_filePath);
        m_placeholder = new QCommandLinkButton(tr("Visualizador de imagens"), text, this);
        connect(m_placeholder, &QCommandLinkButton::clicked, this, &DisplayViewerImageWidget::setupClicked);
        layout->addWidget(m_placeholder);
        refreshActions();
    } else {
        prepareLabel(m_picture, layout);
    }
    updateDisplayProperties();
}

DisplayViewerImageWidget::~DisplayViewerImageWidget() = default;

QString DisplayViewerImageWidget::displayName(const QString &path)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? path : path.mid(slash);
}

// Reads m_picture and m_filePath, so both must be up to date before the call. The signal goes out
// last, when the properties already hold their new values.
void DisplayViewerImageWidget::updateDisplayProperties()
{
    CALL_STACK_SCOPE("DisplayViewerImageWidget::updateDisplayProperties");
    setClassNameProperty(QStringLiteral("DisplayViewerImageWidget"));
    if (m_picture.isNull()) {
        setSoloProperty(QString());
        setSharedProperty(QString());
        setTipProperty(tr("Visualizador de imagens: nenhuma imagem carregada."));
    } else {
        const QString name = displayName(m_filePath);
        setSoloProperty(name);
        setSharedProperty(name);
        setTipProperty(tr("Visualizador de imagens: %1.").arg(name));
    }
    emit updateDisplayName(this);
}

// The null checks let this run whichever of the tool bar, menu and actions exist. "1:1" needs a
// picture and also the scroll area, hence its extra test.
void DisplayViewerImageWidget::refreshActions()
{
    const bool on = !m_picture.isNull();
    if (toolBar())
        toolBar()->setEnabled(on);
    if (menu())
        menu()->setEnabled(on);
    for (QAction *a : {m_zoomIn, m_zoomOut, m_zoomExtent})
        if (a)
            a->setEnabled(on);
    if (m_fit)
        m_fit->setEnabled(on && !m_fillMode);
}

// Builds the label in one of two ways. In fill mode it goes straight into the layout and stretches
// its pixmap; otherwise it keeps the pixmap's size inside a scroll area. The label starts without
// a parent and gets one from addWidget or setWidget.
void DisplayViewerImageWidget::prepareLabel(const QPixmap &picture, QLayout *layout)
{
    CALL_STACK_SCOPE("DisplayViewerImageWidget::prepareLabel");
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_baseWidth = picture.width();
    m_baseHeight = picture.height();
    if (!picture.isNull())
        m_label->setPixmap(picture);
    // This is also a floor for zooming out: a pixmap scaled to 20 pixels wide still leaves the
    // label 25 wide.
    m_label->setMinimumSize(25, 25);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_fillMode) {
        m_label->setScaledContents(true);
        layout->addWidget(m_label);
        return;
    }
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setBackgroundRole(QPalette::Midlight);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_label->setScaledContents(false);
    // The pixmap is set before this call, because the scroll area takes the label's initial size
    // from its size hint.
    m_scrollArea->setWidget(m_label);
    layout->addWidget(m_scrollArea);
    refreshActions();
}

void DisplayViewerImageWidget::setupClicked()
{
    CALL_STACK_SCOPE("DisplayViewerImageWidget::setupClicked");
    QString path;
    if (imageViewerChooser()) {
        path = imageViewerChooser()(this);
    } else {
        QFileDialog dialog(this, tr("Abrir Imagem"), QDir::currentPath(), imageFileFilter(true, true));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::HideNameFilterDetails, true);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    // An empty path means that nothing was chosen; the link button stays and can be clicked again.
    if (path.isEmpty())
        return;
    QString error;
    // The file is read and converted before anything is replaced, so a failure leaves the widget
    // as it was.
    const QImage image = PdmfmImageManager::readPicture(path, &error);
    const QPixmap picture = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    if (picture.isNull()) {
        QMessageBox::warning(this, tr("Erro..."), tr("Arquivo '%1' não pode ser carregado.").arg(path));
        return;
    }
    layout()->removeWidget(m_placeholder);
    delete m_placeholder;
    m_placeholder = nullptr;
    m_filePath = path;
    m_picture = picture;
    prepareLabel(m_picture, layout());
    // The name and tip follow the picture chosen now.
    updateDisplayProperties();
    emit displayChanged();
}

// Scales from m_picture and not from the pixmap on show, so repeated zooming does not add up
// losses. Sizes are cut to whole pixels: a base width of 333 at factor 1.05 gives 349. The aspect
// ratio is ignored because fitRequested may have set a base size of another shape.
void DisplayViewerImageWidget::applyZoom()
{
    if (!m_label || m_picture.isNull())
        return;
    const QPixmap scaled = m_picture.scaled(int(m_baseWidth * m_zoomFactor), int(m_baseHeight * m_zoomFactor),
                                            Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_label->setPixmap(scaled);
    // The scroll area does not resize its widget by default, so the label must follow the new
    // pixmap here.
    m_label->resize(scaled.size());
}

void DisplayViewerImageWidget::zoomInRequested()
{
    // The limit is tested before the step, so the last step may land slightly above 2.
    if (m_zoomFactor < 2) {
        m_zoomFactor += 0.05;
        applyZoom();
    }
}

void DisplayViewerImageWidget::zoomOutRequested()
{
    if (m_zoomFactor > 0.05) {
        m_zoomFactor -= 0.05;
        applyZoom();
    }
}

// Makes the scroll area's size, less one percent, the new base: an area of 500 by 300 gives 495 by
// 297. With the factor back at 1, later zoom steps count from this fitted size, so one step in
// gives 519 by 311.
void DisplayViewerImageWidget::fitRequested()
{
    if (!m_scrollArea)
        return;
    const int w = m_scrollArea->width(), h = m_scrollArea->height();
    m_baseWidth = int(w - w / 100.0);
    m_baseHeight = int(h - h / 100.0);
    m_zoomFactor = 1;
    applyZoom();
}

// Undoes both the zoom steps and a fitted base size, returning to the picture's own pixels.
void DisplayViewerImageWidget::zoomExtentRequested()
{
    m_baseWidth = m_picture.width();
    m_baseHeight = m_picture.height();
    m_zoomFactor = 1;
    applyZoom();
}

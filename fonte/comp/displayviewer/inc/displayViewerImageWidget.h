#ifndef DISPLAYVIEWERIMAGEWIDGET_H
#define DISPLAYVIEWERIMAGEWIDGET_H

#include "displayViewerWidget.h"
#include "displayviewerExport.h"

#include <QImage>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QAction;
class QCommandLinkButton;
class QLabel;
class QLayout;
class QScrollArea;

// One picture as a page: in a scroll area at an adjustable size (zoom steps of 5 %, "1:1" to the
// view, its own size) or stretched over the viewer; without a picture, a button to choose one.
class DISPLAYVIEWER_EXPORT DisplayViewerImageWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    // Asks for a picture file; an empty path when the user gives none (tests replace it).
    using FileChooser = std::function<QString(QWidget *parent)>;
    static void setFileChooser(const FileChooser &chooser);

    DisplayViewerImageWidget(const QSharedPointer<QImage> &image, const QString &filePath, bool fillMode,
                             QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerImageWidget() override;

    const QString &imageFile() const { return m_filePath; }
    const QPixmap &picture() const { return m_picture; }
    double zoomFactor() const { return m_zoomFactor; }
    QLabel *label() const { return m_label; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QCommandLinkButton *placeholder() const { return m_placeholder; }
    QAction *zoomInAction() const { return m_zoomIn; }
    QAction *zoomOutAction() const { return m_zoomOut; }
    QAction *fitAction() const { return m_fit; }
    QAction *zoomExtentAction() const { return m_zoomExtent; }

    // The display name of a path: from its last "/" on, the "/" included.
    static QString displayName(const QString &path);

public slots:
    void prepareLabel(const QPixmap &picture, QLayout *layout);
    void setupClicked();
    void zoomInRequested();
    void zoomOutRequested();
    void fitRequested();
    void zoomExtentRequested();

private:
    void applyZoom();
    void refreshActions();
    void updateDisplayProperties();

    QString m_filePath;
    QPixmap m_picture;
    int m_baseWidth = -1;
    int m_baseHeight = -1;
    double m_zoomFactor = 1.0;
    bool m_fillMode;
    QLabel *m_label = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QCommandLinkButton *m_placeholder = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_fit = nullptr;
    QAction *m_zoomExtent = nullptr;
};

#endif

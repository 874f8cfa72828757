#ifndef DISPLAYORGDISPLAY_H
#define DISPLAYORGDISPLAY_H

#include "displayorgExport.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class DisplayOrgManager;
class DisplayOrgPage;
class QMimeData;

// The frame around one display widget: selection border, title and status relay, clipboard
// target on focus, and in drag mode a drag source and drop target.
class DISPLAYORG_EXPORT DisplayOrgDisplay : public QFrame
{
    Q_OBJECT

public:
    DisplayOrgDisplay(QWidget *parent, QWidget *widget, const QString &name, int displayId);
    ~DisplayOrgDisplay() override;

    virtual void setSelected(bool selected);
    virtual void setupFrame();

    QWidget *widget() const;
    QString name() const;
    int displayId() const;
    bool isSelected() const;
    bool dragMode() const;
    void setDragMode(bool mode);
    void setWidget(QWidget *widget, const QString &name, int displayId);
    // The widget leaves the frame without a parent; null when the frame holds none.
    QWidget *takeWidget();

    static QString widgetMimeType();
    static QString typeMimeType();
    // A process-local token of the frame, never an address.
    static QMimeData *createDragMimeData(DisplayOrgDisplay *frame);
    // The living frame the data name, or null (another process, a deleted frame, broken bytes).
    static DisplayOrgDisplay *displayFromMimeData(const QMimeData *data);
    static int nextDisplayId();

signals:
    void updateDisplayName();
    void updateDisplayStatus();
    void enterEventSignal();
    void leaveEventSignal();
    void displayChanged();

protected slots:
    void updateTitle(QWidget *widget);
    void updateStatus(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    DisplayOrgPage *page() const;
    DisplayOrgManager *manager() const;
    void installFilterRecursive(QWidget *widget, bool install);
    void copyProperties(QWidget *widget, const char *const *names);
    bool readDataItems(const QDropEvent *event, QVariantList *items) const;
    bool acceptsTypeDrop(const QMimeData *mime) const;
    enum DropFormat { TypeFormat = 1, WidgetFormat = 2, DataFormat = 4 };
    int dropFormats(const QDropEvent *event) const;

    void placeWidget();

    // Placed by hand inside the 2-pixel border: a layout per frame costs more than the frame.
    QPointer<QWidget> m_widget;
    QString m_name;
    bool m_dragMode = false;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_displayId = -1;
    bool m_selected = false;
    bool m_clipboardTarget = false;
    quint64 m_token;
};

#endif

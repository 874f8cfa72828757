#ifndef QTDIALOGDELEGATE_H
#define QTDIALOGDELEGATE_H

#include "qtutilExport.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEventLoop;

// Moves widget to the first placement of size around anchor (global coordinates) that lies
// inside screen: below right, above right, below left; else above left. Neither resizes nor shows.
QTUTIL_EXPORT void placePopup(QWidget *widget, const QRect &screen, const QPoint &anchor, const QSize &size);

// A frameless popup dialog opened next to a point of the screen; it runs its own event loop
// and ends with 0 when the user presses a mouse button outside it.
class QTUTIL_EXPORT QtDialogDelegate : public QDialog
{
    Q_OBJECT

public:
    QtDialogDelegate(const QPoint &position, QWidget *parent = nullptr);
    ~QtDialogDelegate() override;

    void setPopupPos(const QPoint &position);
    void popup();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    int exec() override;
    void done(int ret) override;

protected:
    int m_defaultWidth = 250;
    int m_defaultHeight = 300;

private:
    QEventLoop *m_loop = nullptr;
    int m_result = -1;
    bool m_active = false;
    QPoint m_position;
};

#endif

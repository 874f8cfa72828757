#ifndef DISPLAYORGDEFAULTWIDGET_H
#define DISPLAYORGDEFAULTWIDGET_H

#include "displayorgExport.h"

#include <QWidget>

class QCommandLinkButton;

// What an unconfigured frame shows: one button that lets the user choose the display type.
class DISPLAYORG_EXPORT DisplayOrgDefaultWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgDefaultWidget(QWidget *parent = nullptr);
    QCommandLinkButton *button() const;

signals:
    void updateDisplayName(QWidget *widget);
    void updateDisplayStatus(QWidget *widget);
    void displayChanged();

public slots:
    void enterEventSlot();
    void leaveEventSlot();

private slots:
    void setupClicked();

private:
    QCommandLinkButton *m_button;
};

#endif

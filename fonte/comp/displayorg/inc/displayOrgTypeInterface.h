#ifndef DISPLAYORGTYPEINTERFACE_H
#define DISPLAYORGTYPEINTERFACE_H

#include "displayorgExport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DisplayOrgDisplay;
class QMenu;
class QToolBar;
class QWidget;

// One object per display kind: the organiser reaches every kind only through this. Every
// operation but createInstance answers a harmless default.
class DISPLAYORG_EXPORT DisplayOrgTypeInterface
{
public:
    virtual ~DisplayOrgTypeInterface();

    virtual QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                                    const QVariantList &data, const QVariantMap &attributes) = 0;
    virtual QVariantList getUserData(const QString &typeName, QWidget *parent);
    virtual bool canCopyInstance(const QString &typeName);
    virtual QWidget *copyInstance(QWidget *source, DisplayOrgDisplay *target, const QString &typeName);
    virtual QToolBar *toolBar(QWidget *widget);
    virtual QMenu *menu(QWidget *widget);
    virtual bool canClose(QWidget *widget);
    virtual bool canSaveState(QWidget *widget);
    virtual QVariantList data(QWidget *widget, bool withState);
    virtual bool canDropData(QWidget *widget, const QVariantList &items, bool move);
    virtual void dropData(QWidget *widget, const QVariantList &items, bool move);
    virtual QString encodeData(const QVariantList &data);
    virtual QVariantList decodeData(const QString &text);
    virtual bool checkData(QVariantList &data, bool *changed, QString *message);
    virtual QVariantMap stateAttributes(QWidget *widget);
    virtual QStringList publishedEvents(const QString &typeName);
    virtual QStringList knownEvents(const QString &typeName);
    virtual void republishEvent(QWidget *widget, const QString &eventName);
    virtual bool canCut(QWidget *widget);
    virtual bool canCopy(QWidget *widget);
    virtual bool canPaste(QWidget *widget);
};

#endif

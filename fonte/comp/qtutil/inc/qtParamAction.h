#ifndef QTPARAMACTION_H
#define QTPARAMACTION_H

#include "qtutilExport.h"
#include "platformMetaType.h"

#include <QAction>
#include <QList>
#include <QMetaType>
#include <QVariant>

// What a parametrised action acts for: the source object (null: nothing to act on), whether
// the receiver may write its result back, and the owner's parameters.
struct QTUTIL_EXPORT QtActionData
{
    QObject *source = nullptr;
    bool updatable = false;
    QList<QVariant> parameters;
};
ZORNA_DECLARE_METATYPE(QTUTIL_EXPORT, QtActionData)

// Copies what makes an action look and respond like another one; the enabled state,
// visibility, data and menu role stay the target's own.
QTUTIL_EXPORT void copyActionProperties(QAction *target, const QAction *source);

// An action that asks its owner for its data when triggered and emits it with the trigger.
class QTUTIL_EXPORT QtParamActionBase : public QAction
{
    Q_OBJECT

public:
    explicit QtParamActionBase(QObject *parent = nullptr);

    virtual QtActionData getActionData() = 0;
    virtual void updateActionData(QtActionData &data);

signals:
    void triggered(const QtActionData &data, bool checked);
    void triggeredUpdatable(QtActionData &data, bool checked);

private slots:
    void actionTriggered(bool checked);
};

// The owner answers getActionData(QtParamActionBase*); it must outlive the action.
template <class T>
class QtParamAction : public QtParamActionBase
{
public:
    QtParamAction(const QAction *model, T *owner, QObject *parent = nullptr)
        : QtParamActionBase(parent), m_owner(owner)
    {
        copyActionProperties(this, model);
    }

    QtActionData getActionData() override { return m_owner->getActionData(this); }

private:
    T *m_owner;
};

// The owner also receives the data after the receivers changed it.
template <class T>
class QtParamUpdatableAction : public QtParamActionBase
{
public:
    QtParamUpdatableAction(const QAction *model, T *owner, QObject *parent = nullptr)
        : QtParamActionBase(parent), m_owner(owner)
    {
        copyActionProperties(this, model);
    }

    QtActionData getActionData() override { return m_owner->getActionData(this); }
    void updateActionData(QtActionData &data) override { m_owner->updateActionData(this, data); }

private:
    T *m_owner;
};

#endif

#ifndef DISPLAYTABLEINTERFACE_H
#define DISPLAYTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "qtParamAction.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

class DisplayViewerTableLayout;
class QAction;

// The display kind of the editable curve-group table ("TableDisplay"). Its list is
// "TableDisplay", 0x4 (no visible column) or 0xC, the group's id and the visible curves' ids;
// with state the saved-state text names the group's well (0) and the group (2).
class ZORNAAPP_EXPORT DisplayTableInterface : public DisplayTypeInterface
{
    Q_DECLARE_TR_FUNCTIONS(DisplayTableInterface)

public:
    explicit DisplayTableInterface(DisplayOrgManager *owner,
                                   const QString &className = QStringLiteral("DisplayViewerTableWidget"));

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    bool canClose(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
    void republishEvent(QWidget *widget, const QString &eventName) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;

    // "DepthSelected".
    static QString depthSelectedEventName();

    // The four project-tree actions a table offers (create a curve, remove, properties,
    // duplicated samples), in that order; none without data actions or a tree.
    QList<QAction *> externalActions();
    // Their parameters, read from the selected table window.
    QtActionData getActionData(QtParamActionBase *action);
    // The parameters of action 0-3 of that order for a table window; warns where the selection
    // gives nothing to act on.
    QtActionData actionDataFor(int action, DisplayViewerTableLayout *window);

    // Shows a warning (title, text); replaceable so tests answer it.
    static std::function<void(const QString &, const QString &)> warn;
};

#endif

#ifndef DISPLAYTYPEINTERFACE_H
#define DISPLAYTYPEINTERFACE_H

#include "zornaappExport.h"

#include "displayOrgTypeInterface.h"

#include "pdm.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DataActions;
class DisplayOrgManager;
class Project;
class QItemSelectionModel;
class QtBusyProgressBar;

// The base of the program's display kinds: the members they share, their registration with the
// organiser, and the text form of data lists. A block's text is "SaveState;<state>|" (only with
// state), then "<type>;<mask>|", then the ids joined by ";". References inside a saved-state
// text, and the type name, are percent-encoded ("%", ";", "|") so that any name survives.
class ZORNAAPP_EXPORT DisplayTypeInterface : public DisplayOrgTypeInterface
{
public:
    // Registers the kind with the owner under the class name (a later one replaces it).
    DisplayTypeInterface(DisplayOrgManager *owner, const QString &className);
    ~DisplayTypeInterface() override;

    QString encodeData(const QVariantList &data) override;
    QVariantList decodeData(const QString &text) override;
    // Loads the owners a saved-state text names, then drops the ids nothing answers to.
    bool checkData(QVariantList &data, bool *changed, QString *message) override;
    QStringList publishedEvents(const QString &typeName) override;
    QStringList knownEvents(const QString &typeName) override;

    DisplayOrgManager *owner() const;
    Project *project() const;
    void setProject(Project *project);
    DataActions *dataActions() const;
    void setDataActions(DataActions *actions);
    QItemSelectionModel *projectSelection() const;
    void setProjectSelection(QItemSelectionModel *selection);
    QtBusyProgressBar *busyBar() const;
    void setBusyBar(QtBusyProgressBar *bar);

    // The values of "dataType1", "dataType2", ... up to the first empty one.
    static QStringList readDataTypeList(const QVariantMap &parameters);
    // One pair of a saved-state text, the reference percent-encoded.
    static QString statePair(int itemType, const QString &reference);
    static QString encodeReference(const QString &reference);
    static QString decodeReference(const QString &text);

protected:
    // The shared data selection of the kinds: the selector's answer, or empty.
    QVariantList selectUserData(const QString &typeName);
    // The data list of a table of a curve group: with state "SaveState" and the text naming the
    // group's well (when it has one) and the group, then the type name, 0x4 (no curves) or 0xC,
    // the group's id and the curves' ids.
    static QVariantList curveGroupDataList(const QString &typeName, const PdmSharedCurveGroup &group,
                                           const QList<PdmSharedCurve> &curves, bool withState);

private:
    QStringList eventList(const QString &typeName, const char *key) const;

    DisplayOrgManager *m_owner;
    Project *m_project = nullptr;
    DataActions *m_dataActions = nullptr;
    QItemSelectionModel *m_projectSelection = nullptr;
    QtBusyProgressBar *m_busyBar = nullptr;
};

#endif

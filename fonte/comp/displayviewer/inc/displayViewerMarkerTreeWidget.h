#ifndef DISPLAYVIEWERMARKERTREEWIDGET_H
#define DISPLAYVIEWERMARKERTREEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerMarkerBaseTreeWidget.h"

class PdmMarkerManager;
class QtLineEditDelegate;

// "Tabela de marcadores": the project's markers with their depth in every well.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerTreeWidget : public DisplayViewerMarkerBaseTreeWidget
{
    Q_OBJECT

public:
    DisplayViewerMarkerTreeWidget(PdmMarkerManager *manager, const PdmSharedSemantic &depthSemantic,
                                  const QSet<PdmSharedWell> &wells, const QSet<QString> &types,
                                  QWidget *parent = nullptr);
    ~DisplayViewerMarkerTreeWidget() override;

public slots:
    void columnAdded(int column) override;

protected:
    bool createObject(QString &name, QString &type) override;
    void removeObjects(const QSet<QString> &keys) override;
    bool columnOfId(const QString &id, int &column) const override;
    bool columnId(int column, QString &id) const override;

private:
    PdmMarkerManager *m_markers;
    QtLineEditDelegate *m_lineEditDelegate = nullptr;
};

#endif

#ifndef DISPLAYVIEWERDUPSAMPLESTABLEWIDGET_H
#define DISPLAYVIEWERDUPSAMPLESTABLEWIDGET_H

#include "displayviewerExport.h"
#include "displayViewerGenericTableWidget.h"

#include <functional>

class DisplayViewerDupSamplesTableModel;
class DisplayViewerDupSamplesTableConfigDlg;

// The viewer of the duplicated samples of a group ("DupSamplesTableDisplay"): the generic
// table over the duplicated-samples model, read-only, with its options dialog; its cells can
// be copied, never cut or pasted.
class DISPLAYVIEWER_EXPORT DisplayViewerDupSamplesTableWidget : public DisplayViewerGenericTableWidget
{
    Q_OBJECT

public:
    DisplayViewerDupSamplesTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       LithologyManager *lithologyManager, const PdmSharedCurveGroup &group,
                                       QWidget *parent = nullptr);
    DisplayViewerDupSamplesTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       LithologyManager *lithologyManager, const QList<PdmSharedCurve> &curves,
                                       QWidget *parent = nullptr);
    ~DisplayViewerDupSamplesTableWidget() override;

    void init() override;
    void updateWidgetName() override;

    DisplayViewerDupSamplesTableModel *dupSamplesModel() const;
    QAction *configAction() const { return m_configAction; }
    bool canCut() const;
    // Once init has built the model.
    bool canCopy() const;
    bool canPaste() const;

    // Runs the options dialog modally; replaceable so that tests answer it (accepted or not).
    static std::function<bool(DisplayViewerDupSamplesTableConfigDlg *)> execConfigDlg;

public slots:
    void openConfigDlg();
    void cutHandler();
    void copyHandler();
    void pasteHandler();
    // The table is never edited.
    void startEdition() override;

protected:
    DisplayViewerGenericTableModel *createModel() override;

private:
    QAction *m_configAction = nullptr;
};

#endif

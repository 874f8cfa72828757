#ifndef PDMVMULTICROSSPLOTTEMPLATEDLG_H
#define PDMVMULTICROSSPLOTTEMPLATEDLG_H

#include "pdmvguiExport.h"

#include "pdmvCrossPlotTemplate.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <memory>

class PdmSemanticManager;
class PdmvMultiCrossPlotDisplay;
class QCheckBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// One built-in chart template as the chooser shows it, with the display's verdict on it.
struct PDMVGUI_EXPORT PdmvCrossPlotTemplateItem
{
    PdmvCrossPlotTemplate crossPlotTemplate;
    QIcon icon;
    bool compatible = false;
    QString incompatibility;
};

// The templates of some categories: name, icon, the reason of incompatibility as tip, the
// verdict (user role) and the id (user role + 1).
class PDMVGUI_EXPORT PdmvMultiCrossPlotTemplateListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    PdmvMultiCrossPlotTemplateListModel(int categoryMask, const QList<PdmvCrossPlotTemplateItem> &entries,
                                        QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QModelIndex rowOfTemplate(int id) const;
    const PdmvCrossPlotTemplateItem *entry(int row) const;

private:
    QList<PdmvCrossPlotTemplateItem> m_entries;
};

// Only the compatible templates while showOnlyCompatible is on.
class PDMVGUI_EXPORT PdmvMultiCrossPlotTemplateListProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PdmvMultiCrossPlotTemplateListProxy(QObject *parent = nullptr);
    bool showOnlyCompatible() const { return m_showOnlyCompatible; }
    void setShowOnlyCompatible(bool on);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_showOnlyCompatible = true;
};

// "Abrir template": the built-in chart templates in tabs by category, only those that fit the
// display unless asked, applying the chosen one or removing the display's template.
class PDMVGUI_EXPORT PdmvMultiCrossPlotTemplateDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvMultiCrossPlotTemplateDlg(PdmvMultiCrossPlotDisplay *display, const PdmSemanticManager *catalogue,
                                  QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The template selected in the current tab; null when none.
    const PdmvCrossPlotTemplate *selectedTemplate() const;
    QTabWidget *templatesTab() const { return m_templatesTab; }
    QListView *listView(int tab) const;
    QLabel *warningLabel() const { return m_warningLbl; }
    QCheckBox *showOnlyCompatibleCheck() const { return m_showOnlyCompatibleChk; }
    QPlainTextEdit *descriptionText() const { return m_descriptionTed; }
    QPushButton *disassociateButton() const { return m_disassociateTemplateBtn; }
    QPushButton *okButton() const { return m_okBtn; }

private slots:
    void showOnlyCompatibleSlot(int state);
    void updateDescriptionTed();
    void applySelectedTemplate();
    void disassociateTemplate();

private:
    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    QList<PdmvMultiCrossPlotTemplateListModel *> m_templateModels;
    QList<PdmvMultiCrossPlotTemplateListProxy *> m_templateProxies;
    QList<QListView *> m_listViews;
    QTabWidget *m_templatesTab;
    QLabel *m_warningLbl;
    QCheckBox *m_showOnlyCompatibleChk;
    QPlainTextEdit *m_descriptionTed;
    QPushButton *m_disassociateTemplateBtn;
    QPushButton *m_okBtn;
    QPushButton *m_cancelBtn;
};

#endif

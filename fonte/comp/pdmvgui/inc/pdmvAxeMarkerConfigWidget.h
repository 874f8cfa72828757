#ifndef PDMVAXEMARKERCONFIGWIDGET_H
#define PDMVAXEMARKERCONFIGWIDGET_H

#include "pdmvguiExport.h"

#include "pdmvAxeMarkerPage.h"

#include <QItemSelection>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <string>

class PdmvAxeMarkerList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SgPattern;
class SgStyle;
class SgStyleEditionWgt;

// "Marcadores": the marker lists of a chart as a tree, one branch per list and a leaf per
// marker; user markers take a new name, kind, position and visibility or go away, every
// marker's line or area style can be edited. The edits are kept on copies and written into the
// lists on apply only.
class PDMVGUI_EXPORT PdmvAxeMarkerConfigWidget : public PdmvAxeMarkerPage
{
    Q_OBJECT

public:
    typedef std::map<std::string, SgPattern *> Patterns;

    PdmvAxeMarkerConfigWidget(const QList<PdmvAxeMarkerList *> &lists, const Patterns *patterns, bool highlight,
                              QWidget *parent = nullptr);
    ~PdmvAxeMarkerConfigWidget() override;

    // The page's factory for the chart configuration dialogs.
    static void install();

    bool checkCurrentMarker();
    void applyChanges();
    bool checkMarkers() override { return checkCurrentMarker(); }
    void applyMarkers() override { applyChanges(); }

    QTreeWidget *tree() const { return m_tree; }
    int currentRecord() const { return m_current; }

public slots:
    void addMarkerRequested();
    void removeMarkerRequested();
    void markerTypeChanged(int kind);
    void enableFields();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void markerNameChanged(const QString &text);

private:
    struct Record;

    void showRecord();
    void storeEditors();
    int listOfSelection() const;
    QTreeWidgetItem *branch(int list) const;
    QTreeWidgetItem *leafOf(int record) const;
    QTreeWidgetItem *addLeaf(int list, int record);
    void select(QTreeWidgetItem *item);

    QList<PdmvAxeMarkerList *> m_lists;
    std::vector<std::unique_ptr<Record>> m_records;
    int m_current = -1;
    bool m_highlight;
    bool m_selecting = false;
    QTreeWidget *m_tree;
    QToolButton *m_add;
    QToolButton *m_remove;
    QLineEdit *m_name;
    QComboBox *m_kind;
    QLineEdit *m_start;
    QLabel *m_middle;
    QLineEdit *m_end;
    QCheckBox *m_visible;
    QCheckBox *m_legend;
    QStackedWidget *m_styles;
    SgStyleEditionWgt *m_lineEditor;
    SgStyleEditionWgt *m_areaEditor;
};

#endif

#ifndef IMPORTTEXTFILESEMANTICPAGE_H
#define IMPORTTEXTFILESEMANTICPAGE_H

#include "importExport.h"
#include "ui_importTextFileSemanticPage.h"

#include <QString>
#include <QWidget>

class Project;
class SemanticTreeModel;
class SemanticTreeProxy;

// The optional last page of the text-file import: the columns found with their semantics, the
// semantic catalogue as a tree, and the lithology-mapping options. The wizard fills the table
// and makes the associations.
class IMPORT_EXPORT ImportTextFileSemanticPage : public QWidget, public Ui::ImportTextFileSemanticPage
{
    Q_OBJECT

public:
    explicit ImportTextFileSemanticPage(Project *project, QWidget *parent = nullptr,
                                        Qt::WindowFlags flags = Qt::WindowFlags());

    // Empty when no mapping is applied.
    QString lithologyMappingName() const;
    // 0: numeric indexes are tops; 1: bases.
    int lithologyMappingMode() const;
    void setAdditionalSettingsVisible(bool visible);

    QTableWidget *semanticTableWidget() const { return semanticTable; }
    QTreeView *semanticTreeView() const { return semanticTree; }
    QPlainTextEdit *semanticDetailsEdit() const { return semanticDetailsTed; }
    QPushButton *associateButton() const { return associateSemanticBtn; }
    QPushButton *disassociateButton() const { return disassociateSemanticBtn; }
    QCheckBox *showOnlyCompatibleCheck() const { return showOnlyCompatibleChk; }
    QCheckBox *associateUnitCheck() const { return associateUnitChk; }
    SemanticTreeProxy *semanticProxy() const { return m_proxy; }

public slots:
    void controlLithoMModeVisibility();

private:
    SemanticTreeModel *m_model;
    SemanticTreeProxy *m_proxy;
};

#endif

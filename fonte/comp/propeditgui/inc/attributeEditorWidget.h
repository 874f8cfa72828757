#ifndef ATTRIBUTEEDITORWIDGET_H
#define ATTRIBUTEEDITORWIDGET_H

#include "propeditguiExport.h"

#include "attributeEditorRows.h"
#include "pdm.h"

#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <functional>

class PdmDataManager;
class PdmfmAppFolders;
class PdmSemanticManager;
class PdmuUndoCommand;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class Unit;

// The partial rows' colour while they are not marked to replicate.
PROPEDITGUI_EXPORT QColor attributePartialRowColor();

// Formats a value cell: a text that reads as a number is shown with the display formatting of
// the semantic and right-aligned when the value is a number (stored as one, or its semantic is
// numeric); any other text stays as it is, left-aligned.
PROPEDITGUI_EXPORT void formatValueCell(QTableWidgetItem *cell, const Unit &unit, const PdmSharedSemantic &semantic,
                                        bool storedAsNumber);

// The icon of a semantic from its "pdmSIcon" file name, read from the icon folder: only a plain
// file name inside the folder, with a cap on the decoded size. Null when there is none.
PROPEDITGUI_EXPORT QIcon semanticIcon(const QString &iconFolder, const PdmSharedSemantic &semantic);

// "Atributos": the attributes of one or several attribute groups in one table, merged by name.
// The table only shows the rows, which live in an AttributeEditorRows; apply turns the edits into
// undo commands under the host's command.
class PROPEDITGUI_EXPORT AttributeEditorWidget : public QWidget
{
    Q_OBJECT

public:
    AttributeEditorWidget(PdmDataManager *dataManager, PdmfmAppFolders *appFolders, const QString &semanticIconFolder,
                          PdmuUndoCommand *parentCommand, const QList<PdmSharedAttributeGroup> &groups,
                          const QStringList &labels, const QSet<QString> &reservedNames, QWidget *parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~AttributeEditorWidget() override;

    void apply();
    // Hides the editing buttons; a double-click then shows the message.
    void setReadOnly(const QString &message);
    bool isEditable() const { return m_editable; }

    const AttributeEditorRows &rows() const { return m_rows; }
    QTableWidget *table() const { return m_table; }
    // The remember key of the question before replicating a row with differing values.
    static QString replicationQuestionKey();

    // The semantic chooser of the host (attribute mode): per row a name, the objects' values and
    // units and the row's semantic; accepted, the semantics and units are the chosen ones.
    using SemanticChooser = std::function<bool(QWidget *parent, PdmSemanticManager *catalogue, QStringList &names,
                                               QList<QVariantList> &values, QList<QVariantList> &units,
                                               QList<PdmSharedSemantic> &semantics)>;
    // Enables the semantic button.
    void setSemanticChooser(const SemanticChooser &chooser);

public slots:
    void showLegend();
    void addAttribute();
    void removeAttributes();
    void updateAttribute(QTableWidgetItem *item);
    void updateAttributes();
    void replicateAttribute();
    void dontReplicateAttribute();
    // "Salvar template" and "Abrir arquivo": the attribute definitions to and from a *.att file.
    void saveTemplate();
    void loadTemplate();
    // The selected attribute's values, object by object.
    void showAttrValues();
    // The semantic of the selected attributes, chosen in the host's semantic chooser.
    void associateSemantic();

private:
    void buildForm();
    void showRow(int row);
    void paintRow(int row);
    void paintItems(int row, QTableWidgetItem *const *items, QTableWidgetItem *header);
    QList<int> selectedRows() const;
    void setSelectedReplication(bool replicate);
    bool defineRowReplication(bool replicate, int row);
    bool storedAsNumber(int row) const;
    QString templateFolder() const;
    QList<int> selectedRowsInOrder() const;

    AttributeEditorRows m_rows;
    PdmfmAppFolders *m_appFolders;
    QString m_semanticIconFolder;
    PdmuUndoCommand *m_parentCommand;
    bool m_editable = true;
    QString m_readOnlyMessage;
    QTableWidget *m_table = nullptr;
    QGroupBox *m_legend = nullptr;
    QGroupBox *m_legendColours = nullptr;
    QLabel *m_manyTypesIcon = nullptr;
    QLabel *m_manyTypesText = nullptr;
    QAbstractButton *m_legendBtn = nullptr;
    QAbstractButton *m_semanticBtn = nullptr;
    QAbstractButton *m_showValuesBtn = nullptr;
    QAbstractButton *m_replicateBtn = nullptr;
    QAbstractButton *m_dontReplicateBtn = nullptr;
    QAbstractButton *m_newBtn = nullptr;
    QAbstractButton *m_editBtn = nullptr;
    QAbstractButton *m_removeBtn = nullptr;
    QAbstractButton *m_saveTemplateBtn = nullptr;
    QAbstractButton *m_loadTemplateBtn = nullptr;
    SemanticChooser m_semanticChooser;
};

#endif

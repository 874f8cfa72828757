#ifndef SECTIONWIDGET_H
#define SECTIONWIDGET_H

#include "zornaappExport.h"

#include "pdm.h"
#include "pdmSection.h"

#include <QString>
#include <QWidget>

class PdmDataManager;
class PdmuUndoCommand;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The section editor, in the least form the section creation needs: name, description, the
// vertices taken from the project's wells in table order, the name test and the style text.
class ZORNAAPP_EXPORT SectionWidget : public QWidget
{
    Q_OBJECT

public:
    SectionWidget(const PdmSharedProject &project, PdmDataManager *dataManager, const PdmSectionVertexList &vertices,
                  PdmuUndoCommand *command, QWidget *parent = nullptr);
    ~SectionWidget() override;

    // The vertices, one per table row, in row order.
    PdmSectionVertexList vertexList() const;
    // Appends the well as a vertex at its position.
    void addWellVertex(const PdmSharedWell &well);
    // False when a section of the project already has exactly that name.
    bool isNameUnique(const QString &name) const;
    // The shown style with a white brush without fill, as Lua text with every part.
    QString styleText() const;

    QLineEdit *nameLEd = nullptr;
    QPlainTextEdit *descriptionTEd = nullptr;
    QComboBox *wellCmb = nullptr;
    QPushButton *addWellBtn = nullptr;
    QTableWidget *verticesTbl = nullptr;

private:
    void appendVertex(const PdmSectionVertex &vertex);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmuUndoCommand *m_command;
    PdmSectionVertexList m_vertices;
    QString m_style;
};

#endif

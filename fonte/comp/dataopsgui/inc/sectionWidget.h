#ifndef SECTIONWIDGET_H
#define SECTIONWIDGET_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmSection.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ogr_spatialref.h>

#include <memory>
#include <optional>
#include <unordered_map>

class PdmDataManager;
class PdmuUndoCommand;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;
class OGRCoordinateTransformation;
class SgStyleEditionBtn;

// "Criar vértice": the name and the two coordinates of a vertex without well, in the project's
// projection.
class DATAOPSGUI_EXPORT CreateVertexDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CreateVertexDlg(const QString &projectionText, QWidget *parent = nullptr);
    ~CreateVertexDlg() override;

    QLabel *mainLbl = nullptr;
    QLabel *nameLbl = nullptr;
    QLabel *xCoordLbl = nullptr;
    QLabel *yCoordLbl = nullptr;
    QLineEdit *nameLEd = nullptr;
    QLineEdit *xCoordLEd = nullptr;
    QLineEdit *yCoordLEd = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
    bool editing = false;
};

// The general page of sections: name, description, style and the ordered vertex table, shown in
// the project's projection. With no section it is the page of a new section (the creation dialog
// reads sectionName, sectionDescription, vertexList and noFillStyleLuaText); with several only the
// description can change. Every row keeps its own vertex: nothing is rebuilt from the shown texts.
// applyProperties builds undo commands under the parent command and never pushes.
class DATAOPSGUI_EXPORT SectionWidget : public QWidget
{
    Q_OBJECT

public:
    SectionWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                  const QList<PdmSharedSection> &sections, PdmuUndoCommand *parentCommand,
                  QWidget *parent = nullptr);
    ~SectionWidget() override;

    bool checkProperties(QString &message);
    void applyProperties();

    QList<PdmSectionVertex> vertexList() const;
    bool isSectionNameFree(const QString &name) const;
    QString noFillStyleLuaText() const;
    QString sectionName() const;
    QString sectionDescription() const;

    // The vertex of a row; none past the end.
    std::optional<PdmSectionVertex> vertexAtRow(int row) const;
    const QList<PdmSectionVertex> &freeVertices() const { return m_freeVertices; }
    const QStringList &wellNames() const { return m_wellNames; }
    CreateVertexDlg *vertexDialog() const { return m_vertexDialog; }
    SgStyleEditionBtn *styleButton() const { return m_styleButton; }

    QLabel *dialogLabel = nullptr;
    QGroupBox *propertiesBox = nullptr;
    QLineEdit *nameLEd = nullptr;
    QTextEdit *descriptionTEd = nullptr;
    QLabel *styleLbl = nullptr;
    QGroupBox *projectionBox = nullptr;
    QLineEdit *projectionLEd = nullptr;
    QLineEdit *datumLEd = nullptr;
    QGroupBox *vertexBox = nullptr;
    QListWidget *wellList = nullptr;
    QTableWidget *vertexTable = nullptr;
    QToolButton *includeToolBtn = nullptr;
    QToolButton *removeToolBtn = nullptr;
    QToolButton *upToolButton = nullptr;
    QToolButton *downToolBtn = nullptr;
    QToolButton *createVertexToolBtn = nullptr;
    QToolButton *removeVertexToolBtn = nullptr;
    QToolButton *editVertexToolBtn = nullptr;

public slots:
    void addWellSelection();
    void removeVertexSelection();
    void promoteVertex();
    void demoteVertex();
    void checkVertexEdition();
    void creationOrEdition();
    void editVertex();
    void createNoWellVertex();

private:
    void buildForm();
    void loadProperties();
    void connectSignals();
    void setVertexRow(int row, const PdmSectionVertex &vertex);
    // The typed vertex when the dialog's texts pass the checks; else a warning and none.
    std::optional<PdmSectionVertex> typedVertex();
    void createVertex();
    QList<int> selectedRows() const;
    void moveRow(int from, int to);
    // A well of the list: its icon, and a mark when its position cannot be converted.
    void insertWellItem(int index, const PdmSharedWell &well);
    bool positionUnconverted(const PdmSharedWell &well);
    // A point stored in the projection of the WKT text, in the project's projection; unchanged
    // when either has none. One transformation per projection text serves every point of it.
    bool toProjectReference(const QString &wkt, double *x, double *y);
    struct Transformation;
    const Transformation &transformationFor(const QString &wkt);
    QIcon wellIcon(const QString &symbol);
    // The project's well of that name among those that load; null when none.
    PdmSharedWell wellNamed(const QString &name) const;

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QList<PdmSharedSection> m_sections;
    PdmuUndoCommand *m_parentCommand;
    OGRSpatialReference m_projectReference;
    QString m_projectionText;
    QList<PdmSectionVertex> m_freeVertices;
    // One vertex per table row, in row order.
    QList<PdmSectionVertex> m_rowVertices;
    QStringList m_wellNames;
    CreateVertexDlg *m_vertexDialog = nullptr;
    SgStyleEditionBtn *m_styleButton = nullptr;
    QString m_loadedName;
    QString m_loadedDescription;
    QString m_loadedStyle;
    QList<PdmSectionVertex> m_loadedVertices;
    QString m_differentValuesText;
    std::unordered_map<std::string, std::shared_ptr<Transformation>> m_transformations;
    QString m_lastWkt;
    std::shared_ptr<Transformation> m_lastTransformation;
    QHash<QString, QIcon> m_icons;
};

#endif

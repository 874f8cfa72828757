#ifndef PDMVTASKSECTION_H
#define PDMVTASKSECTION_H

#include "pdm.h"
#include "pdmSection.h"
#include "pdmvguiExport.h"
#include "sgtTask.h"

#include <QDialog>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <ogr_spatialref.h>

class PdmDataManager;
class PdmvWellGeoSeries;
class QComboBox;
class QDialog;
class QTextEdit;
class QWidget;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgStyleEditionBtn;
class SgtTaskDrawPolyline;

// A section drawn on the map: a dialog asks for the section (an existing name edits it, a new
// one creates it), its description and style; each left click adds a vertex (on the well whose
// symbol it hits, else at the clicked place); a right click pushes the whole creation or edition
// as one undo step. Zooming and scrolling run on top of it.
class PDMVGUI_EXPORT PdmvTaskSection : public QObject, public SgtTask
{
    Q_OBJECT

public:
    enum { Kind = 33 };

    PdmvTaskSection(SgGraphic *graphic, SgPainter *painter, const PdmSharedProject &project,
                    PdmDataManager *dataManager, PdmvWellGeoSeries *wellSeries, QWidget *dialogParent = nullptr);
    ~PdmvTaskSection() override;

    bool handlesMode(int mode) override;
    void start(int mode) override;
    // Commits what was drawn, then goes idle.
    void stop() override;
    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;
    bool canStayUnder(int mode) override;

    // The dialog and its fields, built on first need; null once the dialog's parent is gone.
    QDialog *dialog();
    QComboBox *sectionCombo();
    QTextEdit *descriptionEdit();
    SgStyleEditionBtn *styleButton();
    const PdmSectionVertexList &vertices() const { return m_vertices; }
    bool drawing() const { return m_polyline != nullptr; }
    // The well series leaves with the viewer's layers.
    void setWellSeries(PdmvWellGeoSeries *series) { m_wellSeries = series; }
    // Drops the drawing without recording anything (the map is closing).
    void cancel();

public slots:
    void fillSectionDlg(const QString &name);

private:
    bool ensureDialog();
    void buildDialog(QWidget *parent);
    void addVertexAt(int x, int y, bool pressed, bool shift, bool ctrl, bool alt);
    SgPlotArea *mapAreaAt(int x, int y) const;
    void commit();

    SgGraphic *m_graphic;
    SgPainter *m_painter;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmvWellGeoSeries *m_wellSeries;
    int m_kind = 0;
    SgtTaskDrawPolyline *m_polyline = nullptr;
    PdmSectionVertexList m_vertices;
    QHash<QString, QString> m_existingNames;
    QString m_sectionName;
    QString m_descriptionText;
    QString m_styleText;
    OGRSpatialReference m_reference;
    QPointer<QWidget> m_dialogParent;
    bool m_dialogParentGiven = false;
    bool m_dialogBuilt = false;
    QPointer<QDialog> m_dialog;
    QComboBox *m_combo = nullptr;
    QTextEdit *m_description = nullptr;
    SgStyleEditionBtn *m_styleButton = nullptr;
};

#endif

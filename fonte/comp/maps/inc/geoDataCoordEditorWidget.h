#ifndef GEODATACOORDEDITORWIDGET_H
#define GEODATACOORDEDITORWIDGET_H

#include "mapsExport.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QWidget>

#include <ogr_spatialref.h>

class QComboBox;
class QPushButton;
class QLabel;
class QRadioButton;
class QLineEdit;
class PdmfmAppFolders;

// Edits the coordinate type ("Projetada", "Lat/Long", "Sem projeção"), the projection (the usual
// systems of Brazilian basins, or any system of PROJ's list found by EPSG code or name) and,
// when coordinates are given, the two coordinate values of one or several objects. Values that
// differ between the objects show "(valores diferentes)" and are kept unless typed over.
// Given WKT texts while GIS is refused, it says so and edits nothing: the references and the
// coordinates are kept as they are, so that the rest of a dialog can still be edited.
class MAPS_EXPORT GeoDataCoordEditorWidget : public QWidget
{
    Q_OBJECT

public:
    enum Type { Projected = 0, LatLong = 1, NoProjection = 2, DifferentTypes = 3 };
    // What referenceCodes says of each reference given.
    enum ReferenceCode { KeepReference = 0, ClearReference = 1, SetReference = 2 };

    GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *appFolders,
                             const QList<OGRSpatialReference> &spatialReferences, QWidget *parent = nullptr,
                             const QList<QPair<double, double>> &coordinates = {},
                             Qt::WindowFlags flags = Qt::WindowFlags());
    // The references as WKT texts (an empty text is no projection). With GIS refused the
    // editor only shows the refusal and the coordinates, read-only.
    GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *appFolders,
                             const QList<QString> &spatialReferences, QWidget *parent = nullptr,
                             const QList<QPair<double, double>> &coordinates = {},
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~GeoDataCoordEditorWidget() override;

    // The WKT of the chosen projection; null when none is chosen.
    QString projectionWkt() const;
    // False, with the message, when a shown coordinate is empty or no number, or the type asks
    // for a projection of another kind than the chosen one.
    bool checkCoordinates(QString &error) const;
    // Whether the user typed a value for the coordinate (false: the first, true: the second).
    bool hasCoordinateValue(bool second) const;
    // Whether the shown value differs from the one first shown (one object only).
    bool isCoordinateModified(bool second) const;
    // Decimal degrees for geographic coordinates typed in degrees, minutes and seconds.
    double coordinateValue(bool second) const;
    // The WKT the single edited object ends up with; null for several objects or none.
    QString resultingProjectionWkt() const;
    // One code per reference given at construction.
    QList<int> referenceCodes() const;
    // The chosen projection; empty when none is chosen.
    OGRSpatialReference spatialReference() const;
    int type() const;
    // Whether GIS was refused when the editor was made: nothing can be changed in it.
    bool gisRefused() const { return m_gisRefused; }

    QComboBox *typeCombo() const { return m_type; }
    QComboBox *projectionCombo() const { return m_projection; }
    // Finds a system of PROJ's list by EPSG code or (a part of) its name.
    QLineEdit *searchEdit() const { return m_search; }
    QPushButton *defineButton() const { return m_define; }
    QRadioButton *typeButton(int typeCode) const { return m_typeButtons.value(typeCode); }
    QLineEdit *coordinateEdit(bool second) const { return second ? m_y : m_x; }
    QLineEdit *minutesEdit(bool second) const { return m_axes[second ? 1 : 0].minutes; }
    QLineEdit *secondsEdit(bool second) const { return m_axes[second ? 1 : 0].seconds; }
    QRadioButton *decimalButton() const { return m_decimal; }
    QRadioButton *degMinSecButton() const { return m_degMinSec; }
    // Whether degrees, minutes and seconds are shown.
    bool showsDegMinSec() const;

    // The WKT of an EPSG code; empty when GDAL does not know it.
    static QString wktOfEpsg(int code);
    // The EPSG code of a system of PROJ's list by code or name (case-insensitive, a part of it
    // will do); 0 when none matches.
    static int findEpsgCode(const QString &codeOrName, QString *name = nullptr);

private slots:
    void projectionChosen(int index);
    void typeChosen(int index);
    void searchProjection();
    // Opens "Projeção e Datum" over the current references; its choice becomes the projection.
    void defineProjection();
    void geoCoordFormatChanged(bool checked);

private:
    void build(QWidget *previousInTabOrder, const QList<QPair<double, double>> &coordinates);
    // The form shown with GIS refused: the refusal and the coordinates, nothing to edit.
    void buildRefused(QWidget *previousInTabOrder, const QList<QPair<double, double>> &coordinates,
                      const QString &refusal);
    int addProjection(const OGRSpatialReference &reference, const QString &label);
    void setCoordinateText(QLineEdit *edit, const QList<double> &values);
    // One axis's degree, minute and second fields with the texts last shown in each format.
    struct Axis
    {
        QLineEdit *degrees = nullptr;
        QLineEdit *minutes = nullptr;
        QLineEdit *seconds = nullptr;
        QList<QWidget *> dmsWidgets;
        QString decimalText, degreesText, minutesText, secondsText;
    };
    void convertAxis(Axis &axis);
    void updateWidgets();
    bool checkDegMinSec(const Axis &axis, double limit, QString &error) const;
    static void splitDecimal(const QString &decimal, QString *degrees, QString *minutes, QString *seconds);
    static double degMinSecValue(const QString &degrees, const QString &minutes, const QString &seconds);

    QList<OGRSpatialReference> m_references;
    // With GIS refused: the WKT texts given, kept as they are.
    bool m_gisRefused = false;
    QList<QString> m_referenceTexts;
    // One reference per entry of the projection combo (entry 0: none).
    QList<OGRSpatialReference> m_choices;
    QComboBox *m_type = nullptr;
    QComboBox *m_projection = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_define = nullptr;
    // The type radio buttons by type code.
    QMap<int, QRadioButton *> m_typeButtons;
    QLabel *m_datum = nullptr;
    QLineEdit *m_x = nullptr;
    QLineEdit *m_y = nullptr;
    QString m_initialX, m_initialY;
    bool m_hasCoordinates = false;
    // Degrees, minutes and seconds only for one object.
    bool m_singlePair = false;
    Axis m_axes[2];
    QRadioButton *m_decimal = nullptr;
    QRadioButton *m_degMinSec = nullptr;
    QLabel *m_formatLabel = nullptr;
    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    bool m_updating = false;
};

#endif

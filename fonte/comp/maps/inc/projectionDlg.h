#ifndef PROJECTIONDLG_H
#define PROJECTIONDLG_H

#include "mapsExport.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ogr_spatialref.h>

class PdmfmAppFolders;
class DatumModel;
class DatumProxy;
class ProjectionModel;
class ProjectionProxy;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QWidget;

// "Projeção e Datum": a datum alone, an EPSG-coded projected system, or a datum with one of the
// catalogue's projections and its typed parameters, written as a projection definition.
class MAPS_EXPORT ProjectionDlg : public QDialog
{
    Q_OBJECT

public:
    // kind 1 projected, 2 geographic, any other offers nothing; the references preselect.
    ProjectionDlg(PdmfmAppFolders *folders, const QList<OGRSpatialReference> &references, int kind,
                  QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ProjectionDlg() override;

    // The reference of the definition written by OK; empty when there is none.
    OGRSpatialReference spatialReference() const;
    QString projectionDefinition() const { return m_definition; }
    int projectionNumber() const { return m_projectionNumber; }
    QString projectionIdentifier() const { return m_projectionIdentifier; }
    QString imageResource() const { return m_imageResource; }
    QString helpText(int number) const { return m_helpTexts.value(number); }

    // The list entry of an OGR projection name; empty for a name the catalogue does not hold.
    static QString listNameOfOgrProjection(const QString &ogrName);
    // The 33 list entries in list order.
    static QStringList catalogueEntries();

private slots:
    void execute();
    void projectionModeChange(bool);
    void changeProjection(QListWidgetItem *current, QListWidgetItem *previous);

private:
    void buildForm();
    void initProjectionDlg(int kind);
    void removeAllPages();
    void configureProjection(const QString &entry);
    void setProjection(const QString &entry);
    void clearSelection();
    void updateProjectionForm();
    void initText();
    bool preselectUtm();
    void showCommonParameters(const QMap<QString, QSet<QString>> &values);
    void selectFirstRowStartingWith(QTableView *table, const QString &code);
    void executeManual(const QString &datumCode, const QString &datumName);
    void warn(const QString &text);

    static QString invalidValueMessage(const QString &text);
    static bool validateAngle(const QString &text, bool longitude, double limit, QString *message);
    static bool validateZone(const QString &text, QString *message);
    static bool validateNumber(const QString &text, QString *message);

public:
    // Form widgets, by the names the program and its tests use.
    QGroupBox *projectionGrb = nullptr;
    QRadioButton *manualRdb = nullptr;
    QRadioButton *autoRdb = nullptr;
    QTabWidget *projectionDlgTab = nullptr;
    QWidget *projectionTab = nullptr;
    QWidget *datumTab = nullptr;
    QWidget *projectionDatumTab = nullptr;
    QListWidget *projectionLsw = nullptr;
    QGroupBox *projectionPropertiesGrb = nullptr;
    QLabel *imageLbl = nullptr;
    QTextEdit *descriptionTed = nullptr;
    QLineEdit *datumEpsgLed = nullptr;
    QLineEdit *datumNameLed = nullptr;
    QTableView *datumEPSGTable = nullptr;
    QLineEdit *projEpsgLed = nullptr;
    QLineEdit *projNameLed = nullptr;
    QLineEdit *projDatumLed = nullptr;
    QTableView *projectionEPSGTable = nullptr;
    QRadioButton *southRdb = nullptr;
    QRadioButton *northRdb = nullptr;
    QGroupBox *hemisphereGrb = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
    // The parameter fields by object name ("latorigLed", "zoneLed"...), their labels and groups.
    QLineEdit *field(const QString &name) const { return m_fields.value(name); }
    QLabel *label(const QString &fieldName) const { return m_labels.value(fieldName); }

private:
    QMap<QString, QLineEdit *> m_fields;
    QMap<QString, QLabel *> m_labels;
    QMap<QString, QGroupBox *> m_groups; // field name -> its group
    QList<QGroupBox *> m_allGroups;
    DatumModel *m_datumModel = nullptr;
    DatumProxy *m_datumProxy = nullptr;
    ProjectionModel *m_projectionModel = nullptr;
    ProjectionProxy *m_projectionProxy = nullptr;
    QList<OGRSpatialReference> m_references;
    QString m_definition;
    int m_projectionNumber = 0;
    QString m_projectionIdentifier;
    QString m_helpText;
    QString m_imageResource;
    QMap<int, QString> m_helpTexts;
};

#endif

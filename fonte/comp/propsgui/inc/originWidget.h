#ifndef ORIGINWIDGET_H
#define ORIGINWIDGET_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QWidget>

class PdmuUndoCommand;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// "Origem": where the data of the edited items came from, shown read-only with the common value
// of each field; the comment, of the current state and of the acquisition, is written on apply
// as children of the dialog's command.
class PROPSGUI_EXPORT OriginWidget : public QWidget
{
    Q_OBJECT

public:
    OriginWidget(const QList<PdmSharedOrigin> &origins, PdmuUndoCommand *command, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~OriginWidget() override;

    void apply();
    const QList<PdmSharedOrigin> &fatherOrigins() const { return m_fathers; }

private slots:
    void showCurrentOriginToggled(bool checked);

private:
    void buildForm();
    void showOrigins(const QList<PdmSharedOrigin> &origins);

    QList<PdmSharedOrigin> m_origins;
    QList<PdmSharedOrigin> m_fathers;
    PdmuUndoCommand *m_command;
    bool m_fatherShown = false;
    QString m_currentComment;
    QString m_fatherComment;

public:
    QLabel *multipleTypesLbl = nullptr, *fileLbl = nullptr, *mappingLbl = nullptr, *mappingCurveLbl = nullptr,
           *curveGroupLbl = nullptr, *multipleModifiedLbl = nullptr, *originInfoLbl = nullptr;
    QGroupBox *sourceTypeGrb = nullptr, *modifiedGrb = nullptr, *originInfoGrb = nullptr;
    QRadioButton *unknownRdb = nullptr, *importedRdb = nullptr, *userRdb = nullptr, *processedRdb = nullptr,
                 *modifiedNoRdb = nullptr, *modifiedYesRdb = nullptr, *showCurrentOriginRdb = nullptr,
                 *showFatherOriginRdb = nullptr;
    QLineEdit *fileLed = nullptr, *mappingLed = nullptr, *mappingCurveLed = nullptr, *curveGroupLed = nullptr,
              *userLed = nullptr, *dateTimeLed = nullptr;
    QPlainTextEdit *commentTed = nullptr, *lastOperationsTed = nullptr;
};

#endif

#ifndef DATAACTIONDIALOGS_H
#define DATAACTIONDIALOGS_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>
#include <string>

class DataActionShellDialogs;
class DisplayOrgManager;
class Project;
class SgPattern;

class PdmSemanticManager;
class PdmfmFileManager;
class QDialog;
class QWidget;
struct DisplayTemplateAnswer;
struct SemanticRows;

// The progress window of a long action, open while the object lives.
class DATAOPSGUI_EXPORT DataActionProgress
{
public:
    virtual ~DataActionProgress();
    // Shows the percentage; false once the user has cancelled.
    virtual bool step(int percent) = 0;
};

// Where the project tree and the data actions meet the user: messages, text input and the
// dialogs of other subsystems. The program uses message boxes; tests install a recorder so no
// modal loop runs. Dialogs not built yet say "Função ainda não disponível.".
class DATAOPSGUI_EXPORT DataActionDialogs
{
    Q_DECLARE_TR_FUNCTIONS(DataActionDialogs)

public:
    virtual ~DataActionDialogs();

    virtual void warning(const QString &title, const QString &text);
    // A warning the user may silence under key.
    virtual void optionalWarning(const QString &key, const QString &title, const QString &text);
    virtual void critical(const QString &title, const QString &text);
    // A line of text; false when cancelled. items: the existing names shown with the question.
    virtual bool getText(const QString &title, const QString &label, const QStringList &items,
                         QString *text);
    // A dialog of another subsystem with the objects it acts on (ids, names); false when it
    // was not shown or was cancelled.
    virtual bool openDialog(const QString &name, const QVariantList &objects);
    // Runs a dialog built for the action modally; its exec result.
    virtual int execDialog(QDialog *dialog);
    // The data chosen for a display kind among the project's (the display selector's list:
    // type name, type bits, ids); false when cancelled.
    virtual bool selectData(const QString &displayType, QVariantList *selected, Project *project,
                            DisplayOrgManager *owner);
    // A Yes/No question (No the default) whose answer the user may remember under key; true for
    // Yes. Without rememberBox the answer cannot be remembered; rememberText replaces the
    // check box's own text.
    virtual bool question(const QString &key, const QString &title, const QString &text, bool rememberBox = true,
                          const QString &rememberText = QString());
    // Forgets the answer remembered under key.
    virtual void forgetAnswer(const QString &key);
    // The offer to extend a target group's index ("Movimentar curvas"): true when accepted
    // with the extension checked.
    virtual bool extendIndex(const QString &groupName);
    // A question with buttons of its own; the number of the button chosen (the default one
    // when the box is closed).
    virtual int choice(const QString &title, const QString &text, const QStringList &buttons, int defaultButton);
    // One entry of a list (not editable), current preselected; false when cancelled.
    virtual bool chooseItem(const QString &title, const QString &label, const QStringList &items, int current,
                            int *chosen);
    // Entries to check and uncheck, checked holding their states; false when cancelled.
    virtual bool checkItems(const QString &title, const QStringList &items, QList<bool> *checked);

    // The semantic chooser "Semântica" over the rows (mode 0 attributes, 1 curves, 2 indexes, 3
    // both); on accept it has written the chosen semantic and units into the rows. Without
    // unitAssociation it never gives an empty unit the semantic's default unit (text curves).
    virtual bool selectSemantic(PdmSemanticManager *catalogue, SemanticRows *rows, int mode, bool unitAssociation);

    // "Criar poço" in the project; false when cancelled.
    virtual bool createWell(Project *project);
    // "Criar seção" in the project; false when cancelled.
    virtual bool createSection(Project *project);
    // "Criar grupo de curvas" for the wells; false when cancelled.
    virtual bool createCurveGroups(Project *project, const QList<PdmSharedWell> &wells);
    // "Assistente de criação de Curvas" for the groups; groups without an index are refused by
    // name first. False when nothing was created.
    virtual bool createCurves(Project *project, const QList<PdmSharedCurveGroup> &groups);
    // "Unir duas curvas" for two curves the merge rules accept; false when cancelled.
    virtual bool mergeCurves(Project *project, const PdmSharedCurve &first, const PdmSharedCurve &second);
    // "Reamostrar" for groups of numeric indexes; false when cancelled.
    virtual bool resampleCurveGroups(Project *project, const QList<PdmSharedCurveGroup> &groups);
    // "Dividir curvas" for curves of one group that passed the selection check; false when cancelled.
    virtual bool splitCurves(Project *project, const QList<PdmSharedCurve> &curves);
    // "Invalidar amostras" for numeric curves; false when cancelled.
    virtual bool invalidateSamples(const QList<PdmSharedCurve> &curves);
    // "Gerar template" for the group; false when cancelled.
    virtual bool createTemplate(Project *project, const PdmSharedCurveGroup &group);

    // The style editor on a style text with the parts it offers, its brush patterns from the
    // lithology patterns (may be null); false when cancelled.
    virtual bool editStyle(const QString &oldStyle, bool pen, bool brush, bool font,
                           const std::map<std::string, SgPattern *> *patterns, QString *newStyle);
    // The gradient editor of raster map styles; false when cancelled.
    virtual bool editGradient(const QString &oldStyle, QString *newStyle);
    // The choice of a saved lithology mapping; false when cancelled.
    virtual bool selectLithologyMapping(const QStringList &mappingNames, QString *mappingName);

    // The save-template dialog over the viewer for templates of the file kind in the allowed
    // locations of the project's files; answer->folder stays empty when cancelled.
    virtual void saveDisplayAsTemplate(QWidget *viewer, PdmfmFileManager *files, const QString &fileKind,
                                       int allowedLocations, DisplayTemplateAnswer *answer);

    // A progress window with a "Cancelar" button over the active window.
    virtual std::unique_ptr<DataActionProgress> progress(const QString &title, const QString &label);

    // The installed instance; the message-box implementation when none is installed.
    static DataActionDialogs *instance();
    // Not owned; null puts the message boxes back.
    static void setInstance(DataActionDialogs *dialogs);
    // The shell's dialogs behind selectData, selectLithologyMapping and saveDisplayAsTemplate;
    // not owned, registered by the application.
    static void setShellDialogs(DataActionShellDialogs *dialogs);
    static DataActionShellDialogs *shellDialogs();
    static QString notAvailableText();
};

#endif

#ifndef DISPLAYMULTIWELLINTERFACE_H
#define DISPLAYMULTIWELLINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include <functional>

class PdmfmFileManager;

// The display kind of the multi-well display ("MultiWellDisplay"): makes, describes and saves
// every multi-well viewer. Its list is "MultiWellDisplay", 0x1 and the wells' ids, or 0x8 and
// curve or curve-group ids (their wells are shown); with state the saved-state text names the
// wells (0).
class ZORNAAPP_EXPORT DisplayMultiWellInterface : public DisplayTypeInterface
{
public:
    // Asks for the template of a new display; the path chosen, empty for none. The default opens
    // the template dialog on the "WellTemplate" files; tests install their own.
    typedef std::function<QString(PdmfmFileManager *files, QWidget *parent)> TemplateChooser;

    explicit DisplayMultiWellInterface(DisplayOrgManager *owner);

    static void setTemplateChooser(const TemplateChooser &chooser);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
};

#endif

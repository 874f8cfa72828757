#ifndef PDMXUGRADIENTLISTMANAGER_H
#define PDMXUGRADIENTLISTMANAGER_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "sgGradientLuaScript.h"
#include "platformOwnedPtr.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class PdmDataManager;
class QComboBox;
class QImage;
class QPixmap;
class SgColorGradient;

// The colour gradients every picker offers: the toolkit's default gradient and colour sequence,
// then the gradients saved in the open project, in saving order. One registry for the program,
// bound to the open project. Saved gradients are kept in the project root's attributes
// "GrandientIndexList" (the numbers, each followed by ";") and the groups "SavedGradient%1"
// whose attribute "gradient" holds the gradient's Lua text.
class PDMGUI_EXPORT PdmxuGradientListManager : public QObject
{
    Q_OBJECT

public:
    static PdmxuGradientListManager *instance();

    ~PdmxuGradientListManager() override;

    // The main window gives the opened project, and two nulls before it closes.
    void setProject(const PdmSharedProject &project, PdmDataManager *dataManager);
    void reload();
    // Takes the gradient, saves it in the open project (no undo) and tells the pickers; a
    // gradient already listed is ignored.
    void addGradient(SgColorGradient *gradient);

    int count() const;
    // Null outside the list.
    const SgColorGradient *gradient(int position) const;
    // The position of that object, else of the first gradient with the same colours; -1.
    int indexOf(const SgColorGradient *gradient) const;

signals:
    void gradientAdded();

private:
    PdmxuGradientListManager();
    void loadGradient(int number);
    void saveGradient(const SgColorGradient *gradient);

    std::vector<const SgColorGradient *> m_list;
    // Every gradient the registry made, kept until exit: displays may still draw with a
    // gradient of a list that was rebuilt since.
    std::vector<OwnedPtr<SgColorGradient>> m_owned;
    PdmSharedProject m_project;
    QPointer<PdmDataManager> m_dataManager;
};

// A new gradient owned by the caller, read by the toolkit's restricted reader; null for an
// empty or failing text. *alpha (when given) gets the returned opacity, 0 to 255.
PDMGUI_EXPORT SgColorGradient *gradientFromLuaScript(const QString &text, int *alpha = nullptr);
// How many texts gradientFromLuaScript has evaluated since the start (previews are cached).
PDMGUI_EXPORT int gradientTextEvaluations();
// One pixel per colour, in a 1-pixel-high image; null for a null or empty gradient.
PDMGUI_EXPORT QImage gradientBandsImage(const SgColorGradient *gradient);
// One sharp band per colour over the whole pixmap, whose size is kept.
PDMGUI_EXPORT void paintGradientPreview(const SgColorGradient *gradient, QPixmap &pixmap);
// One 200 by 20 preview per listed gradient, no text; position made current.
PDMGUI_EXPORT void fillGradientCombo(QComboBox *combo, int position);
// The listed gradient of the combo's current item; null without one.
PDMGUI_EXPORT const SgColorGradient *gradientFromCombo(const QComboBox *combo);
// Same count and the same colours in order (names are not compared).
PDMGUI_EXPORT bool sameGradientColors(const SgColorGradient *a, const SgColorGradient *b);

#endif

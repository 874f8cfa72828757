#ifndef PDMVDISPLAY_H
#define PDMVDISPLAY_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class LuaRef;
class PdmvChangeStack;
class PdmvDisplaySession;
class PdmvGraphic;
class PdmvStyleManager;
class QtBusyProgressBar;
class SgGuideline;
class Unit;

// Whether long computations on the GUI thread (the fills of the log curves) may let the event
// loop run; the display canvas clears it while it paints. True at start.
PDMV_EXPORT extern bool processEventsAllowed;

// The program-side object of one display, base of every display kind: its host, the Lua table
// the display script returned, and for the well-log displays their change stack and style
// manager. Subclasses delete their own objects first; the base then releases the Lua reference,
// and last its share of the session (Lua state, graphic, lent objects) it was built in.
class PDMV_EXPORT PdmvDisplay : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the table reference. On a scroll canvas the virtual size starts at 0x0.
    PdmvDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context);
    ~PdmvDisplay() override;

    // The base accepts any units.
    virtual bool setWorkUnits(const Unit &x, const Unit &y, QString *errorText, bool skipRefresh);
    // A log data source of the curve was made for this display, whoever asked for it (a track
    // the user or a script added after the display was built, a log added to a track): a display
    // that follows its curves' changes follows this one from now on. Nothing in the base.
    virtual void curveShown(const PdmSharedCurve &curve);
    // A track of the display made or gave back one of its areas (a log header): a display of
    // tracks draws them in the tracks' order again. Nothing in the base.
    virtual void trackAreasChanged();

    // Each deletes the object it had and owns the new one (which may be null).
    void setChangeStack(PdmvChangeStack *changeStack);
    void setStyleManager(PdmvStyleManager *styleManager);

    // The guideline globals the display script leaves; null when absent or not a guideline.
    SgGuideline *leftMarginGuide() const;
    SgGuideline *rightMarginGuide() const;
    SgGuideline *topMarginGuide() const;
    SgGuideline *bottomMarginGuide() const;
    SgGuideline *bottomHeaderGuide() const;

    // The display keeps the state and graphic it was built in alive while it exists.
    void setSession(const std::shared_ptr<PdmvDisplaySession> &session) { m_session = session; }
    const std::shared_ptr<PdmvDisplaySession> &session() const { return m_session; }
    // The display's tag: a saved state's "tagId", else a number of the "DISPLAY" counter.
    int tagId() const { return m_tagId; }
    void setTagId(int tagId) { m_tagId = tagId; }

    PdmvGraphic *host() const;
    LuaRef *displayTable() const { return m_displayTable; }
    PdmvChangeStack *changeStack() const { return m_changeStack; }
    PdmvStyleManager *styleManager() const { return m_styleManager; }
    QObject *context() const { return m_context; }
    unsigned displayNumber() const { return m_displayNumber; }
    void setDisplayNumber(unsigned number) { m_displayNumber = number; }
    // A display reopened from a saved state: its styles start from those every display once
    // shared, until it saves its own. A new display starts from none.
    bool readsUnnumberedStyles() const { return m_readsUnnumberedStyles; }
    void setReadsUnnumberedStyles(bool reads) { m_readsUnnumberedStyles = reads; }
    QtBusyProgressBar *busyProgress() const { return m_busyProgress; }
    void setBusyProgress(QtBusyProgressBar *progress) { m_busyProgress = progress; }

private:
    SgGuideline *guide(const char *name) const;

    QObject *m_context;
    QPointer<PdmvGraphic> m_host;
    LuaRef *m_displayTable;
    PdmvChangeStack *m_changeStack = nullptr;
    PdmvStyleManager *m_styleManager = nullptr;
    unsigned m_displayNumber = 0;
    bool m_readsUnnumberedStyles = false;
    QtBusyProgressBar *m_busyProgress = nullptr;
    int m_tagId = 0;
    std::shared_ptr<PdmvDisplaySession> m_session;
};

#endif

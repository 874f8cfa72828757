/*
 * Frames one viewer widget on a page, and handles its selection, clipboard focus and drag and
 * drop. setWidget adopts the viewer, installs this frame as event filter on it and its children,
 * and connects whichever optional signals and slots it has; takeWidget undoes that. The filter
 * sees the viewer's input first, and in drag mode it turns that input into frame actions. A
 * dragged frame travels as a token, which the drop resolves through a table of living frames. Page
 * and manager are found through the parent chain, so much of this does nothing outside a page.
 */
#include "displayOrgDisplay.h"

#include "dataItemListCodec.h"
#include "displayOrgClipboard.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgTypeInterface.h"

#include "callStack.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QHash>
#include <QIODevice>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QResizeEvent>

namespace {
// These lists end with nullptr because copyProperties walks them until it meets one.
const char *const displayOrgTitleProperties[] = {"className", "solo", "shared", "tip", nullptr};
const char *const displayOrgStatusProperties[] = {"displayError", "displayWarning", "displayMessage",
                                                  "currentDatum", "currentPosition", nullptr};
// What setWidget copies at once. It calls updateStatus at its end, which brings in currentPosition
// as well.
const char *const displayOrgTakenProperties[] = {"className",      "solo",           "shared",
                                                 "tip",            "displayError",   "displayWarning",
                                                 "displayMessage", "currentDatum",   nullptr};
// The last display id given out. Ids are incremented before use, so the first is 1, and -1 stands
// for no id.
int displayOrgDisplayIdCounter = 0;
// Tokens also start at 1, so 0 never belongs to a frame and can stand for none in the drag data.
quint64 displayOrgTokenCounter = 0;

// Living frames by drag token: a drop finds its frame here or not at all.
QHash<quint64, QPointer<DisplayOrgDisplay>> &displayOrgLivingFrames()
{
    static QHash<quint64, QPointer<DisplayOrgDisplay>> frames;
    return frames;
}

// Tells this process's drags from another's: both may count their tokens from 1.
quint64 displayOrgProcessToken()
{
    // Drawn once, on first use, and constant for the life of the process.
    static const quint64 token = QRandomGenerator::system()->generate64();
    return token;
}
}

// The token is entered before anything else so that the frame can be found as a drag source.
// Without a widget the frame starts empty and setWidget can fill it later.
DisplayOrgDisplay::DisplayOrgDisplay(QWidget *parent, QWidget *widget, const QString &name, int displayId)
    : QFrame(parent), m_token(++displayOrgTokenCounter)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::DisplayOrgDisplay");
    displayOrgLivingFrames().insert(m_token, this);
    setupFrame();
    setAcceptDrops(true);
    if (widget)
        setWidget(widget, name, displayId);
}

// The token goes first, so drag data that still names this frame resolves to null. The clipboard
// is released in the body, while the parent chain that leads to the manager can still be followed.
DisplayOrgDisplay::~DisplayOrgDisplay()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::~DisplayOrgDisplay");
    displayOrgLivingFrames().remove(m_token);
    if (m_clipboardTarget) {
        if (DisplayOrgManager *organiser = manager()) {
            if (organiser->clipboardManager())
                organiser->clipboardManager()->releaseDisplayTarget(this);
        }
    }
}

void DisplayOrgDisplay::setSelected(bool selected)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::setSelected");
    m_selected = selected;
    update();
}

void DisplayOrgDisplay::setupFrame()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::setupFrame");
    // The border is drawn in paintEvent: a style sheet here would put every viewer below under
    // the style-sheet style.
    setFrameShape(QFrame::NoFrame);
    setProperty("class", QStringLiteral("DisplayOrgDisplay"));
    setSelected(false);
}

void DisplayOrgDisplay::paintEvent(QPaintEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::paintEvent");
    QFrame::paintEvent(event);
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    // Four bars, each 2 pixels wide, along the edges. placeWidget keeps the viewer 2 pixels away
    // from each edge, so it does not cover them.
    const QRect r = rect();
    painter.drawRect(QRect(0, 0, r.width(), 2));
    painter.drawRect(QRect(0, r.height() - 2, r.width(), 2));
    painter.drawRect(QRect(0, 0, 2, r.height()));
    painter.drawRect(QRect(r.width() - 2, 0, 2, r.height()));
}

// A widget that was destroyed, or that has meanwhile been given another parent, no longer counts
// as held. After a move between frames the old frame therefore reports null, even if its pointer
// was never cleared.
QWidget *DisplayOrgDisplay::widget() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::widget");
    return m_widget && m_widget->parentWidget() == this ? m_widget.data() : nullptr;
}

// Leaves 2 pixels on each side for the selection border: a 200 by 100 frame gives the viewer 196
// by 96. There is no layout, so this has to run on each resize and whenever a widget is set.
void DisplayOrgDisplay::placeWidget()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::placeWidget");
    if (QWidget *w = widget())
        w->setGeometry(rect().adjusted(2, 2, -2, -2));
}

void DisplayOrgDisplay::resizeEvent(QResizeEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::resizeEvent");
    QFrame::resizeEvent(event);
    placeWidget();
}

QSize DisplayOrgDisplay::sizeHint() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::sizeHint");
    QWidget *w = widget();
    // The 4 is the border of 2 pixels on both sides. A widget without a hint reports (-1, -1),
    // which is raised to 0 first, giving 4 by 4 instead of 3 by 3.
    return w ? w->sizeHint().expandedTo(QSize(0, 0)) + QSize(4, 4) : QSize(4, 4);
}

QSize DisplayOrgDisplay::minimumSizeHint() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::minimumSizeHint");
    QWidget *w = widget();
    if (!w)
        return QSize(4, 4);
    // Takes the larger of hint and explicit minimum for width and height separately: a hint of 80
    // by 20 with a minimum of 50 by 60 gives 80 by 60, and 84 by 64 with the border.
    return w->minimumSizeHint().expandedTo(w->minimumSize()).expandedTo(QSize(0, 0)) + QSize(4, 4);
}

QString DisplayOrgDisplay::name() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::name");
    return m_name;
}

int DisplayOrgDisplay::displayId() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::displayId");
    return m_displayId;
}

bool DisplayOrgDisplay::isSelected() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::isSelected");
    return m_selected;
}

bool DisplayOrgDisplay::dragMode() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::dragMode");
    return m_dragMode;
}

void DisplayOrgDisplay::setDragMode(bool mode)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::setDragMode");
    m_dragMode = mode;
}

// Only looks ahead: the counter does not move, so repeated calls return the same number until
// setWidget draws an id.
int DisplayOrgDisplay::nextDisplayId()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::nextDisplayId");
    return displayOrgDisplayIdCounter + 1;
}

// Mirrors the widget's properties on the frame, so that others can read them there. A null widget,
// or a property the widget lacks, sets an invalid value, which removes the dynamic property from
// the frame.
void DisplayOrgDisplay::copyProperties(QWidget *widget, const char *const *names)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::copyProperties");
    for (; *names; ++names)
        setProperty(*names, widget ? widget->property(*names) : QVariant());
}

// Reaches the widget and the descendants it has at this moment. A child created later is not
// filtered until this runs again.
void DisplayOrgDisplay::installFilterRecursive(QWidget *widget, bool install)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::installFilterRecursive");
    if (install)
        widget->installEventFilter(this);
    else
        widget->removeEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (install)
            child->installEventFilter(this);
        else
            child->removeEventFilter(this);
    }
}

// Adopts the widget, which from then on belongs to the frame. A null widget is ignored and changes
// nothing. A widget already held is not detached here; takeWidget does that.
void DisplayOrgDisplay::setWidget(QWidget *widget, const QString &name, int displayId)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::setWidget");
    if (!widget)
        return;
    // Comes before placeWidget, because widget() accepts only a direct child of this frame.
    // Changing the parent also hides the widget, which is why show() follows.
    widget->setParent(this);
    m_widget = widget;
    placeWidget();
    widget->show();
    updateGeometry();
    installFilterRecursive(widget, true);
    m_name = name;
    // With -1 the next number is drawn: after 4 the display gets 5. A given id, such as one that
    // moves along with its display, is used as it is and does not advance the counter.
    m_displayId = displayId == -1 ? ++displayOrgDisplayIdCounter : displayId;
    copyProperties(widget, displayOrgTakenProperties);
    // By name: every member of the contract is optional. Connected by meta-method, which spares
    // the signature parsing of string connections.
    const QMetaObject *meta = widget->metaObject();
    // The frame's own methods are the same for each instance and are looked up once. The viewer's
    // methods depend on its class and must be looked up for each widget.
    static const QMetaMethod titleSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("updateTitle(QWidget*)"));
    static const QMetaMethod statusSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("updateStatus(QWidget*)"));
    static const QMetaMethod changedSignal = QMetaMethod::fromSignal(&DisplayOrgDisplay::displayChanged);
    static const QMetaMethod enterSignal = QMetaMethod::fromSignal(&DisplayOrgDisplay::enterEventSignal);
    static const QMetaMethod leaveSignal = QMetaMethod::fromSignal(&DisplayOrgDisplay::leaveEventSignal);
    int index = meta->indexOfSignal("updateDisplayName(QWidget*)");
    if (index >= 0)
        connect(widget, meta->method(index), this, titleSlot);
    index = meta->indexOfSignal("updateDisplayStatus(QWidget*)");
    if (index >= 0)
        connect(widget, meta->method(index), this, statusSlot);
    index = meta->indexOfSignal("displayChanged()");
    if (index >= 0)
        connect(widget, meta->method(index), this, changedSignal);
    index = meta->indexOfSlot("enterEventSlot()");
    if (index >= 0)
        connect(this, enterSignal, widget, meta->method(index));
    index = meta->indexOfSlot("leaveEventSlot()");
    if (index >= 0)
        connect(this, leaveSignal, widget, meta->method(index));
    updateStatus(widget);
}

// Reverses setWidget and hands the widget to the caller, who owns it from then on because it no
// longer has a parent. An empty frame returns null and keeps its state. Both directions of the
// connections are cut, since the frame's enter and leave signals may be tied to the widget's
// slots.
QWidget *DisplayOrgDisplay::takeWidget()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::takeWidget");
    QWidget *w = widget();
    if (!w)
        return nullptr;
    installFilterRecursive(w, false);
    disconnect(w, nullptr, this, nullptr);
    disconnect(this, nullptr, w, nullptr);
    w->setParent(nullptr);
    m_widget = nullptr;
    updateGeometry();
    m_name.clear();
    m_displayId = -1;
    if (m_clipboardTarget) {
        // The clipboard must not keep routing to a display that left.
        if (DisplayOrgManager *organiser = manager()) {
            if (organiser->clipboardManager())
                organiser->clipboardManager()->releaseDisplayTarget(this);
        }
        m_clipboardTarget = false;
    }
    return w;
}

// The properties are copied before the signal goes out, so a listener that reads them from the
// frame finds the new values. updateStatus keeps the same order.
void DisplayOrgDisplay::updateTitle(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::updateTitle");
    copyProperties(widget, displayOrgTitleProperties);
    emit updateDisplayName();
}

void DisplayOrgDisplay::updateStatus(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::updateStatus");
    copyProperties(widget, displayOrgStatusProperties);
    emit updateDisplayStatus();
}

// The search starts at the parent. It gives null while the frame is not inside a page, and callers
// of this and of manager() have to allow for that.
DisplayOrgPage *DisplayOrgDisplay::page() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::page");
    return DisplayOrgPage::parentPage(parent());
}

DisplayOrgManager *DisplayOrgDisplay::manager() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::manager");
    DisplayOrgPage *p = page();
    return p ? p->manager() : nullptr;
}

void DisplayOrgDisplay::enterEvent(QEnterEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::enterEvent");
    QFrame::enterEvent(event);
    // Forgets the last press point, so a press made before the pointer entered or left is not
    // taken as the start of a drag.
    m_pressX = m_pressY = 0;
    emit enterEventSignal();
}

void DisplayOrgDisplay::leaveEvent(QEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::leaveEvent");
    QFrame::leaveEvent(event);
    m_pressX = m_pressY = 0;
    emit leaveEventSignal();
}

// Sees events of the viewer and its children before they do; returning true keeps an event from
// them. The first switch runs in both modes and looks after selection and clipboard focus without
// consuming the event in normal mode. The second runs only in drag mode and sends the input to
// this frame's own handlers.
bool DisplayOrgDisplay::eventFilter(QObject *watched, QEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::eventFilter");
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Other buttons neither select nor start a drag. They reach the viewer in normal mode and
        // are swallowed in drag mode.
        if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton)
            return m_dragMode;
        if (!m_selected) {
            if (DisplayOrgPage *p = page())
                p->setSelectedDisplay(this);
        }
        if (!m_dragMode)
            return false;
        if (mouse->button() == Qt::LeftButton) {
            // The event's own position is relative to the child that received it, so the point is
            // mapped to the frame, where mouseMoveEvent measures the distance.
            const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
            m_pressX = at.x();
            m_pressY = at.y();
            return true;
        }
        // A right press in drag mode has selected the frame and is then let through; the context
        // menu event is handled further down.
        break;
    }
    case QEvent::FocusIn: {
        if (!m_selected) {
            if (DisplayOrgPage *p = page())
                p->setSelectedDisplay(this);
        }
        DisplayOrgManager *organiser = manager();
        // The flag avoids setting the same target again each time focus moves between children of
        // this viewer.
        if (!m_clipboardTarget && organiser && organiser->clipboardManager()) {
            organiser->clipboardManager()->setDisplayTarget(this);
            m_clipboardTarget = true;
        }
        break;
    }
    case QEvent::FocusOut: {
        auto *focus = static_cast<QFocusEvent *>(event);
        // Opening a menu also takes the focus away. If the target were dropped then, the cut, copy
        // and paste entries of that very menu would be disabled before they could be chosen.
        if (m_clipboardTarget && focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::MenuBarFocusReason) {
            DisplayOrgManager *organiser = manager();
            DisplayOrgClipboardManager *clipboard = organiser ? organiser->clipboardManager() : nullptr;
            if (clipboard && !clipboard->enabledFlag()) {
                // Another target may have taken over already. It is left in place, and only this
                // frame's own flag is reset.
                if (clipboard->displayTarget() == this)
                    clipboard->setTarget(nullptr);
                m_clipboardTarget = false;
            }
        }
        break;
    }
    default:
        break;
    }
    if (!m_dragMode)
        return false;
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
        // Rebuilt in frame coordinates to match the stored press point: a move at (3, 3) in a
        // child that sits at (20, 40) becomes (23, 43).
        QMouseEvent local(mouse->type(), QPointF(at), mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers());
        mouseMoveEvent(&local);
        return true;
    }
    case QEvent::Enter:
        enterEvent(static_cast<QEnterEvent *>(event));
        return true;
    case QEvent::Leave:
        leaveEvent(event);
        return true;
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent *>(event));
        return true;
    case QEvent::DragMove:
        event->setAccepted(static_cast<QDragMoveEvent *>(event)->isAccepted());
        return false;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::ContextMenu:
        contextMenuEvent(static_cast<QContextMenuEvent *>(event));
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Keys do not reach the viewer while displays are being arranged.
        return true;
    default:
        return false;
    }
}

// In drag mode a double click opens the choice of display type. The page's chooser gets no frame
// as argument, so this one is selected first.
void DisplayOrgDisplay::mouseDoubleClickEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::mouseDoubleClickEvent");
    Q_UNUSED(event);
    if (!m_dragMode)
        return;
    if (DisplayOrgPage *p = page()) {
        if (!m_selected)
            p->setSelectedDisplay(this);
        p->chooseDisplayType();
    }
}

// Works in drag mode only, and selects the frame before the page's menu opens.
void DisplayOrgDisplay::contextMenuEvent(QContextMenuEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::contextMenuEvent");
    if (!m_dragMode)
        return;
    QPointer<DisplayOrgPage> p = page();
    if (p) {
        if (!m_selected)
            p->setSelectedDisplay(this);
        // The chosen action may remove this frame: nothing of it is used after exec.
        p->contextMenu()->exec(event->globalPos());
    }
}

void DisplayOrgDisplay::mouseMoveEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::mouseMoveEvent");
    if (!m_dragMode || !(event->buttons() & Qt::LeftButton))
        return;
    // Small movements of a click are not a drag. With a start distance of 10, a press at (10, 10)
    // and a move to (14, 15) gives 4 + 5 = 9, so nothing starts yet.
    if ((event->position().toPoint() - QPoint(m_pressX, m_pressY)).manhattanLength() < QApplication::startDragDistance())
        return;
    DisplayOrgManager *organiser = manager();
    if (!organiser)
        return;
    // The drag belongs to the page and not to this frame, so it does not go down with the frame if
    // the drop removes it while exec is running.
    QDrag *drag = new QDrag(page());
    drag->setMimeData(createDragMimeData(this));
    const QPixmap picture = organiser->registry()->typeImage(m_name);
    if (!picture.isNull())
        drag->setPixmap(picture);
    drag->setHotSpot(QPoint(-2, -2));
    // Copying is offered only for types the registry allows to be copied, and even then moving
    // remains the default.
    if (organiser->registry()->canCopyDisplay(m_name))
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    else
        drag->exec(Qt::MoveAction);
}

QString DisplayOrgDisplay::widgetMimeType()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::widgetMimeType");
    return QStringLiteral("application/x-DisplayOrgWidget");
}

QString DisplayOrgDisplay::typeMimeType()
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::typeMimeType");
    return QStringLiteral("application/x-DisplayOrgType");
}

// Writes two 64-bit numbers, the process token and then the frame's token, 16 bytes in all. No
// pointer travels, so a frame that dies during the drag is simply not found. The caller owns the
// result until it gives it to a QDrag.
QMimeData *DisplayOrgDisplay::createDragMimeData(DisplayOrgDisplay *frame)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::createDragMimeData");
    QMimeData *data = new QMimeData;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << displayOrgProcessToken() << (frame ? frame->m_token : quint64(0));
    data->setData(widgetMimeType(), bytes);
    return data;
}

// Null for a wrong size, for data of another process and for a frame that no longer exists. Token
// 0 is not in the table either, so data made without a frame also gives null.
DisplayOrgDisplay *DisplayOrgDisplay::displayFromMimeData(const QMimeData *data)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::displayFromMimeData");
    if (!data || !data->hasFormat(widgetMimeType()))
        return nullptr;
    const QByteArray bytes = data->data(widgetMimeType());
    if (bytes.size() != 16)
        return nullptr;
    QDataStream stream(bytes);
    quint64 process = 0;
    quint64 token = 0;
    stream >> process >> token;
    if (stream.status() != QDataStream::Ok || process != displayOrgProcessToken())
        return nullptr;
    return displayOrgLivingFrames().value(token).data();
}

// Fills the list in the layout the type interfaces receive: the mask first, then one entry for
// each id. When it returns false the list is unchanged.
bool DisplayOrgDisplay::readDataItems(const QDropEvent *event, QVariantList *items) const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::readDataItems");
    DisplayOrgManager *organiser = manager();
    int mask = 0;
    QList<PdmId> ids;
    // Only drags that started in this program's project tree: a payload of another process
    // would name objects of another project.
    if (!organiser || !DataItemListCodec::decodeDrag(event->mimeData(), event->source(), organiser->dataDragSource(),
                                                     &mask, &ids))
        return false;
    items->clear();
    items->append(mask);
    for (const PdmId &id : ids)
        items->append(QVariant::fromValue(id));
    return true;
}

// The type must be known to the registry, and the frame must be on a page with a manager. Missing
// or empty data gives an empty type name, which is looked up like any other.
bool DisplayOrgDisplay::acceptsTypeDrop(const QMimeData *mime) const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::acceptsTypeDrop");
    DisplayOrgManager *organiser = manager();
    DisplayOrgPage *p = page();
    const QString type = QString::fromUtf8(mime->data(typeMimeType()));
    // A page template replaces a whole page: only one of a single display.
    return organiser && p && organiser->registry()->displayType(type)
           && (p->holdsSingleDisplay() || organiser->registry()->typeTemplate(type) == -1);
}

// Returns a combination of flags, since one drag can offer several formats; 0 means that the drop
// is refused. A result other than 0 guarantees a manager, a page and MIME data, and both drag
// handlers rely on this.
int DisplayOrgDisplay::dropFormats(const QDropEvent *event) const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::dropFormats");
    DisplayOrgManager *organiser = manager();
    const QMimeData *mime = event->mimeData();
    // Nothing is dropped while no project is open.
    if (!organiser || !page() || !organiser->actionsEnabled() || !mime)
        return 0;
    return (mime->hasFormat(typeMimeType()) ? TypeFormat : 0) | (mime->hasFormat(widgetMimeType()) ? WidgetFormat : 0)
           | (mime->hasFormat(DataItemListCodec::mimeType()) ? DataFormat : 0);
}

// Answers whether a drop could succeed, without changing anything. dropEvent repeats the checks,
// because the action or the state of the frame may differ by then.
void DisplayOrgDisplay::dragEnterEvent(QDragEnterEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::dragEnterEvent");
    const int formats = dropFormats(event);
    if (!formats) {
        event->ignore();
        return;
    }
    DisplayOrgManager *organiser = manager();
    const QMimeData *mime = event->mimeData();
    const bool hasType = formats & TypeFormat;
    const bool hasData = formats & DataFormat;
    if (hasType) {
        if (!acceptsTypeDrop(mime)) {
            event->ignore();
            return;
        }
    } else if (hasData) {
        QVariantList items;
        // A data drop is decided by the type of viewer in this frame, which is asked with the real
        // items and with whether they would be moved.
        DisplayOrgTypeInterface *kind = organiser->registry()->typeInterface(m_name);
        if (!readDataItems(event, &items) || !kind
            || !kind->canDropData(widget(), items, event->dropAction() == Qt::MoveAction)) {
            event->ignore();
            return;
        }
    } else if (!displayFromMimeData(mime)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

// Three kinds of drop end here: a display type changes this frame's content, a dragged frame is
// moved or copied into it, and data items go to the present viewer. Each refusal ignores the event
// before this frame has been altered.
void DisplayOrgDisplay::dropEvent(QDropEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::dropEvent");
    const int formats = dropFormats(event);
    DisplayOrgManager *organiser = manager();
    QPointer<DisplayOrgPage> p = page();
    const QMimeData *mime = event->mimeData();
    const bool hasType = formats & TypeFormat;
    const bool hasWidget = formats & WidgetFormat;
    DisplayOrgTypeInterface *kind = organiser ? organiser->registry()->typeInterface(m_name) : nullptr;
    // The present viewer is asked first whether it may be closed, and its refusal stops a drop of
    // any kind.
    if (!formats || (kind && !kind->canClose(widget()))) {
        event->ignore();
        return;
    }
    if (hasType) {
        if (!acceptsTypeDrop(mime)) {
            event->ignore();
            return;
        }
        const QString type = QString::fromUtf8(mime->data(typeMimeType()));
        // A type is not used up by dropping it. A proposed move is therefore reported as a copy,
        // so that the source has no reason to remove the type.
        const Qt::DropAction action = event->dropAction() == Qt::MoveAction ? Qt::CopyAction : event->dropAction();
        // May replace this very frame (a page template): the frame goes later, not now.
        p->changeDisplayType(this, type);
        event->setDropAction(action);
        event->accept();
        return;
    }
    if (hasWidget) {
        DisplayOrgDisplay *source = displayFromMimeData(mime);
        DisplayOrgPage *sourcePage = source ? DisplayOrgPage::parentPage(source->parent()) : nullptr;
        if (!source || !sourcePage || !source->widget()) {
            event->ignore();
            return;
        }
        // Dropping a frame on itself is accepted but changes nothing; going on would replace the
        // display with itself.
        if (source == this) {
            event->acceptProposedAction();
            return;
        }
        // Name, widget and id are read before anything is moved, because a frame whose widget is
        // taken out loses its name and its id.
        const QString name = source->name();
        QWidget *moved = source->widget();
        const int id = source->displayId();
        if (event->dropAction() == Qt::MoveAction) {
            QString message;
            // In a move the source frame gets an empty display in exchange. It is created before
            // the old widget leaves, so a failure here refuses the drop with both frames as they
            // were.
            QWidget *empty = organiser->registry()->createDisplay(source, QStringLiteral("DefaultDisplay"), QVariantList(),
                                                                  QVariantMap(), true, &message);
            if (!empty) {
                event->ignore();
                return;
            }
            empty->setObjectName(QStringLiteral("%1_DefaultDisplay").arg(DisplayOrgPage::nextObjectNumber()));
            sourcePage->replaceWidget(moved, empty, QStringLiteral("DefaultDisplay"), -1);
        } else if (event->dropAction() == Qt::CopyAction) {
            // The copy is made before this frame gives up its own display, so a failed copy costs
            // nothing.
            moved = organiser->registry()->copyDisplay(moved, this, name);
            if (!moved) {
                event->ignore();
                return;
            }
        } else {
            event->ignore();
            return;
        }
        QWidget *old = widget();
        p->replaceWidget(old, moved, name, id);
        moved->show();
        // Deleted later, not now: the drop may have arrived through this frame's filter on the old
        // widget or one of its children, and Qt is still delivering the event to it.
        if (old)
            old->deleteLater();
        event->acceptProposedAction();
        return;
    }
    QVariantList items;
    const bool move = event->dropAction() == Qt::MoveAction;
    // Without a type interface for this frame there is nobody to take the data. The question from
    // dragEnterEvent is asked again with the final action, which may have changed from copy to
    // move on the way.
    if (!kind || !readDataItems(event, &items) || !kind->canDropData(widget(), items, move)) {
        event->ignore();
        return;
    }
    kind->dropData(widget(), items, move);
    event->acceptProposedAction();
}

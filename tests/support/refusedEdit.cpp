/*
 * Drives one cell edition from opening to settling and gathers what the application showed
 * meanwhile. The value is typed synchronously, but the ending event is only queued, so nothing
 * ends until the wait loop at the bottom of refusedEdit runs the event queue. During that loop an
 * application-wide event filter compares each message box or widget being shown with the editors
 * the view holds at that moment. The outcome is filled after the loop, while the filter and both
 * recorders are still alive.
 */
#include "refusedEdit.h"

#include "modalAnswerer.h"
#include "viewEditorWarnings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace {

void refusedEditPostKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The queue takes ownership of posted events, hence the plain new. Qt drops the events still
    // queued for a widget that is destroyed, so a release may never arrive when the press closes
    // the editor.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

void refusedEditPostClick(QWidget *target, const QPoint &at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    // The button state is the one after the event: left held on the press, none on the release.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// Where a click lands on another cell than the edited one (another row, else another column).
QPoint refusedEditOtherCell(QAbstractItemView *view, const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    const QModelIndex parent = index.parent();
    QModelIndex other;
    // Row 0 gives row 1 and row 3 gives row 2; with a single row the same rule picks the column.
    if (model->rowCount(parent) > 1)
        other = model->index(index.row() == 0 ? 1 : index.row() - 1, index.column(), parent);
    else if (model->columnCount(parent) > 1)
        other = model->index(index.row(), index.column() == 0 ? 1 : index.column() - 1, parent);
    const QRect rect = other.isValid() ? view->visualRect(other) : QRect();
    if (rect.isValid() && view->viewport()->rect().contains(rect.center()))
        return rect.center();
    // Reached when the model has no other cell or its centre is scrolled out of sight: a point
    // just inside the bottom right corner of the viewport.
    return view->viewport()->rect().bottomRight() - QPoint(2, 2);
}

// Counts the message boxes shown while the view holds an editor (the edited cell's, or the next
// cell's that Tab opened), and sees the next cell's editor open.
class RefusedEditBoxWatch : public QObject
{
public:
    RefusedEditBoxWatch(QAbstractItemView *view, const QModelIndex &index, QWidget *editor)
        : m_view(view), m_index(index), m_editor(editor)
    {
        qApp->installEventFilter(this);
    }
    ~RefusedEditBoxWatch() override { qApp->removeEventFilter(this); }
    int overEditor = 0;
    bool nextOpened = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_view)
            return false;
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            // Checked at the instant of the Show event, because the editor may be gone once the
            // box is answered.
            const bool edited = m_editor && m_index.isValid() && m_view->indexWidget(m_index) == m_editor;
            const QModelIndex current = m_view->currentIndex();
            const bool next = current.isValid() && current != m_index && m_view->indexWidget(current);
            if (edited || next)
                ++overEditor;
        } else if (event->type() == QEvent::Show && watched->isWidgetType() && watched != m_editor) {
            const QModelIndex current = m_view->currentIndex();
            // The edited cell's own editor is never taken for the next one: it was shown before
            // the watch existed, and its index is excluded.
            if (current.isValid() && current != m_index && m_view->indexWidget(current) == watched)
                nextOpened = true;
        }
        return false;
    }

private:
    QPointer<QAbstractItemView> m_view;
    // Persistent, so that it follows the cell if a commit inserts or moves rows.
    QPersistentModelIndex m_index;
    QPointer<QWidget> m_editor;
};

} // namespace

QList<QPair<const char *, EditEnding>> refusedEditEndingList()
{
    return {{"Return", EditEnding::Return},
            {"Tab", EditEnding::Tab},
            {"Backtab", EditEnding::Backtab},
            {"Escape", EditEnding::Escape},
            {"click elsewhere", EditEnding::ClickElsewhere}};
}

void refusedEditEndings()
{
    QTest::addColumn<int>("ending");
    for (const auto &ending : refusedEditEndingList())
        QTest::newRow(ending.first) << int(ending.second);
}

bool refusedEditTabs(int ending)
{
    return EditEnding(ending) == EditEnding::Tab || EditEnding(ending) == EditEnding::Backtab;
}

RefusedEditOutcome refusedEdit(QAbstractItemView *view, const QModelIndex &index, const QString &text,
                               EditEnding ending)
{
    RefusedEditOutcome outcome;
    QWidget *window = view->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return outcome;
    ViewEditorWarnings recorder;
    ModalAnswerer answerer;
    view->setCurrentIndex(index);
    view->edit(index);
    QPointer<QWidget> editor = view->indexWidget(index);
    if (!editor)
        return outcome;
    outcome.editorOpened = true;
    RefusedEditBoxWatch watch(view, index, editor);
    editor->setFocus();
    auto *line = qobject_cast<QLineEdit *>(editor.data());
    // Composite editors such as spin boxes and editable combo boxes keep their line edit as a
    // child, so only a combo box without one reaches setCurrentText.
    if (!line)
        line = editor->findChild<QLineEdit *>();
    if (line) {
        // Typing replaces the selected old value instead of adding to it; with an empty text no
        // key is sent and the old value stays.
        line->selectAll();
        QTest::keyClicks(line, text);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor.data())) {
        combo->setCurrentText(text);
    }
    QWidget *keys = line ? static_cast<QWidget *>(line) : editor.data();
    switch (ending) {
    case EditEnding::Return:
        refusedEditPostKey(keys, Qt::Key_Return);
        break;
    case EditEnding::Tab:
        refusedEditPostKey(keys, Qt::Key_Tab);
        break;
    case EditEnding::Backtab:
        refusedEditPostKey(keys, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case EditEnding::Escape:
        refusedEditPostKey(keys, Qt::Key_Escape);
        break;
    case EditEnding::ClickElsewhere:
        refusedEditPostClick(view->viewport(), refusedEditOtherCell(view, index));
        break;
    }
    // Until the editor is gone, no box is up and the queue had time to settle: ten passes over
    // the queue in a row. What ends an edition and tells a refusal is posted, not timed, so the
    // passes need no long pause between them (each qWait is one pass and a pause of its length).
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (clock.elapsed() < 5000 && quiet < 10) {
        QTest::qWait(1);
        const bool busy = QApplication::activeModalWidget() || !editor.isNull();
        // A box after four quiet passes sets the count back to 0, and ten more are needed. An
        // editor that stays open holds the loop until the five-second limit, after which the
        // outcome is filled all the same.
        quiet = busy ? 0 : quiet + 1;
    }
    outcome.boxes = answerer.texts;
    outcome.viewWarnings = recorder.warnings();
    outcome.boxesOverEditor = watch.overEditor;
    outcome.nextEditorOpened = watch.nextOpened;
    return outcome;
}

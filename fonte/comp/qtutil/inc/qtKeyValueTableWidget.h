/*
 * Declares an editor for the name and value maps of several objects at once: a table model, the
 * widget around it, an entry dialog, and the form structs that dialog and widget inherit. The
 * widget holds the maps by value and the model works on them through a pointer, so edits land in
 * the widget's own list. The caller's maps stay unchanged; the result is fetched through
 * keyValues().
 */
#ifndef QTKEYVALUETABLEWIDGET_H
#define QTKEYVALUETABLEWIDGET_H

#include "qtutilExport.h"

#include <QAbstractTableModel>
#include <QChar>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

// Names are unique and compared case-sensitively: "Cor" and "cor" are two attributes, and
// inserting a name again replaces its value.
typedef QMap<QString, QString> QtKeyValueMap;

// The attribute maps of one or several objects as a table of names and values. It holds every
// rule on names and values; the maps belong to the widget.
class QTUTIL_EXPORT QtKeyValueTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The model keeps objects as a raw pointer, so the list must outlive every use of the model.
    QtKeyValueTableModel(QList<QtKeyValueMap> *objects, const QString &mixedValuesText,
                         const QSet<QChar> &invalidChars, const QMap<QString, QString> &systemAttributes,
                         QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Asks for a new attribute and appends it as the last row.
    void addRow();
    // Row numbers shift as rows go: once row 1 is removed, the former row 3 is row 2, so the
    // numbers only make sense against the table as it stood before the call.
    void removeRowList(const QList<int> &rows);

    bool isValidKey(const QString &name, QString &message) const;
    bool hasInvalidChar(const QString &text, QString &message) const;
    QStringList keys() const { return m_keys; }

protected:
    virtual void showWarning(const QString &message);

private:
    QString commonValue(const QString &key) const;
    // An empty value does not answer this, since QMap::value() also gives an empty string for a
    // missing name: {a: ""} and {} read alike, yet only the first has a.
    bool presentEverywhere(const QString &key) const;
    QWidget *parentWidget() const;

    QList<QtKeyValueMap> *m_objects;
    // A QMap sorts by name, so it cannot keep a new attribute last; the row order needs this list
    // of its own.
    QStringList m_keys;
    QString m_mixedValuesText;
    QSet<QChar> m_invalidChars;
    QMap<QString, QString> m_systemAttributes;
};

namespace Ui {
// The pointers are null until setupUi has run, so nothing may use them before that.
struct QTUTIL_EXPORT QtNewKeyValueDlg
{
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QLineEdit *keyLed = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *valueLed = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_5 = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

    void setupUi(QDialog *dialog);
};

struct QTUTIL_EXPORT QtKeyValueTableWidget
{
    QGridLayout *gridLayout_2 = nullptr;
    QTableView *keyValueTbl = nullptr;
    QGroupBox *legendBackgroundColorGrb = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_12 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QToolButton *legendBtn = nullptr;
    QPushButton *addKeyValueBtn = nullptr;
    QPushButton *removeKeyValuesBtn = nullptr;

    void setupUi(QWidget *widget);
};
} // namespace Ui

// Asks for the name and value of a new attribute.
class QTUTIL_EXPORT QtNewKeyValueDlg : public QDialog, public Ui::QtNewKeyValueDlg
{
    Q_OBJECT

public:
    explicit QtNewKeyValueDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QString key() const;
    QString value() const;
};

// Edits the free attributes of one or several objects at once.
class QTUTIL_EXPORT QtKeyValueTableWidget : public QWidget, public Ui::QtKeyValueTableWidget
{
    Q_OBJECT

public:
    QtKeyValueTableWidget(const QList<QtKeyValueMap> &objects, const QString &mixedValuesText,
                          const QSet<QChar> &invalidChars, const QMap<QString, QString> &systemAttributes,
                          QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The edited maps, in the order the objects were given.
    const QList<QtKeyValueMap> &keyValues() const { return m_objects; }
    QtKeyValueTableModel *model() const { return m_model; }

private slots:
    void showLegend();
    void addRow();
    void removeRows();

private:
    QList<QtKeyValueMap> m_objects;
    QtKeyValueTableModel *m_model;
};

#endif

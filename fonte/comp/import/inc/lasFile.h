#ifndef LASFILE_H
#define LASFILE_H

#include "importExport.h"
#include "importFileBase.h"
#include "lasGroupData.h"
#include "lasParameterData.h"
#include "spsTextDecoder.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class LasLineReader;
class PdmSemanticManager;
class QFile;

// A LAS file (CWLS Log ASCII Standard 1.2, 2.0 or 3.0) as an importable file.
//
// Accepts any byte sequence. The text is decoded by its byte-order mark (UTF-8, UTF-16 LE or
// BE), else as UTF-8 when it is valid UTF-8, else as Latin-1 with the CP1252 characters of
// 0x80-0x9F; it is kept as UTF-8. readFile fails only when the file cannot be opened
// ("Não foi possível abrir arquivo \"%1\" para leitura.", state 2). parse finds the version,
// the well entries and the curve groups; readData reads the data sections and buildCurves
// converts them. The data section of a LAS 1.2 or 2.0 file of a megabyte or more is left out of
// the text when its bytes are plain: readData reads it from the file (again at each call) and
// converts it as it reads, and falls back on the whole text for anything the plain numbers of
// that road do not cover, so that what is built is the same either way. Problems are told in the file's message, its data messages and each group's
// message with a state; a group or file in state 2 is not imported.
class IMPORT_EXPORT LasFile : public ImportFileBase
{
    Q_DECLARE_TR_FUNCTIONS(LasFile)

public:
    using Encoding = SpsTextDecoder::Encoding;

    explicit LasFile(const QString &path);

    void reset();
    bool readFile();
    // Reads the text given instead of the file (decoded by the same rules).
    void setContent(const QByteArray &bytes);
    // The section parser: version, well entries, groups and their curve definitions.
    void parse(bool autoAssociate, bool fillUnit, PdmSemanticManager *catalogue);
    void addDataWarning(const QString &text);

    QString text() const;
    const QByteArray &textBytes() const;
    Encoding encoding() const;
    int version() const;
    void setVersion(int version);
    bool wrapped() const;
    void setWrapped(bool wrapped);
    QChar delimiter() const;
    void setDelimiter(QChar delimiter);
    QList<LasParameterData> wellEntries() const;
    void setWellEntries(const QList<LasParameterData> &entries);
    const QMap<QString, LasGroupData> &groups() const;
    LasGroupData &group(const QString &name);

    // The value of the WELL entry of the file's well section; null when there is none.
    static QString wellName(const QString &path);
    // For tests and benchmarks: files of at least the given bytes keep their LAS 1.2 or 2.0 data
    // section out of the text, read and converted from the file by readData; 0 gives the default
    // back.
    static void setDeferredMinimum(qsizetype bytes);

    // Data.
    void readData();
    void clearData();
    bool addDataRow(const QString &group, const QStringList &values);
    bool nullValue(double *value) const;
    // The number a ~Well entry gives (STRT, STEP, STOP); false when absent or not a number.
    bool wellNumber(const char *mnemonic, double *value) const;
    void buildCurves();
    // Drops the file's text and the groups' text rows once the curves are built (they are
    // read again by the next readFile); the built curves stay.
    void releaseText();

    // ImportFileBase.
    int getCurvesCount(const QString &group) const override;
    bool setDiscardCurve(const QString &group, int position, bool discard) override;
    bool getDiscardCurve(const QString &group, int position) const override;
    QString getCurveName(const QString &group, int position) const override;
    QString getCurveUnit(const QString &group, int position) const override;
    PdmSharedSemantic getCurveSemantic(const QString &group, int position) const override;
    int getCurveType(const QString &group, int position) const override;
    void setCurveName(const QString &name, const QString &group, int position) override;
    void setCurveUnit(const QString &unit, const QString &group, int position) override;
    void setCurveSemantic(const PdmSharedSemantic &semantic, const QString &group,
                          int position) override;

    QList<LasParameterData> curveDefinitions(const QString &group) const;
    bool isGroupDiscarded(const QString &group) const;
    void setGroupDiscarded(const QString &group, bool discarded);
    void filterCurves(bool onlyMainGroups, const QStringList &mnemonics);
    bool hasActiveGroup() const;
    bool needsReport() const;


private:
    bool openFile(QFile *file);
    // The file's bytes read whole (in pieces on several threads when it is large) and decoded.
    static QByteArray readWholeText(QFile &file, Encoding *encoding);
    // A large LAS 1.2 or 2.0 file whose data section is plain: the text without that section,
    // which readDeferredData reads from the file; false (nothing kept) for any other file.
    bool readWithoutData(QFile &file, qint64 size);
    // The data section read from the file and converted as it is read; false when it needs the
    // whole text's reader (the data then untouched).
    bool readDeferredData();
    bool loadWholeText();
    // Whether the opened file is the one whose header was read: size, time, device and inode,
    // and the digest of the bytes read then, read again.
    bool sameFileAsRead(QFile &file) const;
    QByteArray readBytesDigest(int handle) const;
    void readVersionSection(LasLineReader &stream);
    void setDelimiterFrom(const QString &value);
    void readDataSection(const QString &groupName, LasLineReader &stream, QString *line);
    void applyLas12WellLayout(QList<LasParameterData> *entries) const;

    QByteArray m_text;
    Encoding m_encoding = SpsTextDecoder::Utf8;
    int m_version = 0;
    bool m_wrapped = false;
    QChar m_delimiter = QLatin1Char(' ');
    bool m_delimiterGiven = false; // a DLM entry was read
    QList<LasParameterData> m_wellEntries;
    QMap<QString, LasGroupData> m_groups;
    // The data section left out of the text: its bytes in the file, and the file as it was read.
    qint64 m_dataFrom = -1;
    qint64 m_dataTo = -1;
    qint64 m_fileSize = -1;
    QDateTime m_fileModified;
    quint64 m_fileDevice = 0;
    quint64 m_fileInode = 0;
    QByteArray m_readDigest;
};

#endif

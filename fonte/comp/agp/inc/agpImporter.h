#ifndef AGPIMPORTER_H
#define AGPIMPORTER_H

#include "agpData.h"
#include "agpExport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// The kind of header of an AGP report.
enum AgpFileType { AgpPoco = 0, AgpSigla = 1, AgpUnrecognised = 2 };

// One recognised section of a report: its title line, its last line, its row of the section
// table and whether its title is framed by two equal separator lines.
struct AgpSectionEntry
{
    bool framed = false;
    int titleLine = 0;
    int lastLine = -1;
    int sectionId = -1;
};

// Appends the message and a line feed unless the messages hold it already.
AGP_EXPORT void addMessageOnce(QString &messages, const QString &message);

// Reads one AGP well report: its non-blank lines, its header kind, its sections cut at their
// title lines, each known section handed to its parser. Never throws; bad fields become the
// missing value or the empty text with one message each.
class AGP_EXPORT AgpImporter
{
    Q_DECLARE_TR_FUNCTIONS(AgpImporter)

public:
    typedef bool (AgpImporter::*SectionParser)(AgpFileType, AgpData &, int, int, QString &);
    struct SectionRow
    {
        const char *key;
        SectionParser parser;
    };
    static constexpr int kSectionCount = 21;
    static const SectionRow kSectionTable[kSectionCount];

    AgpImporter() = default;

    // The report's data (the caller owns it), or null when the file could not be read.
    AgpData *parse(const QString &fileName, QString &errors, QString &warnings);
    bool readFile(const QString &fileName, QString &errors, QString &warnings);
    // Uses the given text as the file's content (decoded by the same rules).
    void setLines(const QString &text);
    bool splitSections(QString &errors, QString &warnings);
    static int sectionIdOf(const QString &title);

    const QStringList &lines() const { return m_lines; }
    AgpFileType fileType() const { return m_fileType; }
    const QVector<AgpSectionEntry> &sections() const { return m_sections; }

    bool readAttributes(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readRevestimentos(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readObjetivos(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readIndicios(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readUnidades(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readLitologia(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readTamponados(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readTestemunhos(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readSismica(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readPerdas(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);
    bool readTemperatura(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings);

    // Lines to skip at a page break (0 when the line is none).
    static int pageBreakSkip(const QString &line);

private:
    void findFileType(QString &warnings);

    // The report's text, and its non-blank lines as strings over it (QString::fromRawData: no
    // copy a line); a text kept in a record is always a copy of its own.
    QString m_text;
    QStringList m_lines;
    AgpFileType m_fileType = AgpUnrecognised;
    QVector<AgpSectionEntry> m_sections;
};

#endif

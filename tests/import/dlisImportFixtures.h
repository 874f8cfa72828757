/*
 * Builds DLIS files in memory from plain descriptions, so that a test states only the channels,
 * frames, rows and sets it needs. Sets of parameters and tools are encoded first and handed over
 * as ready bytes in a logical file's statics. One function then writes each logical file's records
 * in order through a single writer and returns the whole byte stream. Tools refer to channels and
 * parameters by name and origin, so the origin given to each builder must agree.
 */
#ifndef DLISIMPORTFIXTURES_H
#define DLISIMPORTFIXTURES_H

// Small authored DLIS files for the DLIS import tests: logical files with their channels,
// frames, rows, parameters and tools, written with the shared byte writers.

#include "wellLogFixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace dlisfix {

using wlfix::Bytes;
namespace wd = wlfix::dlis;
using wlfix::cat;
using wlfix::operator<<;

struct Param
{
    Param(std::string n, int c, int rc, Bytes v, int k = 1, std::string u = std::string())
        : name(std::move(n)), copy(c), code(rc), values(std::move(v)), count(k), units(std::move(u))
    {
    }
    std::string name;
    int copy;
    int code;
    // Already encoded: must hold count values in the representation given by code, such as two
    // FDOUBLs for a count of 2.
    Bytes values;
    int count;
    std::string units;
};

inline Bytes parameters(const std::vector<Param> &list, uint32_t origin = 1)
{
    // Object attributes are matched to the template by position, so LONG-NAME comes before VALUES
    // in both. The template's ASCII is only a default that each object overrides with its own
    // code, count and units.
    Bytes b = cat({wd::set("PARAMETER"), wd::tattr("LONG-NAME", wd::ASCII), wd::tattr("VALUES", wd::ASCII)});
    for (const Param &p : list)
        b << wd::object(origin, unsigned(p.copy), p.name) << wd::oattr(wd::ascii(p.name + " desc"))
          << wd::oattr(p.values, p.count, p.code, p.units);
    return b;
}

inline Bytes names(const std::vector<std::string> &ids, uint32_t origin = 1)
{
    Bytes refs;
    // References carry copy number 0, so a Param with another copy is not the one named here.
    for (const std::string &id : ids)
        refs << wd::obname(origin, 0, id);
    return refs;
}

struct Tool
{
    std::string name;
    std::vector<std::string> channels;
    std::vector<std::string> parameters;
};

inline Bytes toolSet(const std::vector<Tool> &list, uint32_t origin = 1)
{
    Bytes b = cat({wd::set("TOOL"), wd::tattr("CHANNELS", wd::OBNAME), wd::tattr("PARAMETERS", wd::OBNAME)});
    for (const Tool &t : list)
        b << wd::object(origin, 0, t.name) << wd::oattr(names(t.channels, origin), int(t.channels.size()))
          << wd::oattr(names(t.parameters, origin), int(t.parameters.size()));
    return b;
}

// One row of a frame: its frame number and the encoded values of its channels.
struct Row
{
    uint32_t number;
    Bytes values;
};

struct FrameData
{
    wd::Frame frame;
    std::vector<Row> rows;
};

struct LogicalFile
{
    std::string fileId = "RUN1";
    std::string well = "WELL-A";
    std::vector<wd::Channel> channels;
    std::vector<FrameData> frames;
    std::vector<Bytes> statics; // PARAMETER and TOOL sets
};

inline Bytes dlisBytes(const std::vector<LogicalFile> &files)
{
    Bytes out;
    {
        // The writer's scope closes before the return, so bytes it hands over on destruction still
        // reach out.
        wd::Writer w([&out](const uint8_t *p, size_t n) { out.insert(out.end(), p, p + n); });
        for (const LogicalFile &lf : files) {
            w.record(true, 0, wd::fileHeader(lf.fileId));
            w.record(true, 1, wd::origin(lf.fileId, lf.well));
            if (!lf.channels.empty())
                w.record(true, 3, wd::channels(lf.channels));
            for (const FrameData &f : lf.frames)
                w.record(true, 4, wd::frame(f.frame));
            for (const Bytes &s : lf.statics)
                w.record(true, 5, s);
            // Rows go frame by frame, not interleaved: frames A and B with two rows each give A1,
            // A2, B1, B2.
            for (const FrameData &f : lf.frames) {
                for (const Row &r : f.rows)
                    w.record(false, 0, wd::fdata(f.frame.name, r.number, r.values));
            }
        }
    }
    return out;
}

inline wd::Frame frame(const std::string &name, const std::vector<std::string> &channels, bool index = true)
{
    wd::Frame f;
    f.name = name;
    f.channels = channels;
    if (!index)
        f.indexType.clear();
    return f;
}

// Rows of DEPT (FDOUBL) and one FSINGL value each: depths and values given.
inline std::vector<Row> depthRows(const std::vector<double> &depths, const std::vector<float> &values)
{
    // Values must be at least as long as depths. Frame numbers start at 1, so depths 100 and 100.5
    // become rows 1 and 2.
    std::vector<Row> rows;
    for (size_t i = 0; i < depths.size(); ++i)
        rows.push_back({uint32_t(i + 1), cat({wd::fdoubl(depths[i]), wd::fsingl(values[i])})});
    return rows;
}

} // namespace dlisfix

#endif

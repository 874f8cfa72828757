#ifndef GISRASTERFIXTURE_H
#define GISRASTERFIXTURE_H

// Small rasters written by GDAL for the map tests: any driver, band count, data type,
// geotransform (south-up and rotated ones too), creation options and no-data value.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gdal_priv.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

struct GisRaster
{
    int width = 4;
    int height = 4;
    int bands = 1;
    GDALDataType type = GDT_Float32;
    // GDAL's order: origin x, pixel width, row rotation, origin y, column rotation, pixel height.
    double transform[6] = {0, 10, 0, 40, 0, -10};
    QString wkt;
    QStringList options;           // "NAME=VALUE" creation options
    bool hasNoData = false;
    double noData = 0;
    // The value of band b (from 1) at column x, line y of the file.
    std::function<double(int b, int x, int y)> value = [](int, int x, int y) { return x + 10.0 * y; };
    // For GDT_Int64 and GDT_UInt64, when set: the cells as the integers themselves (a double
    // holds none exactly beyond 2^53; an int64 as its bits), instead of value; and the no-data
    // value so, instead of noData.
    std::function<uint64_t(int b, int x, int y)> wideValue;
    bool hasWideNoData = false;
    uint64_t wideNoData = 0;
    // Only the first writtenWidth × writtenHeight cells are written (0: all of them): with
    // TILED=YES and SPARSE_OK=TRUE a large raster stays a small file, its other cells reading
    // as its no-data value (0 without one).
    int writtenWidth = 0, writtenHeight = 0;

    // The file at path through the driver (a driver without Create goes through a GTiff in
    // memory and CreateCopy); empty when GDAL fails.
    QString write(const QString &path, const char *driverName = "GTiff") const
    {
        GDALAllRegister();
        GDALDriver *driver = GetGDALDriverManager()->GetDriverByName(driverName);
        const bool direct = driver && driver->GetMetadataItem(GDAL_DCAP_CREATE);
        GDALDriver *maker = direct ? driver : GetGDALDriverManager()->GetDriverByName("MEM");
        std::vector<QByteArray> texts;
        std::vector<char *> list;
        for (const QString &option : options)
            texts.push_back(option.toUtf8());
        for (QByteArray &text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        const QByteArray file = QFile::encodeName(path);
        GDALDataset *dataset = maker ? maker->Create(direct ? file.constData() : "", width, height, bands, type,
                                                     direct ? list.data() : nullptr)
                                     : nullptr;
        if (!dataset)
            return QString();
        double t[6];
        std::copy(transform, transform + 6, t);
        dataset->SetGeoTransform(t);
        if (!wkt.isEmpty())
            dataset->SetProjection(wkt.toUtf8().constData());
        bool written = true;
        const int ww = writtenWidth > 0 ? std::min(writtenWidth, width) : width;
        const int wh = writtenHeight > 0 ? std::min(writtenHeight, height) : height;
        std::vector<double> line(size_t(ww) * size_t(wh));
        const bool wide = wideValue && (type == GDT_Int64 || type == GDT_UInt64);
        std::vector<uint64_t> wideLine(wide ? line.size() : 0);
        for (int b = 1; b <= bands && written; ++b) {
            for (int y = 0; y < wh; ++y)
                for (int x = 0; x < ww; ++x) {
                    const size_t i = size_t(y) * size_t(ww) + size_t(x);
                    if (wide)
                        wideLine[i] = wideValue(b, x, y);
                    else
                        line[i] = value(b, x, y);
                }
            GDALRasterBand *band = dataset->GetRasterBand(b);
            if (hasNoData && !wide)
                band->SetNoDataValue(noData);
            if (hasWideNoData && wide)
                written = (type == GDT_Int64 ? band->SetNoDataValueAsInt64(int64_t(wideNoData))
                                             : band->SetNoDataValueAsUInt64(wideNoData))
                          == CE_None;
            written = written
                      && (wide ? band->RasterIO(GF_Write, 0, 0, ww, wh, wideLine.data(), ww, wh, type, 0, 0)
                               : band->RasterIO(GF_Write, 0, 0, ww, wh, line.data(), ww, wh, GDT_Float64, 0, 0))
                             == CE_None;
        }
        if (written && !direct) {
            GDALDataset *copy = driver ? driver->CreateCopy(file.constData(), dataset, FALSE, list.data(), nullptr,
                                                            nullptr)
                                       : nullptr;
            written = copy != nullptr;
            GDALClose(copy);
        }
        GDALClose(dataset);
        return written ? path : QString();
    }
};

#endif

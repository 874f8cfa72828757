// Draws the cross plot's eight chart-template pictures (and their icons) from the published
// relations they stand for: Wyllie's time average and the density mix of a matrix and water
// (lithology and porosity from sonic and density), Aguilera's fracture and Towle's vug exponents
// (m against porosity), and the usual hydrogen-index, oxygen-index, Tmax and oil-saturation
// boundaries of Rock-Eval typing. Each picture spans exactly its template's axis rectangle,
// with a one-pixel frame on its border.
//   crossplot_charts <output folder>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

struct Chart
{
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1; // y0 at the bottom, y1 at the top
    bool xLog = false, yLog = false;
    int w = 900, h = 700;
    QImage image;
    QPainter *p = nullptr;

    QPointF at(double x, double y) const
    {
        const auto f = [](double v, double a, double b, bool log) {
            return log ? (std::log10(v) - std::log10(a)) / (std::log10(b) - std::log10(a)) : (v - a) / (b - a);
        };
        return QPointF(f(x, x0, x1, xLog) * (w - 1), (1.0 - f(y, y0, y1, yLog)) * (h - 1));
    }
    void curve(const std::function<QPointF(double)> &point, double t0, double t1, const QColor &color,
               double width = 3, int steps = 200)
    {
        QPainterPath path;
        for (int i = 0; i <= steps; ++i) {
            const QPointF v = point(t0 + (t1 - t0) * i / steps);
            const QPointF d = at(v.x(), v.y());
            if (i == 0)
                path.moveTo(d);
            else
                path.lineTo(d);
        }
        p->setPen(QPen(color, width));
        p->setBrush(Qt::NoBrush);
        p->drawPath(path);
    }
    void label(double x, double y, const QString &text, const QColor &color = QColor(40, 40, 40), int size = 20)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(size);
        p->setFont(font);
        p->setPen(color);
        p->drawText(at(x, y) + QPointF(6, -6), text);
    }
    void dot(double x, double y, const QColor &color)
    {
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawEllipse(at(x, y), 5, 5);
    }
};

Chart pdmvChart(double x0, double x1, double y0, double y1, bool log = false)
{
    Chart chart;
    chart.x0 = x0;
    chart.x1 = x1;
    chart.y0 = y0;
    chart.y1 = y1;
    chart.xLog = chart.yLog = log;
    return chart;
}

bool pdmvDrawChart(const QString &folder, const QString &name, Chart chart, const std::function<void(Chart &)> &draw)
{
    chart.image = QImage(chart.w, chart.h, QImage::Format_ARGB32);
    chart.image.fill(QColor(255, 255, 252));
    QPainter painter(&chart.image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.p = &painter;
    draw(chart);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, chart.w - 1, chart.h - 1);
    painter.end();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!chart.image.save(path))
        return false;
    return chart.image.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QDir(folder).filePath(name + QStringLiteral("_icon.png")));
}

// Sandstone, limestone and dolomite: sonic transit time (us/ft) and density (g/cm3) of the matrix.
const struct Matrix
{
    const char *name;
    double dt, rho;
    QColor color;
} matrices[] = {{"Arenito", 55.5, 2.65, QColor(200, 150, 0)},
                {"Calcário", 47.6, 2.71, QColor(0, 90, 200)},
                {"Dolomito", 43.5, 2.87, QColor(150, 0, 150)}};
const double waterDt = 1e6 / 5300.0; // us/ft, water at 5300 ft/s
const double waterRho = 1.0;

void pdmvRhobDt(Chart &c)
{
    for (const Matrix &m : matrices) {
        c.curve([&m](double phi) { return QPointF(phi * waterDt + (1 - phi) * m.dt, phi * waterRho + (1 - phi) * m.rho); },
                0, 0.45, m.color);
        for (int pct = 0; pct <= 40; pct += 10) {
            const double phi = pct / 100.0;
            c.dot(phi * waterDt + (1 - phi) * m.dt, phi * waterRho + (1 - phi) * m.rho, m.color);
        }
        c.label(m.dt, m.rho, QString::fromUtf8(m.name), m.color);
    }
    c.dot(50.0, 2.98, QColor(90, 90, 90));
    c.label(50.0, 2.98, QStringLiteral("Anidrita"));
    c.dot(67.0, 2.03, QColor(90, 90, 90));
    c.label(67.0, 2.03, QStringLiteral("Sal"));
}

void pdmvPhidDt(Chart &c, double scale)
{
    for (const Matrix &m : matrices) {
        const double dtma = m.dt * scale, dtf = waterDt * scale;
        c.curve([dtma, dtf](double dt) { return QPointF(dt, 100.0 * (dt - dtma) / (dtf - dtma)); }, dtma,
                dtma + 0.5 * (dtf - dtma), m.color);
        c.label(dtma + 0.3 * (dtf - dtma), 30.0, QString::fromUtf8(m.name), m.color);
    }
}

void pdmvMPhid(Chart &c)
{
    const double mb = 2.0;
    // Fractures (Aguilera): phi^-m = phif + (1 - phif) / phib^-mb, phib the matrix porosity.
    for (double phif : {0.001, 0.005, 0.01, 0.02}) {
        c.curve([mb, phif](double pct) {
            const double phi = pct / 100.0;
            const double phib = (phi - phif) / (1 - phif);
            const double m = -std::log(phif + (1 - phif) * std::pow(phib, mb)) / std::log(phi);
            return QPointF(pct, m);
        }, std::max(0.6, 100 * phif * 1.2), 50, QColor(200, 40, 40), 2.5);
        c.label(48, 1.0 + 20 * phif, QStringLiteral("fr %1%").arg(100 * phif), QColor(200, 40, 40), 16);
    }
    // Isolated vugs (Towle): m = mb log(phi - phiv) / log(phi).
    for (double phiv : {0.01, 0.02, 0.05, 0.1}) {
        c.curve([mb, phiv](double pct) {
            const double phi = pct / 100.0;
            return QPointF(pct, mb * std::log(phi - phiv) / std::log(phi));
        }, 100 * phiv * 1.5 + 0.5, 50, QColor(0, 110, 60), 2.5);
    }
    c.curve([mb](double pct) { return QPointF(pct, mb); }, 0.5, 50, QColor(40, 40, 40), 2);
    c.label(30, 2.02, QStringLiteral("m = 2"));
}

double pdmvLogistic(double t, double high, double low, double middle, double width)
{
    return low + (high - low) / (1 + std::exp((t - middle) / width));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: crossplot_charts <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool ok = true;
    // 0: hydrogen index against oxygen index, kerogen types I to IV.
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_hi_oi"), pdmvChart(0, 200, 100, 1000), [](Chart &c) {
        const QColor colors[4] = {QColor(0, 120, 0), QColor(0, 80, 200), QColor(200, 120, 0), QColor(160, 0, 0)};
        const double start[4] = {950, 700, 350, 120}, decay[4] = {18, 30, 60, 200};
        for (int k = 0; k < 4; ++k)
            c.curve([&](double oi) { return QPointF(oi, 100 + start[k] * std::exp(-oi / decay[k])); }, 2, 200, colors[k]);
        c.label(8, 900, QStringLiteral("I"), colors[0]);
        c.label(25, 520, QStringLiteral("II"), colors[1]);
        c.label(60, 300, QStringLiteral("III"), colors[2]);
        c.label(150, 200, QStringLiteral("IV"), colors[3]);
    });
    // 1: hydrogen index against Tmax: immature, oil and gas windows.
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_hi_tmax"), pdmvChart(0, 550, 0, 1000), [](Chart &c) {
        c.curve([](double hi) { return QPointF(435, hi); }, 0, 1000, QColor(120, 120, 120), 2);
        c.curve([](double hi) { return QPointF(470, hi); }, 0, 1000, QColor(120, 120, 120), 2);
        c.curve([](double t) { return QPointF(t, pdmvLogistic(t, 900, 80, 450, 6)); }, 380, 550, QColor(0, 120, 0));
        c.curve([](double t) { return QPointF(t, pdmvLogistic(t, 600, 40, 448, 8)); }, 380, 550, QColor(0, 80, 200));
        c.curve([](double t) { return QPointF(t, pdmvLogistic(t, 250, 20, 455, 10)); }, 380, 550, QColor(200, 120, 0));
        c.label(380, 950, QStringLiteral("Imaturo"));
        c.label(437, 950, QStringLiteral("Óleo"));
        c.label(475, 950, QStringLiteral("Gás"));
    });
    // 2: S1 against TOC (log-log): oil saturation index 100 mg HC/g TOC marks migrated oil.
    const Chart s1 = pdmvChart(0.1, 10, 0.01, 100, true);
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_toc_s1"), s1, [](Chart &c) {
        c.curve([](double toc) { return QPointF(toc, toc); }, 0.1, 10, QColor(200, 40, 40));
        c.curve([](double toc) { return QPointF(toc, 0.1 * toc); }, 0.1, 10, QColor(0, 80, 200));
        c.label(0.15, 20, QStringLiteral("Migrado / contaminado"), QColor(200, 40, 40));
        c.label(2, 0.03, QStringLiteral("Autóctone"), QColor(0, 80, 200));
    });
    // 3: S2 against TOC: hydrogen index lines 50, 200, 300 and 600 mg HC/g TOC.
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_toc_s2"), pdmvChart(0, 1.2, 0, 5), [](Chart &c) {
        for (double hi : {50.0, 200.0, 300.0, 600.0}) {
            c.curve([hi](double toc) { return QPointF(toc, hi * toc / 100); }, 0, std::min(1.2, 500 / hi),
                    QColor(0, 80, 200));
            c.label(std::min(1.05, 450 / hi), hi * std::min(1.05, 450 / hi) / 100, QStringLiteral("IH %1").arg(hi));
        }
    });
    // 4: bulk density against sonic: matrix lines with porosity every 10 %.
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_rhob_dt"), pdmvChart(40, 130, 3.0, 1.8), pdmvRhobDt);
    // 5: cementation exponent against porosity.
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_m_phid"), pdmvChart(0.5, 50, 1, 3), pdmvMPhid);
    // 6 and 7: porosity from sonic, in us/ft and us/m.
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_phid_dt_english"), pdmvChart(30, 130, 0, 50),
                        [](Chart &c) { pdmvPhidDt(c, 1.0); });
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_phid_dt_metric"), pdmvChart(98.425, 426.51, 0, 50),
                        [](Chart &c) { pdmvPhidDt(c, 1 / 0.3048); });
    ok &= pdmvDrawChart(out, QStringLiteral("crossPlotTemplate_phid_dt"), pdmvChart(30, 130, 0, 50),
                        [](Chart &c) { pdmvPhidDt(c, 1.0); });
    return ok ? 0 : 1;
}

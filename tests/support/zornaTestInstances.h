#pragma once

// Qt templates that many test batches instantiate with Qt's own types, compiled once in the
// tests' support library (zornaTestInstances.cpp) instead of in every batch: the meta types of
// the test data's list columns (one registration makes the list's converters, some 0.05 s of an
// unoptimised compile), QCOMPARE of common Qt types, and the string maps and sets tests fill
// most. Every test batch includes this header first (scripts/test_batches.py); a test compiled
// alone, a benchmark and a tool instantiate them themselves. The code is Qt's either way: a
// QCOMPARE still reports the test's own file and line, and its values as the test would print
// them, since the library is compiled with the test programs' Qt definitions (the shared
// precompiled header needs them; QT_GUI_LIB, for one, gives QColor its Qt Test text). Only types
// that several batches instantiate: Qt's lists as whole classes saved no more than they cost.
#include <QtGlobal>
#if !defined(QT_TESTCASE_BUILDDIR) || !defined(QT_GUI_LIB)
#error "zornaTestInstances.h needs the test programs' definitions"
#endif

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTest>
#include <QVariant>

#include <string>
#include <utility>
#include <vector>

#ifdef ZORNA_TEST_INSTANCES_HERE
#define ZORNA_TEST_INSTANCE template
#else
#define ZORNA_TEST_INSTANCE extern template
#endif

#define ZORNA_TEST_COMPARE(T) \
    ZORNA_TEST_INSTANCE bool QTest::qCompare<T, T>(const T &, const T &, const char *, const char *, \
                                                   const char *, int)
#define ZORNA_TEST_COMPARE_LIST(T) \
    ZORNA_TEST_INSTANCE bool QTest::qCompare<T>(const QList<T> &, const QList<T> &, const char *, \
                                                const char *, const char *, int)

ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<double>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<int>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<bool>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<unsigned int>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<QPoint>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<QPointF>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<QList<double>>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<QList<std::pair<int, int>>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<std::pair<int, int>>;
ZORNA_TEST_INSTANCE struct QMetaTypeId<std::vector<double>>;

ZORNA_TEST_COMPARE(bool);
ZORNA_TEST_COMPARE(unsigned long);
ZORNA_TEST_COMPARE(QByteArray);
ZORNA_TEST_COMPARE(QColor);
ZORNA_TEST_COMPARE(QSize);
ZORNA_TEST_COMPARE(QRect);
ZORNA_TEST_COMPARE(QPoint);
ZORNA_TEST_COMPARE(QVariant);
ZORNA_TEST_COMPARE(QSet<QString>);
ZORNA_TEST_COMPARE(std::string);
ZORNA_TEST_COMPARE(std::vector<double>);
ZORNA_TEST_COMPARE(std::vector<int>);
using ZornaTestStringMap = QMap<QString, QString>;
using ZornaTestVariantMap = QMap<QString, QVariant>;
ZORNA_TEST_COMPARE(ZornaTestStringMap);
ZORNA_TEST_COMPARE(ZornaTestVariantMap);
ZORNA_TEST_COMPARE_LIST(QString);
ZORNA_TEST_COMPARE_LIST(int);
ZORNA_TEST_COMPARE_LIST(double);

ZORNA_TEST_INSTANCE class QMap<QString, QString>;
ZORNA_TEST_INSTANCE class QMap<QString, QVariant>;
ZORNA_TEST_INSTANCE class QMap<QString, int>;
ZORNA_TEST_INSTANCE class QSet<QString>;

#undef ZORNA_TEST_COMPARE_LIST
#undef ZORNA_TEST_COMPARE
#undef ZORNA_TEST_INSTANCE

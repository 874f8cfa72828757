#ifndef UNITHANDLES_H
#define UNITHANDLES_H

#include <udunits2.h>

#include <QSharedPointer>

// Owners of the UDUNITS-2 objects behind Unit, UnitConverter and UnitManager. A parsed unit
// belongs to its system, so its owner keeps the system alive: the system is freed after the
// manager and the last unit or converter made from it are gone.

struct UnitSystemHandle
{
    explicit UnitSystemHandle(ut_system *system);
    ~UnitSystemHandle();
    UnitSystemHandle(const UnitSystemHandle &) = delete;
    UnitSystemHandle &operator=(const UnitSystemHandle &) = delete;

    ut_system *const system;
};

struct UnitHandle
{
    UnitHandle(ut_unit *unit, const QSharedPointer<UnitSystemHandle> &system);
    ~UnitHandle();
    UnitHandle(const UnitHandle &) = delete;
    UnitHandle &operator=(const UnitHandle &) = delete;

    ut_unit *const unit;
    const QSharedPointer<UnitSystemHandle> owner;
};

struct UnitConverterHandle
{
    UnitConverterHandle(cv_converter *converter, const QSharedPointer<UnitSystemHandle> &system);
    ~UnitConverterHandle();
    UnitConverterHandle(const UnitConverterHandle &) = delete;
    UnitConverterHandle &operator=(const UnitConverterHandle &) = delete;

    cv_converter *const converter;
    const QSharedPointer<UnitSystemHandle> owner;
};

#endif

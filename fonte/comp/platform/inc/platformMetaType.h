#ifndef PLATFORM_META_TYPE_H
#define PLATFORM_META_TYPE_H

#include <QByteArrayView>
#include <QMetaType>

// Q_DECLARE_METATYPE with its registration function declared in the header and defined once in
// the type's library (ZORNA_DEFINE_METATYPE, same type text). Qt's macro defines that function
// inline, so every file including the header instantiates the whole meta-type interface of the
// type (about 20-50 ms of compile each), used or not. The registered name and the behaviour are
// Qt's: the body below is Qt's own.
#define ZORNA_DECLARE_METATYPE(EXPORT, TYPE)                                                  \
    QT_BEGIN_NAMESPACE                                                                         \
    template <>                                                                                \
    struct EXPORT QMetaTypeId<TYPE>                                                            \
    {                                                                                          \
        enum { Defined = 1 };                                                                  \
        static int qt_metatype_id();                                                           \
    };                                                                                         \
    QT_END_NAMESPACE

#define ZORNA_DEFINE_METATYPE(TYPE)                                                           \
    QT_BEGIN_NAMESPACE                                                                         \
    int QMetaTypeId<TYPE>::qt_metatype_id()                                                    \
    {                                                                                          \
        Q_CONSTINIT static QBasicAtomicInt metatype_id = Q_BASIC_ATOMIC_INITIALIZER(0);        \
        if (const int id = metatype_id.loadAcquire())                                          \
            return id;                                                                         \
        constexpr auto arr = QtPrivate::typenameHelper<TYPE>();                                \
        auto name = arr.data();                                                                \
        if (QByteArrayView(name) == (#TYPE)) {                                                 \
            const int id = qRegisterNormalizedMetaType<TYPE>(name);                            \
            metatype_id.storeRelease(id);                                                      \
            return id;                                                                         \
        }                                                                                      \
        const int newId = qRegisterMetaType<TYPE>(#TYPE);                                      \
        metatype_id.storeRelease(newId);                                                       \
        return newId;                                                                          \
    }                                                                                          \
    QT_END_NAMESPACE

#endif

/*
 * Deletes m_always whatever m_owns says and three more pointers under m_owns, and clears m_watched
 * once its subject is destroyed.
 */
#include "sgFixtureHolder.h"

SgFixtureHolder::~SgFixtureHolder()
{
    if (m_owns)
        delete m_borrowed;
    if (m_owns) {
        delete m_watched;
        delete m_kept;
        delete m_unlent;
    }
    delete m_always;
}

void SgFixtureHolder::observedDestroyed(SgObserver *subject)
{
    if (subject == m_watched)
        m_watched = nullptr;
}

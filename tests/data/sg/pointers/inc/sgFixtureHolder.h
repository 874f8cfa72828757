// A fixture of the kept-pointer check (scripts/check_sg_pointers.py): holders whose deletes are
// conditional. Only m_borrowed is a fault: deleted when owned, otherwise neither observed nor kept;
// and m_unlent: marked lent, though no binding lends a colour scale.
class SgColorScale;
class SgDataSrc;
class SgStyle;

class SgFixtureHolder
{
public:
    ~SgFixtureHolder();
    void observedDestroyed(SgObserver *subject);

private:
    SgDataSrc *m_borrowed;
    SgDataSrc *m_watched;
    SgStyle *m_kept;  // kept: unless owned, kept in the registry by the bindings
    SgStyle *m_always;
    SgColorScale *m_unlent;  // kept: unless owned, lent by the bindings
    bool m_owns;
};

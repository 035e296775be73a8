/*
 * Joins support points by straight lines: Create has to run before Set, which takes over the
 * prepared points that GetY then evaluates.
 */
#include "common/kurve/PolygonMonoton.h"

void CPolygonMonoton::Create(int density)
{
    (void)density;
    m_nDensity = 0;
    m_bCreated = true;
}

bool CPolygonMonoton::Set(const CPunktArray& aStzPkte)
{
    if (!m_bCreated)
        return false;
    m_bSet = true;
    CPunktArray support;
    if (!PrepareSupport(aStzPkte, support))
        return false;
    m_aStzPkte.Copy(support);
    Densify();
    ComputeExtremes();
    return true;
}

double CPolygonMonoton::GetY(double x)
{
    return SupportValue(x);
}

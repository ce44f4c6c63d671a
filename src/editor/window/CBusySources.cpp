/*
 * Recomputes the combined state after each flag change and reports only its transitions, so a
 * second source starting returns false.
 */
#include "CBusySources.h"

#include <algorithm>
#include <iterator>

bool CBusySources::set(int source, bool on)
{
    if (source < 0 || source >= count)
        return false;
    m_sources[source] = on;
    const bool anyOn =
        std::any_of(std::begin(m_sources), std::end(m_sources), [](bool flag) { return flag; });
    if (anyOn == m_busy)
        return false;
    m_busy = anyOn;
    return true;
}

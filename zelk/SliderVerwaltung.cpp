#include "zelk/SliderVerwaltung.h"

#include <algorithm>

void CSliderVerwaltung::Init(int count)
{
    m_count = std::clamp(count, 0, kSlots);
    for (Slot& slot : m_slots) {
        slot.active = false;
        slot.fixed = false;
        slot.value = -1;
    }
    m_moved = -1;
}

void CSliderVerwaltung::SetSlot(int i, bool active, int permille, bool fixed)
{
    if (!Valid(i))
        return;
    m_slots[i].active = active;
    m_slots[i].value = static_cast<long long>(permille) * 1000;
    m_slots[i].fixed = fixed;
    if (m_count == 1)
        HoldWholeMix();
}

// A mix of one material is that material: whatever a file says of its share, it holds 1000.
void CSliderVerwaltung::HoldWholeMix()
{
    m_slots[0].active = true;
    m_slots[0].value = kWhole;
    m_slots[0].permille = 1000;
}

void CSliderVerwaltung::SetActive(int i, bool active)
{
    if (!Valid(i))
        return;
    m_slots[i].active = active;
    m_slots[i].value = 0;
    Balance();
}

void CSliderVerwaltung::SetFixed(int i, bool fixed)
{
    if (Valid(i))
        m_slots[i].fixed = fixed;
}

void CSliderVerwaltung::SetPermille(int i, int permille)
{
    if (!Valid(i))
        return;
    m_slots[i].value = static_cast<long long>(permille) * 1000;
    m_moved = i;
    Balance();
    m_moved = -1;
}

int CSliderVerwaltung::GetPermille(int i) const
{
    return Valid(i) ? m_slots[i].permille : 0;
}

bool CSliderVerwaltung::IsActive(int i) const
{
    return Valid(i) && m_slots[i].active;
}

bool CSliderVerwaltung::IsFixed(int i) const
{
    return Valid(i) && m_slots[i].fixed;
}

long long CSliderVerwaltung::GetValue(int i) const
{
    return Valid(i) ? m_slots[i].value : 0;
}

bool CSliderVerwaltung::Eligible(int i) const
{
    return i < m_count && m_slots[i].active && !m_slots[i].fixed && i != m_moved;
}

bool CSliderVerwaltung::HasAdjustable() const
{
    for (int i = 0; i < m_count; ++i)
        if (Eligible(i))
            return true;
    return false;
}

void CSliderVerwaltung::Balance()
{
    if (m_count == 1) {
        m_firstCall = false;
        HoldWholeMix();
        return;
    }
    if (!HasAdjustable() && !m_firstCall)
        return;
    m_firstCall = false;

    long long fixedSum = 0;
    for (int i = 0; i < m_count; ++i)
        if (m_slots[i].active && m_slots[i].fixed && i != m_moved)
            fixedSum += m_slots[i].value;
    // Fixed shares over 100 % (only a hand-edited file has them) must not push the moved
    // share below 0.
    if (m_moved >= 0 && m_slots[m_moved].value > kWhole - fixedSum)
        m_slots[m_moved].value = std::max(0LL, kWhole - fixedSum);

    long long sum = 0;
    for (int i = 0; i < m_count; ++i)
        if (m_slots[i].active)
            sum += m_slots[i].value;
    const long long b = kWhole - sum;
    Distribute(b < 0 ? -b : b, b < 0 ? -1 : 1);

    int remaining = 1000;
    for (int i = 0; i < m_count; ++i) {
        m_slots[i].permille = static_cast<int>(m_slots[i].value / 1000);
        remaining -= m_slots[i].permille;
    }
    for (int i = m_count - 1; i >= 0 && remaining > 0; --i) {
        if (Eligible(i)) {
            ++m_slots[i].permille;
            --remaining;
        }
    }
}

// The result of handing out n unit steps round the eligible slots, slot 0 first in every
// round, a step that would leave 0..1,000,000 clamping the slot instead of counting. Whole
// rounds that change nothing but the values are taken at once; a round that clamps a value
// back into range, and the last, partial round, go slot by slot.
void CSliderVerwaltung::Distribute(long long n, int step)
{
    auto movable = [&](int i) {
        const long long v = m_slots[i].value + step;
        return v >= 0 && v <= kWhole;
    };
    auto oneRound = [&]() {
        bool progressed = false;
        for (int i = 0; i < m_count && n > 0; ++i) {
            if (!Eligible(i))
                continue;
            const long long v = m_slots[i].value + step;
            if (v < 0) {
                m_slots[i].value = 0;
            } else if (v > kWhole) {
                m_slots[i].value = kWhole;
            } else {
                m_slots[i].value = v;
                --n;
                progressed = true;
            }
        }
        return progressed;
    };

    while (n > 0) {
        long long moving = 0;
        long long room = kWhole;
        bool outOfRange = false;
        for (int i = 0; i < m_count; ++i) {
            if (!Eligible(i))
                continue;
            const long long value = m_slots[i].value;
            if (value < 0 || value > kWhole)
                outOfRange = true;
            if (!movable(i))
                continue;
            ++moving;
            room = std::min(room, step < 0 ? value : kWhole - value);
        }
        const long long rounds = moving > 0 ? std::min(room, n / moving) : 0;
        if (outOfRange || rounds == 0) {
            if (!oneRound())
                return;
            continue;
        }
        for (int i = 0; i < m_count; ++i)
            if (Eligible(i) && movable(i))
                m_slots[i].value += step * rounds;
        n -= rounds * moving;
    }
}

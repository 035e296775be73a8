#pragma once

// The shares of the mix's slots. Values are held in millionths so that moving one slider
// spreads the difference over the others in single units; the per-mille shares shown and
// saved are taken from them after every balancing. A single slot holds the whole mix.
class CSliderVerwaltung
{
public:
    static constexpr int kSlots = 20;
    static constexpr long long kWhole = 1000000;

    void Init(int count);
    void SetSlot(int i, bool active, int permille, bool fixed);
    void SetActive(int i, bool active);
    void SetFixed(int i, bool fixed);
    void SetPermille(int i, int permille);

    int GetPermille(int i) const;
    int GetCount() const { return m_count; }
    bool IsActive(int i) const;
    bool IsFixed(int i) const;
    long long GetValue(int i) const;
    bool HasAdjustable() const;

    // Brings the active values back to 1,000,000 (unit steps round the eligible slots, slot 0
    // first in every round) and recomputes the per-mille shares.
    void Balance();

private:
    struct Slot
    {
        bool active = false;
        bool fixed = false;
        long long value = -1;
        int permille = 0;
    };

    bool Eligible(int i) const;
    void HoldWholeMix();
    bool Valid(int i) const { return i >= 0 && i < kSlots; }
    void Distribute(long long n, int step);

    bool m_firstCall = true;
    int m_moved = -1;
    int m_count = 0;
    Slot m_slots[kSlots];
};

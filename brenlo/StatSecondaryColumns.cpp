/*
 * Looks up one row of two fixed tables by flag and kind of material and hands out its key, field
 * or limit field. The per-flag accessors go through Of, which turns a flag outside the table into
 * nullptr, and each then answers with its own fallback value.
 */
#include "brenlo/StatSecondaryColumns.h"

#include <iterator>

namespace {

struct Column
{
    const char* key;
    int field;
    // The limit sits in field 1 unless a row says otherwise, as the second VA_BRUCH row does with
    // 2.
    int limitField = 1;
};

const Column kRailway[] = {{"VA_GS_KORNFORM", 0}, {"VA_GS_PLATTIGKEIT", 1}, {"VA_GS_WASSER", 2},
                           {"VA_GS_KRISTALL", 3}, {"VA_GS_LAENGER100", 4},  {"VA_GS_REINHEIT", 5},
                           {"VA_GS_UMWELT", 6}};
// The crushed-faces entry holds the > 50 % limit in field 1 and the limit of the totally rounded
// share (the "< 10" column) in field 2.
const Column kOther[] = {{"VA_KORNF", 0},   {"VA_PLATT", 1}, {"VA_FLIESSK", 2}, {"VA_BRUCH", 3}, {"VA_BRUCH", 4, 2},
                         {"VA_WASSERG", 5}, {"VA_ORGAN", 6}, {"VA_ROHDI", 11},  {"VA_100MM", 8}};
constexpr int kOtherFields = 13;

// StatBlock::secondary has kMaxCount entries and is indexed by flag, so neither table may outgrow
// it.
static_assert(std::size(kOther) == StatSecondaryColumns::kMaxCount && std::size(kRailway) <= std::size(kOther));

const Column* Of(int flag, bool railway)
{
    if (flag < 0 || flag >= StatSecondaryColumns::Count(railway))
        return nullptr;
    return railway ? &kRailway[flag] : &kOther[flag];
}

} // namespace

int StatSecondaryColumns::Count(bool railway)
{
    return static_cast<int>(railway ? std::size(kRailway) : std::size(kOther));
}

int StatSecondaryColumns::FieldCount(bool railway)
{
    // The railway rows read fields 0 to 6 without a gap, so their count is also the field count.
    return railway ? Count(true) : kOtherFields;
}

const char* StatSecondaryColumns::Key(int flag, bool railway)
{
    const Column* column = Of(flag, railway);
    return column ? column->key : nullptr;
}

int StatSecondaryColumns::Field(int flag, bool railway)
{
    const Column* column = Of(flag, railway);
    return column ? column->field : -1;
}

int StatSecondaryColumns::LimitField(int flag, bool railway)
{
    const Column* column = Of(flag, railway);
    return column ? column->limitField : 1;
}

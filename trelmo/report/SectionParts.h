#pragma once

// The "|" parts of the test-part value strings that the report sections print, as the
// test-part editors store them, where trelmo/records/TestValueParts.h and ShapeValueParts.h do not name them.
// Stored records depend on every number here.

// Field 17: water absorption of railway ballast; a stone is "@"-joined cells.
namespace WaterParts {
inline constexpr int Required = 2;
inline constexpr int Failed = 3; // "1" when the test does not conform
inline constexpr int Mean = 4;
inline constexpr int MeanFulfilled = 5; // "1" yes, "2" no
inline constexpr int FirstStone = 10;
inline constexpr int Stones = 15;
} // namespace WaterParts

namespace StoneCell {
inline constexpr int Number = 0;
inline constexpr int Dry = 1;
inline constexpr int Wet = 2;
inline constexpr int WaterGrams = 3;
inline constexpr int WaterPercent = 4;
inline constexpr int Fulfilled = 5; // "1" yes, "2" no
inline constexpr int Remark = 6;
} // namespace StoneCell

// Field 31: sand equivalent.
namespace SandEqParts {
inline constexpr int First = 2;
inline constexpr int Second = 6;
inline constexpr int Mean = 8;
inline constexpr int Required = 9;
inline constexpr int Suitability = 10;
inline constexpr int Met = 11;
} // namespace SandEqParts

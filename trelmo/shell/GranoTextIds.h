#pragma once

// Texts of the main program's side of a sieve-analysis run (block 20100-20199).
inline constexpr int kTextGranoHandOverFailed = 20100; // the transfer file cannot be written
inline constexpr int kTextGranoHandBackUnread = 20101; // the saved grading cannot be read back
inline constexpr int kTextGranoHandBackOther = 20102;  // the transfer file holds another record
inline constexpr int kTextGranoNoHandBack = 20103;     // the report of the sieve analysis cannot be received

#pragma once

// Texts of the main program's side of a sieve-analysis run (block 20100-20199).
inline constexpr int kTextGranoHandOverFailed = 20100;  // the transfer file cannot be written
inline constexpr int kTextGranoHandBackUnread = 20101;  // the saved grading cannot be read back
inline constexpr int kTextGranoHandBackOther = 20102;   // the transfer file holds another record
inline constexpr int kTextGranoNoHandBack = 20103;      // the report of the sieve analysis cannot be received
inline constexpr int kTextGranoTakenUnreported = 20104; // a grading saved before grano ended unreported was taken
inline constexpr int kTextGranoTakenLeft = 20105;       // a grading whose report never arrived was taken
inline constexpr int kTextGranoLeftUnread = 20106;      // grano ended unreported; its file cannot be read
inline constexpr int kTextGranoLeftViewOnly = 20108;    // a grading not taken waits for the edit permission
inline constexpr int kTextGranoLeftNotKept = 20109;     // a grading not taken could not be kept
inline constexpr int kTextGranoDamagedKept = 20110;     // a transfer file that cannot be read whole is kept aside
inline constexpr int kTextGranoNoRecordKept = 20111;    // a grading of a record no longer in the store is kept aside
inline constexpr int kTextGranoKeptAs = 20112;          // the name it was kept under follows
inline constexpr int kTextGranoGoneNotKept = 20113;     // a grading of a record no longer in the store cannot be kept

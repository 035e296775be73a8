#pragma once

// Texts of the record list's commands when the records they need are not marked (block
// 24550-24599).
inline constexpr int kTextMarkRecordsFirst = 24550; // "Markieren Sie bitte zuerst ..."

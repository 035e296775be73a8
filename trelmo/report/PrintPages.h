#pragma once

#include "common/platform/DrawTypes.h"

#include <memory>
#include <string>
#include <vector>

class CDruckSeite;
class CVersuch;
struct AppSettings;

// The page letters of a record's report in the order A B C D E F X Y: one per page.
std::string PageLettersOf(const CVersuch& record);

// Appends the sheets of the record's report after loading the record's signature picture: one
// per page letter, and a following sheet of the same letter for what does not fit on it, each
// numbered among the record's sheets. The sheets are laid out on pageRect with the settings
// (null: the running program's). The record and the settings must outlive the pages.
void BuildPrintPages(CVersuch& record, std::vector<std::unique_ptr<CDruckSeite>>& pages, const Rect& pageRect,
                     const AppSettings* settings = nullptr);
// The same on an A4 sheet with the settings' margins.
void BuildPrintPages(CVersuch& record, std::vector<std::unique_ptr<CDruckSeite>>& pages,
                     const AppSettings* settings = nullptr);

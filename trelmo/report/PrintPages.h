#pragma once

#include <memory>
#include <string>
#include <vector>

class CDruckSeite;
class CVersuch;

// The page letters of a record's report in the order A B C D E F X Y: one per page.
std::string PageLettersOf(const CVersuch& record);

// Appends one page per report page of the record, numbered from 1, after loading the
// record's signature picture. The record must outlive the pages.
void BuildPrintPages(CVersuch& record, std::vector<std::unique_ptr<CDruckSeite>>& pages);

#pragma once

#include <vector>

class CForm1View;
class CVersuch;

// The records of the selected rows of the record list, in list order.
std::vector<CVersuch*> SelectedRecordsOf(const CForm1View& view);

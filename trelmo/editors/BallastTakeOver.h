#pragma once

#include <string>

class CVersuch;

// The sample masses of the ballast classes 40-50 mm and 31.5-40 mm that the sieve analysis
// stored (field 27 parts 2 and 1). True only when both are there; otherwise the outputs are
// left as they were, so that a partial sieving never replaces what was typed.
bool TakeOverBallastMasses(const CVersuch& record, std::string& mass40to50, std::string& mass31to40);

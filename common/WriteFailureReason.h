#pragma once

#include <string>

// Why a file could not be written, in the user's language: the usual system errors (errno)
// as a text of the programs, any other with the system's own words (`detail`, or the
// system's text of the number when no detail is given).
std::string WriteFailureReason(int err, const std::string& detail = std::string());

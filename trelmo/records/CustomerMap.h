#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

class CVersuch;

// Customer ID to customer name: what the records and "kunden.dat" name. Sorted by ID, the
// order in which the file is written.
using CustomerMapType = std::map<std::string, std::string>;

// The program's one map, alive as long as the program; it is never cleared.
CustomerMapType& CustomerMap();

// A record names its customer: ID (basic-data part 19) to name (part 20).
void RegisterRecordCustomer(CustomerMapType& map, const CVersuch& record);

// Reads kunden.dat into the map: the file's name wins for an ID it holds; entries the file
// does not name stay. False when the file exists but could not be read whole (error says why).
// reencoded: another program saved the file as UTF-8 (it was read so).
bool LoadCustomerMap(CustomerMapType& map, const std::filesystem::path& dataFolder, std::string* error = nullptr,
                     bool* reencoded = nullptr);
// Writes every entry with an ID, atomically.
bool SaveCustomerMap(const CustomerMapType& map, const std::filesystem::path& dataFolder, std::string* error = nullptr);

// The start-up round after the records have registered their customers: load, then write
// the file back with every customer a record names, but only when the file is missing or
// was read whole. A file that is there but unreadable or incomplete is left as it is, and
// that (or a failed write) is reported once. False in those cases. A file another program
// saved as UTF-8 is first kept beside itself and told (CReencodedFile); without its copy it is
// left as it is.
bool RefreshCustomerFile(CustomerMapType& map, const std::filesystem::path& dataFolder);

// A new customer ID "yymmddhhmmss-<operator>-<plant>", from the first second from now whose
// ID neither the map nor `alsoTaken` holds.
std::string MakeCustomerId(const std::string& operatorNumber, const std::string& plantNumber,
                           const CustomerMapType& map, const std::function<bool(const std::string&)>& alsoTaken = {});

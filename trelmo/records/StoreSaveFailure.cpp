/*
 * Words a failed save from its error number and the caller's detail; the path in file is not
 * passed on.
 */
#include "trelmo/records/StoreSaveFailure.h"

#include "common/WriteFailureReason.h"

std::string StoreSaveFailure::Text(const std::string& detail) const
{
    return WriteFailureReason(error, detail);
}

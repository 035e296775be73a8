/*
 * Fixes the TestFolder name to "records" for the tests of records.
 */
#pragma once

#include "tests/support/TestFolder.h"

class RecordsTestFolder : public TestFolder
{
public:
    RecordsTestFolder() : TestFolder("records") { }
};

/*
 * Fixes the folder name to "platform", so tests needn't pass one.
 */
#pragma once

#include "tests/support/TestFolder.h"

class PlatformTestFolder : public TestFolder
{
public:
    PlatformTestFolder() : TestFolder("platform") { }
};

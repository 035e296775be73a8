/*
 * Gives the shell tests a TestFolder made with the name "shell".
 */
#pragma once

#include "tests/support/TestFolder.h"

class ShellTestFolder : public TestFolder
{
public:
    ShellTestFolder() : TestFolder("shell") { }
};

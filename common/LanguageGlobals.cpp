/*
 * Holds the single LanguageGlobals, built on the first call and shared by reference.
 */
#include "common/LanguageGlobals.h"

LanguageGlobals& Language()
{
    static LanguageGlobals globals;
    return globals;
}

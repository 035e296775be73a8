#pragma once

// While one lives, what is drawn is a printed page: every translation (TranslateString,
// SizeText and what is built on them) is made as for printing, so that "PrintGerman" keeps the
// whole page German, texts that drawing code shares with the windows included. Every
// program's pages are drawn inside one; scopes nest.
class PagePrintScope
{
public:
    PagePrintScope();
    ~PagePrintScope();
    PagePrintScope(const PagePrintScope&) = delete;
    PagePrintScope& operator=(const PagePrintScope&) = delete;

    // Whether a page is being drawn.
    static bool Active();
};

#pragma once

#include <string>

// Turns the rich text of the help files into the HTML a text view shows: paragraphs and line
// breaks, tabs, bold, italic, underline and font sizes; characters by "\'hh" (code page 1252)
// and "\uN"; font and colour tables, pictures and other "\*" groups are skipped. Anything it
// does not know is left out rather than shown as code. The input is the file's text (UTF-8).
std::string RtfToHtml(const std::string& rtf);

#pragma once

#include <string>

struct StoredText;

// The words the main program writes into a mix it hands over (its name "unbenannt" and its
// heading "Zelkungsempfehlung"): an edit shows them in the window's language, and takes them
// back unchanged as the German word, so an installation in either language reads the file as
// before. A name the user typed is shown and stored as typed.
class CMixProgramWords
{
public:
    // The stored text as an edit shows it: the program word in either language becomes the
    // window's word, anything else stays.
    static std::string Shown(const std::string& stored, const StoredText& word);
    // What to store for an edit's text: the German word when the text is the program word in
    // either language, else the text as typed.
    static std::string Stored(const std::string& shown, const StoredText& word);
};

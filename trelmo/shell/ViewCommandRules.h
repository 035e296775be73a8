#pragma once

#include <string>

// When the record view's commands may be used, and the texts the delete command asks with.
class ViewCommandRules
{
public:
    // Whether command id is enabled: edit permission, number of selected rows.
    static bool Enabled(int id, bool editGranted, int selected);

    // "Sie haben Datensätze markiert. ... ?  (n)": the question before n records are deleted.
    static std::string DeleteQuestion(int count);
};

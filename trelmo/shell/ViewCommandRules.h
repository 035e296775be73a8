#pragma once

#include <string>

// When the record view's commands may be used, and the texts the delete command asks with.
// A command that is not built yet stays disabled whatever the rule would say.
class ViewCommandRules
{
public:
    // Whether command id is enabled: edit permission, number of selected rows.
    static bool Enabled(int id, bool editGranted, int selected);
    // Commands whose work is built; the others are shown disabled.
    static bool IsBuilt(int id);

    // "Sie haben Datensätze markiert. ... ?  (n)": the question before n records are deleted.
    static std::string DeleteQuestion(int count);
};

#pragma once

#include <string>
#include <vector>

class CVersuch;

// What the sieve-analysis program edits in a record: the parts its pages write and the status
// of the grading in the test-part list. A hand-back brings these, and only these, into the
// record, and taking it stamps the record's last access; every other field and part stays as
// the main program holds it, so that an edit made in a main program started again while the
// sieve analysis stayed open is not undone by the copy of the record that was handed over
// before it.
class GranoFieldSet
{
public:
    // Whether the sieve analysis edits part p ("|"-separated) of field f. Field 29 is not
    // listed by parts: there only the grading's entry in the test-part list is its own.
    static bool Edits(int field, int part);

    // Takes what the sieve analysis edits from a hand-back's fields 0 to 30 into the record and
    // stamps the record's last access with the day ("yyyymmdd"): the grading is a test part
    // stored then, as an editor's OK stamps it.
    static void Take(const std::vector<std::string>& handBack, CVersuch& record, const std::string& day);
    // The edited parts and the grading's status from the hand-back, nothing else; the last
    // access stays: a hand-back read, not taken by the main program.
    static void Bring(const std::vector<std::string>& handBack, CVersuch& record);

    // Whether the record holds all that the hand-back brings, as it brings it (the stamp is the
    // taking's, not the hand-back's).
    static bool Holds(const CVersuch& record, const std::vector<std::string>& handBack);
};

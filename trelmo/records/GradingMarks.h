#pragma once

class CVersuch;

// What the sieve analysis decided and keeps among the material texts (field 18): the sieved
// sample mass, which the purity and long-grain editors divide by, the railway-ballast sieve
// tolerance and the undersize note. Each follows from what other fields keep of the grading
// (its masses, its evaluated requirement rows) and from the material's requirements, so a
// record that lost field 18 gets them back from there.
class GradingMarks
{
public:
    // Sets each of the three parts that the surviving fields decide; a part whose sources are
    // gone too is left as it is.
    static void Rebuild(CVersuch& record);
};

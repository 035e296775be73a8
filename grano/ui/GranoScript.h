#pragma once

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

class CMainFrame;

// Drives the sieve analysis step by step for end-to-end tests, from QALO_GRANO_SCRIPT: steps
// separated by ";", each logged to standard error as it runs:
//   masses <v> <v> ...   types the masses of the mode page's rows from the top and computes
//   sample <v>           the dry sieving's sample mass
//   m1 <v> | m2 <v>      the washed sieving's dry masses before and after washing
//   save                 the save command
//   once <file>          the first run that gets here writes its process id into the file and
//                        stops (the program stays open); later runs go on
//   wait <file>          goes on once the file exists (looked for every 100 ms, for at most
//                        two minutes), so that a test can hold several runs at one point
//   close                closes the main window
class GranoScript : public QObject
{
    Q_OBJECT
public:
    GranoScript(CMainFrame* frame, const std::string& script);

    static std::vector<std::string> Steps(const std::string& script);

private:
    void Next();
    // False stops the script; why goes to the log.
    bool Run(const std::string& step, std::string& why);

    QPointer<CMainFrame> m_frame;
    std::vector<std::string> m_steps;
    int m_waited = 0; // looks of the present "wait" step
};

/*
 * Runs a script of steps against the main window from the Qt event loop. Next takes the front
 * step, hands it to Run and queues itself again with a timer, so the window can handle its events
 * between two steps. A failed step or a wait that runs out ends the chain because no further timer
 * is started.
 */
#include "grano/ui/GranoScript.h"

#include "grano/DrySievingModel.h"
#include "grano/WetSievingModel.h"
#include "grano/ui/GranoView.h"
#include "grano/ui/MainFrame.h"

#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

GranoScript::GranoScript(CMainFrame* frame, const std::string& script)
    : QObject(frame), m_frame(frame), m_steps(Steps(script))
{
    // A zero timer runs the first step once control is back in the event loop, not inside the
    // constructor.
    QTimer::singleShot(0, this, &GranoScript::Next);
}

std::vector<std::string> GranoScript::Steps(const std::string& script)
{
    std::vector<std::string> steps;
    std::stringstream in(script);
    std::string step;
    while (std::getline(in, step, ';')) {
        // Only blanks are trimmed, and a piece made of nothing else is dropped: "save; ;close"
        // gives two steps.
        const std::size_t first = step.find_first_not_of(' ');
        if (first != std::string::npos)
            steps.push_back(step.substr(first, step.find_last_not_of(' ') - first + 1));
    }
    return steps;
}

void GranoScript::Next()
{
    // m_frame is a QPointer, so it is null here once the window has been destroyed.
    if (m_steps.empty() || !m_frame)
        return;
    const std::string step = m_steps.front();
    if (step.rfind("wait ", 0) == 0) {
        const std::string file = step.substr(5);
        // While the file is missing the step stays at the front of m_steps, and the next timer
        // call looks again.
        if (!std::filesystem::exists(file)) {
            if (m_waited == 0)
                std::fprintf(stderr, "grano: waiting for %s\n", file.c_str());
            if (++m_waited <= 1200) {
                QTimer::singleShot(100, this, &GranoScript::Next);
                return;
            }
            std::fprintf(stderr, "grano: stopped at %s: no such file\n", step.c_str());
            return;
        }
        m_waited = 0;
    }
    m_steps.erase(m_steps.begin());
    std::fprintf(stderr, "grano: %s\n", step.c_str());
    std::string why;
    if (!Run(step, why)) {
        std::fprintf(stderr, "grano: stopped at %s: %s\n", step.c_str(), why.c_str());
        return;
    }
    QTimer::singleShot(0, this, &GranoScript::Next);
}

bool GranoScript::Run(const std::string& step, std::string& why)
{
    CGranoView* view = m_frame->View();
    std::istringstream in(step);
    std::string verb;
    std::string value;
    in >> verb;
    if (verb == "masses") {
        SievingPageModel& page = view->ModePage();
        // Ends with the values or with the rows, whichever run out first; rows without a value
        // keep their masses.
        for (int row = 0; in >> value && row < page.RowCount; ++row)
            page.Masses[static_cast<std::size_t>(row)] = value;
        page.ComputeSieving();
        return true;
    }
    if (verb == "sample" || verb == "m1" || verb == "m2") {
        in >> value;
        SievingPageModel& page = view->ModePage();
        // The casts tie each field to the sieving of the present mode: "sample" needs the dry
        // model, "m1" and "m2" the washed one.
        if (auto* dry = dynamic_cast<DrySievingModel*>(&page); dry && verb == "sample") {
            dry->SampleMass = value;
            return true;
        }
        if (auto* wet = dynamic_cast<WetSievingModel*>(&page); wet && verb != "sample") {
            (verb == "m1" ? wet->DryMassBefore : wet->DryMassAfter) = value;
            return true;
        }
        why = "not a field of this sieving";
        return false;
    }
    if (verb == "save") {
        // Set before the outcome is known; Next reads it only when Run returns false.
        why = "the save failed";
        return view->OnSave();
    }
    if (verb == "once") {
        std::getline(in >> std::ws, value);
        if (std::filesystem::exists(value))
            return true;
        std::ofstream(value) << ::getpid() << "\n";
        why = "first run";
        return false;
    }
    // Next has already seen the file when the step gets here.
    if (verb == "wait")
        return true;
    if (verb == "close") {
        m_frame->close();
        return true;
    }
    why = "unknown step";
    return false;
}

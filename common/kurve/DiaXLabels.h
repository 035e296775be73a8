#pragma once

#include "common/kurve/DiaAchsenWert.h"

#include <string>
#include <vector>

// The labels of a diagram's size axis. They are taken only while the diagram is set up, from
// its Create to its drawing; a label given at another time is refused with a warning naming
// the diagram, as it could not be drawn.
class DiaXLabels
{
public:
    static constexpr int kMaxLabels = 100;

    explicit DiaXLabels(const char* diagramName) : m_diagramName(diagramName) { }

    // Create: the labels of a diagram drawn before are dropped.
    void BeginSetup();
    // Drawn: no further labels.
    void EndSetup() { m_setup = false; }
    bool IsInSetup() const { return m_setup; }

    void Add(const DiaAchsenWert& label);
    void Add(double x, const std::string& text, const std::string& face, int height, int side, int distance,
             int horizontal);

    const std::vector<DiaAchsenWert>& Labels() const { return m_labels; }

private:
    const char* m_diagramName;
    bool m_setup = false;
    std::vector<DiaAchsenWert> m_labels;
};

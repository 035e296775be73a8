/*
 * Gathers axis labels between BeginSetup and EndSetup, which open and close the list through one
 * flag; both Add forms end in the same check.
 */
#include "common/kurve/DiaXLabels.h"

#include "common/platform/MessageBoxHandler.h"
#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"

void DiaXLabels::BeginSetup()
{
    // EndSetup leaves the list filled for reading, so it is emptied here.
    m_labels.clear();
    m_setup = true;
}

void DiaXLabels::Add(const DiaAchsenWert& label)
{
    if (!m_setup) {
        ShowMessage(std::string(m_diagramName) + "\n\n"
                        + TranslatedText(
                            kTextAxisLabelsTooEarly,
                            "WARNUNG:\nSetXAchsenWert() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden"),
                    std::string(), MsgOk | MsgIconError);
        return;
    }
    // A label beyond kMaxLabels is dropped without a message, unlike one given outside the setup.
    if (static_cast<int>(m_labels.size()) < kMaxLabels)
        m_labels.push_back(label);
}

void DiaXLabels::Add(double x, const std::string& text, const std::string& face, int height, int side, int distance,
                     int horizontal)
{
    DiaAchsenWert label;
    label.x = x;
    label.text = text;
    label.face = face;
    label.height = height;
    label.side = side;
    label.distance = distance;
    label.horizontal = horizontal;
    Add(label);
}

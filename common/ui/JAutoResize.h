#pragma once

#include <string>

class QWidget;

// Remembers a window's placement under a name in the settings section "WinPos" and restores
// it, but only on a screen of the same width. The controls follow the window through their
// layouts; a dialog gets a size grip when it has a placement name.
class JAutoResize
{
public:
    JAutoResize() = default;

    // Once per object: takes the name and restores the placement stored under it. The mode
    // chose how controls were anchored, which the layouts do now.
    void Attach(QWidget* window, const std::string& name, int mode = 0);
    // Writes the placement when a name is set.
    bool SavePlacement(QWidget* window) const;

    const std::string& Name() const { return m_name; }

    // "screen width,x,y,width,height"; applied only when all five values are there, the
    // screen width is the current one and both sizes are above 199.
    static bool RestorePlacement(QWidget* window, const std::string& name);
    static bool SavePlacement(QWidget* window, const std::string& name);
    // The stored text of a placement (values cut to signed 16 bits).
    static std::string PlacementText(int screenWidth, int x, int y, int width, int height);
    // Parses a stored placement; false unless it holds five numbers.
    static bool ParsePlacement(const std::string& text, int values[5]);

    static constexpr const char* kSection = "WinPos";

private:
    std::string m_name;
    bool m_attached = false;
};

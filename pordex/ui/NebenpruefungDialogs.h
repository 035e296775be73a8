#pragma once

#include <string>

class QWidget;

// Runs the parameter dialog of a secondary test on its item ("" when it has none yet); true
// with the new item on OK. False for a test without parameters.
bool RunSecondaryTestDialog(const std::string& key, std::string& item, QWidget* parent);

#pragma once

#include <QObject>

class CCommandRegistry;
class CForm1View;

// The record view's reconciliation of the records' material copies with the catalogue
// (9005): a copy that differs from its catalogue entry takes the entry, and a material the
// catalogue lacks is added to it.
class CMaterialExtractionCommands : public QObject
{
    Q_OBJECT
public:
    explicit CMaterialExtractionCommands(CForm1View* view);

    void InstallCommands(CCommandRegistry& commands);

    void OnExtractMaterialDefinition();

private:
    CForm1View* m_view;
};

#pragma once

#include <QDialog>

class QLineEdit;

// "Neues Gezelk speichern": the designation of a mix that gets a file of its own.
// Results: Accepted (save), kDontSave, Rejected (stay). "Nicht speichern" is offered only when
// the mix is being closed; a save has nothing to leave unsaved. The designation goes in and
// comes out as the mix stores it; the edit shows the main program's default name in the
// window's language.
class CNeuesGezelkDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDontSave = 7;

    CNeuesGezelkDlg(const QString& designation, bool offerDontSave, QWidget* parent = nullptr);
    QString Designation() const;
    QLineEdit* Edit() const { return m_edit; }

private:
    QLineEdit* m_edit = nullptr;
};

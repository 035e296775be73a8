#pragma once

#include <QLineEdit>
#include <functional>

// An edit whose user input passes a character rule: typed characters, pasted and dropped
// text alike (a paste must not bring in what could not be typed). Text set by the program
// is taken as it is, so a stored value is never cut or changed by showing it.
class FilteredEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FilteredEdit(QWidget* parent = nullptr);
    ~FilteredEdit() override;

    // What of an insertion may stay; lengthWithout is the text length without it.
    virtual QString FilterInsertion(const QString& inserted, int lengthWithout) const = 0;

    // Applies filter to the part of `after` that is new against `before`; pos follows.
    static void ApplyInsertionFilter(const QString& before, QString& after, int& pos,
                                     const std::function<QString(const QString&, int)>& filter);

    // Inserts text at the cursor as the user's input would be: the character rule applies.
    void InsertAsUser(const QString& text);

protected:
    // A refused typed character beeps.
    virtual bool BeepOnRefusal() const { return false; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class InsertionValidator;
    QString m_committed;
    int m_userInput = 0;
};

#pragma once

#include "common/ui/QlDialog.h"

class CLabel;
class QTimer;

// The start-up picture with "Daten werden geladen ..." (dialog 595), shown while the record
// list fills. It goes away at the first check after the list allows it, or on a click.
class CSplash : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 595;
    static constexpr int kPictureId = 2063;
    static constexpr int kLabelId = 1172;
    static constexpr int kCheckTimerMs = 2000;

    explicit CSplash(QWidget* parent = nullptr);
    ~CSplash() override;

    // Shows the splash without waiting.
    virtual bool Create();
    void SetMayClose(bool mayClose) { m_mayClose = mayClose; }
    bool MayClose() const { return m_mayClose; }
    CLabel* Label() const { return m_label; }

protected:
    bool OnInitDialog() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnCheckTimer();

    bool m_mayClose = false;
    CLabel* m_label;
    QTimer* m_timer;
};

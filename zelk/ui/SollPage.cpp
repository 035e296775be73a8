/*
 * Fills a list with the requirement lines and passes the row picked to the session. The data of
 * that row goes to ChooseRequirement together with the program folder, and a text coming back is
 * shown as an error. Changed() is emitted in either case, so the view redraws after a failed
 * choice too.
 */
#include "zelk/ui/SollPage.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "zelk/ZelkSession.h"
#include "zelk/ZelkTextIds.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CSollPage::CSollPage(CZelkSession& session, const CRequirementList& list, std::filesystem::path programFolder,
                     bool filterActive, QWidget* parent)
    : QWidget(parent), m_session(session), m_requirements(list), m_programFolder(std::move(programFolder))
{
    auto* layout = new QVBoxLayout(this);
    if (filterActive) {
        auto* notice =
            new QLabel(QString::fromStdString(TranslatedText(kTextFilterActive, "Materialauswahl ist aktiv")));
        notice->setStyleSheet("background-color: rgb(0,255,255);");
        layout->addWidget(notice);
    }
    m_list = new QListWidget;
    for (const CRequirementList::Entry& entry : list.Entries())
        m_list->addItem(QString::fromStdString(entry.text));
    layout->addWidget(m_list);
    // Selected before the connect below, so preselecting the stored line neither runs
    // ChooseRequirement nor emits Changed().
    m_list->setCurrentRow(list.FindStored(session.Mix().requirementLine));

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row is -1 while no item is current.
        if (row < 0 || row >= static_cast<int>(m_requirements.Entries().size()))
            return;
        const std::string message =
            m_session.ChooseRequirement(m_requirements.Entries()[static_cast<std::size_t>(row)].data, m_programFolder);
        if (!message.empty())
            ShowMessage(message, TranslatedText(7153, "Fehlerhafte Datenverknüpfung"), MsgOk | MsgIconError);
        emit Changed();
    });
}

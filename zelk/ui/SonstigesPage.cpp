#include "zelk/ui/SonstigesPage.h"

#include "common/Translate.h"
#include "common/kurve/RequirementToken.h"
#include "zelk/ZelkSession.h"
#include "zelk/ZelkTextIds.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString Text(int id, const char* german)
{
    return QString::fromStdString(TranslatedText(id, german));
}

const char kBreak[] = "{{{CRLF}}}";

} // namespace

std::string CSonstigesPage::RemarkForFile(const QString& text)
{
    const QStringList lines = text.split('\n');
    std::string joined;
    for (int i = 0; i < 3; ++i) {
        const QString line = i < lines.size() ? lines[i].trimmed().left(250) : QString();
        joined += (i ? kBreak : "") + line.toStdString();
    }
    return joined;
}

CSonstigesPage::CSonstigesPage(CZelkSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    auto* form = new QFormLayout(this);
    m_designation = new QLineEdit;
    m_remark = new QPlainTextEdit;
    m_remark->setMaximumHeight(70);
    m_tower = new QLineEdit;
    m_tower->setReadOnly(true);
    m_headerLeft = new QLineEdit;
    m_headerRight = new QLineEdit;
    form->addRow(Text(kTextDesignation, "Bezeichnung:"), m_designation);
    form->addRow(Text(kTextRemark, "Bemerkung:"), m_remark);
    form->addRow(Text(kTextTower, "Zielsiebturm:"), m_tower);
    form->addRow(Text(kTextHeaderLeft, "Kopftext links:"), m_headerLeft);
    form->addRow(Text(kTextHeaderRight, "Kopftext rechts:"), m_headerRight);
    const QString labels[4] = {Text(kTextPrintAllCurves, "Alle Kurven drucken"),
                               Text(kTextPrintTable, "Materialtabelle drucken"),
                               Text(kTextPrintPath, "Dateipfad drucken"), Text(kTextPrintLogo, "Logo drucken")};
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QCheckBox(labels[i]);
        form->addRow(QString(), m_options[i]);
        connect(m_options[i], &QCheckBox::toggled, this, [this]() { Store(); });
    }
    connect(m_designation, &QLineEdit::editingFinished, this, [this]() { Store(); });
    connect(m_headerLeft, &QLineEdit::editingFinished, this, [this]() { Store(); });
    connect(m_headerRight, &QLineEdit::editingFinished, this, [this]() { Store(); });
    connect(m_remark, &QPlainTextEdit::textChanged, this, [this]() { Store(); });
    Refresh();
}

void CSonstigesPage::Refresh()
{
    m_refreshing = true;
    const CMixFile& mix = m_session.Mix();
    m_designation->setText(QString::fromStdString(mix.designation));
    std::string remark = mix.remark;
    for (std::size_t pos; (pos = remark.find(kBreak)) != std::string::npos;)
        remark.replace(pos, sizeof kBreak - 1, "\n");
    while (!remark.empty() && (remark.back() == '\n' || remark.back() == ' '))
        remark.pop_back();
    m_remark->setPlainText(QString::fromStdString(remark));
    std::string tower = SortNumberListAscending(mix.tower);
    for (char& c : tower)
        if (c == ';')
            c = ' ';
    m_tower->setText(QString::fromStdString(tower));
    m_headerLeft->setText(QString::fromStdString(mix.headerLeft));
    m_headerRight->setText(QString::fromStdString(mix.headerRight));
    const std::string* options[4] = {&mix.printAllCurves, &mix.printMaterialTable, &mix.printFilePath, &mix.printLogo};
    for (int i = 0; i < 4; ++i)
        m_options[i]->setChecked(*options[i] == "1");
    m_refreshing = false;
}

void CSonstigesPage::Store()
{
    if (m_refreshing)
        return;
    CMixFile& mix = m_session.Mix();
    const std::string before = mix.designation + "\n" + mix.remark + "\n" + mix.headerLeft + "\n" + mix.headerRight + "\n"
        + mix.printAllCurves + mix.printMaterialTable + mix.printFilePath + mix.printLogo;
    const bool designationChanged = mix.designation != m_designation->text().toStdString();
    mix.designation = m_designation->text().toStdString();
    // The remark keeps its stored form until the text really changes.
    const std::string remark = RemarkForFile(m_remark->toPlainText());
    if (remark != RemarkForFile(QString::fromStdString(mix.remark).replace(kBreak, "\n")))
        mix.remark = remark;
    mix.headerLeft = m_headerLeft->text().toStdString();
    mix.headerRight = m_headerRight->text().toStdString();
    std::string* options[4] = {&mix.printAllCurves, &mix.printMaterialTable, &mix.printFilePath, &mix.printLogo};
    for (int i = 0; i < 4; ++i) {
        const std::string value = m_options[i]->isChecked() ? "1" : "0";
        // An unset option ("") that is still off stays unset.
        if (!(options[i]->empty() && value == "0"))
            *options[i] = value;
    }
    const std::string after = mix.designation + "\n" + mix.remark + "\n" + mix.headerLeft + "\n" + mix.headerRight + "\n"
        + mix.printAllCurves + mix.printMaterialTable + mix.printFilePath + mix.printLogo;
    if (after != before)
        m_session.SetModified();
    if (designationChanged)
        emit DesignationChanged();
}

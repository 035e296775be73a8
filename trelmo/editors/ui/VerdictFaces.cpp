/*
 * Lays two picture labels on top of each other and lets Show decide which of them, if either, is
 * seen.
 */
#include "trelmo/editors/ui/VerdictFaces.h"

#include "common/ui/ControlIds.h"
#include "common/ui/ResourcePictures.h"
#include "trelmo/editors/EditorFlags.h"

#include <QLabel>
#include <QStackedLayout>

CVerdictFaces::CVerdictFaces(int notMetId, int metId, QWidget* parent) : QWidget(parent)
{
    auto* stack = new QStackedLayout(this);
    // StackAll leaves the visibility of both labels to Show; the default mode would show one page
    // at a time by itself.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    m_notMet = new QLabel(this);
    m_notMet->setPixmap(ResourcePictures::Bitmap(140));
    ControlIds::Set(m_notMet, notMetId);
    m_met = new QLabel(this);
    m_met->setPixmap(ResourcePictures::Bitmap(139));
    ControlIds::Set(m_met, metId);
    stack->addWidget(m_notMet);
    stack->addWidget(m_met);
    setFixedSize(ResourcePictures::BitmapSize(139).expandedTo(QSize(15, 15)));
    Show(EvalNone);
}

void CVerdictFaces::Show(int evaluation)
{
    m_notMet->setVisible(evaluation == EvalNotMet);
    m_met->setVisible(evaluation == EvalMet);
}

#include "trelmo/editors/ui/VerdictFaces.h"

#include "common/ui/ControlIds.h"
#include "common/ui/ResourcePictures.h"
#include "trelmo/editors/EditorFlags.h"

#include <QLabel>

namespace {

QLabel* Face(QWidget* parent, int id, int picture)
{
    auto* face = new QLabel(parent);
    ControlIds::Set(face, id);
    face->setPixmap(ResourcePictures::Bitmap(picture));
    face->setFixedSize(ResourcePictures::BitmapSize(picture).expandedTo(QSize(15, 15)));
    face->move(0, 0);
    face->hide();
    return face;
}

} // namespace

CVerdictFaces::CVerdictFaces(QWidget* parent)
    : QWidget(parent), m_notMet(Face(this, kNotMetId, 140)), m_met(Face(this, kMetId, 139))
{
    setFixedSize(m_met->size().expandedTo(m_notMet->size()));
}

void CVerdictFaces::Show(int evaluation)
{
    m_met->setVisible(evaluation == EvalMet);
    m_notMet->setVisible(evaluation == EvalNotMet);
}

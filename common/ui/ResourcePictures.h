#pragma once

#include <QPixmap>

// The programs' own bitmaps, drawn at run time: the status lights 139 (met), 140 (not met),
// 141 (not evaluated), 142 (met, dark green) at 15 x 15, the splash picture 168 (321 x 210)
// and the status-sort buttons 181 to 184 (81 x 13). An unknown id gives a null pixmap.
class ResourcePictures
{
public:
    static QPixmap Bitmap(int id);
    static QSize BitmapSize(int id);
};

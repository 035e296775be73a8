#pragma once

#include "common/platform/DrawTypes.h"

// Rectangles and anchors of a report page in 0.01 mm with y up (top > bottom), all derived
// from the page rectangle (L, T, R, B) each time a page is drawn.
struct PageLayout
{
    // What the layout depends on besides the page rectangle.
    struct Inputs
    {
        bool ballast = false;    // railway ballast
        bool setupOne = false;   // grading set-up "1" (a second sieving)
        int setupListHeight = 0; // GetSetupListHeight
        int logoWidth = 1498;    // pixels of the logo picture, or the default aspect
        int logoHeight = 310;
        int remarkRaise = 0; // how far the bottom zone of page 1 reaches higher for its remark
    };

    // The logo box never reaches lower than this below the page top, whatever the picture's
    // aspect, so that the title under it stays above the chart.
    static constexpr int kMaxLogoHeight = 4000;

    Rect LogoRect;
    Rect BottomZoneRect;
    Rect FooterRect;
    Rect StatementRect;
    Rect TitleRect;
    Rect ChartRect;
    Rect BodyRect;
    Rect HeaderRect;
    Rect NoteRect;
    Point CrushedFacesOrigin;
    Point RecycledOrigin;
    Point SectionOrigin;
    Point SievingDataOrigin;
    Point CharacteristicsOrigin;
    Point PetrographyTitleOrigin;
    Point AlkaliOrigin;
    Point ArmourMassOrigin;
    Point ArmourSizeOrigin;
    Point ResultTableOrigin;
    Point ShapeOrigin;
    Point FlakinessOrigin;
    Point RemarkOrigin;
    Point PageYAnchor1;
    Point PageYAnchor2;
    Point PageYAnchor3;
    Point PageYAnchor4;
    Point PageYAnchor5;
    Point PageNumberOrigin;

    // The whole table, the logo aspect first (the title box hangs under the logo).
    void Compute(const Rect& page, const Inputs& in);
    // Height of the logo box for a picture aspect: 9000 x h / w truncated; a picture without
    // width or height takes the default aspect 1498 x 310.
    static int LogoBoxHeight(int width, int height);
};

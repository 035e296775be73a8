/*
 * Fixes the alignment to the right; parsing and painting are inherited.
 */
#pragma once

#include "common/ui/MultiStatic.h"

// The marked-up static, right-aligned.
class CMultiStaticR : public CMultiStatic
{
    Q_OBJECT
public:
    explicit CMultiStaticR(QWidget* parent = nullptr) : CMultiStatic(parent, AlignRight) { }
};

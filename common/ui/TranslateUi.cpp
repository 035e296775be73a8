#include "common/ui/TranslateUi.h"

// German windows need no language file.
void TranslateDialog(QWidget*, int, int) {}
void TranslateMenu(QMenu*, int, int, int) {}
void TranslateMenu(QMenuBar*, int, int, int) {}

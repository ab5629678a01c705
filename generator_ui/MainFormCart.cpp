#include "MainForm.h"

void TMainForm::buildCartPage() {}

#include "MainForm.h"

void TMainForm::buildSubscriptionPage() {}

#pragma once
// Tessara's application object: makes the channel map window, shows it and paints it once.

#include "app/CWinApp.h"

class CTessaraApp : public CWinApp {
public:
    CTessaraApp() = default;
    ~CTessaraApp() override;

    BOOL InitInstance() override;
    const char* GetHelpNotes() const override;
};

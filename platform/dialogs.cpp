/*
 * Chooses the route by whether the Application pointer is set at the moment of the call.
 */
#include "platform/dialogs.h"

#include "platform/application.h"

void ShowMessage(const std::string& message)
{
    if (Application)
        Application->PresentMessage(message);
    else
        ShowMessageOnStderr(message);
}

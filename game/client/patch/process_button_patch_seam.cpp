/*
 * Gives ProcessButton::ShowPatchMessageBox a body that only writes a debug log line.
 */
#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButton::ShowPatchMessageBox() { eng::log_debug("seam ProcessButton::ShowPatchMessageBox()"); }

#include "component/content_pass.h"

// The command table grows with the commands; until a command is known its
// text is taken out of the line and changes nothing.
void TContentPass::RunCommand() {}

#pragma once
// The action language's commands and functions whose work is a script
// service (objects, controls, the desktop, files, variables and the
// internet): each row of the interpreter's tables gets its work here.

void LigarComandosDosServicos();

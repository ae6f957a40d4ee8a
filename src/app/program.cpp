#include "program.h"

#include "form1.h"

void registerWindows(WindowManager& manager) {
    manager.setFactory(FormId::Form1, [](const WindowServices& services) { return std::make_unique<Form1>(services); });
}

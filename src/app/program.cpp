#include "program.h"

#include "controls.h"
#include "slide_viewer.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

void registerWindows(WindowManager& manager) {
    manager.setFactory(FormId::Form1, [](const WindowServices& services) { return std::make_unique<Form1>(services); });
    manager.setFactory(FormId::Form2, [](const WindowServices& services) { return std::make_unique<Form2>(services); });
    manager.setFactory(FormId::Form3, [](const WindowServices& services) { return std::make_unique<Form3>(services); });
    manager.setFactory(FormId::Form4, [](const WindowServices& services) { return std::make_unique<Form4>(services); });
}

Program::Program() : m_windows(m_clock, m_pump, m_nesting) {
    registerWindows(m_windows);
}

void Program::start() {
    // The start window's slides are decoded on the other cores while this thread registers the
    // face and builds the window; the window waits for each when it takes it.
    decodePicturesAhead(SlideViewer::picturePaths());
    m_windows.showForm(kStartWindow);
}

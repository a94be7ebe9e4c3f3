#pragma once

#include <thread>

// fontconfig reads its configuration and font cache the first time anyone
// asks it for a font, which costs several milliseconds. Started before
// QApplication, that work runs on a second thread while Qt connects to the
// display, and Qt's own first call finds it done.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once fontconfig is ready. Call it before anything asks Qt for a
    // font, so the two threads never both load the configuration.
    void wait();

private:
    std::thread m_thread;
};

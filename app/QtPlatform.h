// The calculator's outside world on the desktop: label texts go to the
// window's labels, sounds to the wave player, questions to message boxes.
#pragma once

#include <QString>

#include "tape/Platform.h"

class Window;

class QtPlatform : public Platform {
  public:
    QtPlatform(Window& window, const QString& programDir);

    void setLabel(Label label, int row, const std::string& text) override;
    void playWave(const std::string& path) override;
    void systemBeep() override;
    void pumpEvents() override;
    bool askOkCancel(const std::string& text) override;
    void setClipboard(const std::string& text) override;
    void focusSink() override;
    std::string programDir() override;
    std::string userDataDir() override;

  private:
    Window& window_;
    std::string programDir_;
};

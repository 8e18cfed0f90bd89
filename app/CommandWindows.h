// Where the user finds every command: the menu (a right-click on the window,
// the menu key, Shift+F10), the window that lists every key (F1) and the
// About box, all drawn from the dispatcher's one table of commands. None of
// them holds the calculator up: the menu pops up and the two windows open
// beside it, so that a readback goes on while they show.
#pragma once

#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "dispatch/CommandMenu.h"

class CommandWindows {
  public:
    // `chosen` runs a menu entry through the dispatcher, as its key would.
    CommandWindows(QWidget* window, std::function<void(const MenuEntry&)> chosen);
    ~CommandWindows();

    // Shows what the command asks for, if it is one of theirs: the menu at
    // the place `menuAt` gives.
    void actOn(Command command, const std::function<QPoint()>& menuAt);
    void showMenu(const QPoint& at);
    void showKeys();
    void showAbout();
    // Their text at the window's size, in percent.
    void setZoom(int percent);

    QMenu* menu() const { return menu_; }
    QDialog* keys() const { return keys_; }
    QMessageBox* about() const { return about_; }

  private:
    void buildMenu();
    QFont zoomedFont() const;

    QWidget* window_;
    std::function<void(const MenuEntry&)> chosen_;
    int percent_ = 100;
    QPointer<QMenu> menu_;
    QPointer<QDialog> keys_;
    QPointer<QMessageBox> about_;
};
